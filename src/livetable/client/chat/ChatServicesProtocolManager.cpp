/*
 * Pairs each chat command the server may send with a builder for its message class, and lets the
 * inherited parseWithTable use that table; ChatServices then sorts the result by its class.
 */
#include "livetable/client/chat/ChatServicesProtocolManager.h"

#include "foundation/logging/Logger.h"
#include "livetable/client/chat/msg/ChatRoomsMsg.h"
#include "livetable/client/chat/msg/PresencesMsg.h"

namespace client::chat {

namespace {

using interfaces::util::protocol::IMessagePtr;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.chat.ChatServicesProtocolManager");
    return *instance;
}

// Each instantiation is a function of the same signature, so one table can hold builders for
// different classes. Msg must be constructible from a Node.
template <typename Msg> IMessagePtr make(const Node& command) {
    return std::make_shared<Msg>(command);
}

const protocol::ProtocolManager::MessageTable& messageClasses() {
    // A new row also needs a branch in ChatServices, in singleEventFor or in handleMessage;
    // without one the command is parsed but raises no event and does not count as handled.
    static const protocol::ProtocolManager::MessageTable table{
        {msg::ChatRoomsMsg::CHAT_ROOMS_MESSAGE_TYPE, make<msg::ChatRoomsMsg>},
        {msg::PresencesMsg::PRESENCES_MESSAGE_TYPE, make<msg::PresencesMsg>},
        {msg::ChatMessagesMsg::MESSAGES_MESSAGE_TYPE, make<msg::ChatMessagesMsg>},
        {msg::UserListMsg::USER_LIST_MESSAGE_TYPE, make<msg::UserListMsg>},
        {msg::CautionUserResponseMsg::CAUTION_USER_RESPONSE_MESSAGE_TYPE, make<msg::CautionUserResponseMsg>},
        {msg::UserInfoMsg::USER_INFO_MESSAGE_TYPE, make<msg::UserInfoMsg>},
        {msg::CustomPropertiesMsg::CUSTOM_PROPERTIES_MESSAGE_TYPE, make<msg::CustomPropertiesMsg>},
    };
    return table;
}

} // namespace

IMessagePtr ChatServicesProtocolManager::parseMessage(const Node& command) {
    if (logger().isFineEnabled()) {
        logger().fine("parseMessage invoked for command " + command.localName());
    }
    return parseWithTable(messageClasses(), command);
}

} // namespace client::chat
