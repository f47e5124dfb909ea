/*
 * Builds the commands that select or unselect positions: the element is made in place, given a
 * child per id, then its command attributes. The two factories differ only in element name and
 * command type.
 */
#include "client/general/msg/PositionsMsg.h"

namespace client::general::msg {

std::shared_ptr<PositionsMsg> PositionsMsg::select(const std::vector<std::string>& positionIds) {
    return std::make_shared<PositionsMsg>(SELECT_POSITION_MESSAGE_TYPE, MESSAGE_TYPE_COMPLEX_REQUEST,
                                          positionIds);
}

std::shared_ptr<PositionsMsg> PositionsMsg::unselect(const std::vector<std::string>& positionIds) {
    return std::make_shared<PositionsMsg>(UNSELECT_POSITION_MESSAGE_TYPE, MESSAGE_TYPE_REQUEST, positionIds);
}

PositionsMsg::PositionsMsg(const std::string& name, const std::string& commandType,
                           const std::vector<std::string>& positionIds) {
    auto command = newCommand(name);
    // An empty list still yields a command, without children, and repeated ids are written
    // repeatedly.
    for (const auto& id : positionIds) {
        command.appendElement(POSITION_ELEMENT).setAttribute(ID_ATTRIB, id);
    }
    addCommandIdAndType(command, commandType);
}

} // namespace client::general::msg
