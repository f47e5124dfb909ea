/*
 * Builds the outgoing commands for taking and leaving table positions. Both public constructors
 * end in one protected constructor, which creates the command, adds a child per position and then
 * sets the command id and type; they differ in element name, command type and log prefix.
 */
#include "session/client/general/msg/SelectPositionMsg.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.SelectPositionMsg");
    return *instance;
}

} // namespace

SelectPositionMsg::SelectPositionMsg(const std::vector<std::string>& positions)
    : SelectPositionMsg(SELECT_POSITION_MESSAGE_TYPE, MESSAGE_TYPE_COMPLEX_REQUEST, positions,
                        "Have position ") {}

SelectPositionMsg::SelectPositionMsg(const std::string& element, const std::string& commandType,
                                     const std::vector<std::string>& positions, const std::string& logLine) {
    auto command = newCommand(element);
    // Duplicates are not filtered, and an empty list gives a command without position children.
    for (const auto& id : positions) {
        logger().finer(logLine + id);
        command.appendElement(POSITION_ELEMENT).setAttribute(ID_ATTRIB, id);
    }
    addCommandIdAndType(command, commandType);
    logger().fine(command.toXmlString());
}

// SELECT_POSITION_MESSAGE_TYPE means this class's own constant here, which hides the one of the
// base, so the element is "UnselectPosition".
UnselectPositionMsg::UnselectPositionMsg(const std::vector<std::string>& positions)
    : SelectPositionMsg(SELECT_POSITION_MESSAGE_TYPE, MESSAGE_TYPE_REQUEST, positions,
                        "Unselecting position ") {}

} // namespace client::general::msg
