/*
 * Turns a received user command into a typed message by looking up its name in a fixed table of
 * message classes. UserServices then picks the event by the class of the message made here.
 */
#include "session/client/user/UserServiceProtocolManager.h"

#include "foundation/logging/Logger.h"
#include "session/client/user/msg/AvatarsMsg.h"
#include "session/client/user/msg/BanUserMsg.h"
#include "session/client/user/msg/LoginUserMsg.h"
#include "session/client/user/msg/SetAvatarMsg.h"

namespace client::user {

namespace {

using interfaces::util::protocol::IMessagePtr;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.user.UserServiceProtocolManager");
    return *instance;
}

// Gives every message class a function of the same signature, so that the table can hold them side
// by side.
template <typename Msg> IMessagePtr make(const Node& command) {
    return std::make_shared<Msg>(command);
}

// Holds answers only, not the requests the client sends. A new answer needs a row here and a
// branch in UserServices::eventFor; without the branch it is parsed but logged as not handled.
const protocol::ProtocolManager::MessageTable& messageClasses() {
    static const protocol::ProtocolManager::MessageTable table{
        {msg::LoginDataMsg::LOGIN_DATA_MESSAGE_TYPE, make<msg::LoginDataMsg>},
        {msg::AvatarsMsg::AVATARS_MESSAGE_TYPE, make<msg::AvatarsMsg>},
        {msg::SetAvatarResponseMsg::SET_AVATAR_RESPONSE_MESSAGE_TYPE, make<msg::SetAvatarResponseMsg>},
        {msg::GamePlayersMsg::GAME_PLAYER_MESSAGE_TYPE, make<msg::GamePlayersMsg>},
        {msg::BanUserResponseMsg::BAN_USER_RESPONSE_MESSAGE_TYPE, make<msg::BanUserResponseMsg>},
    };
    return table;
}

} // namespace

IMessagePtr UserServiceProtocolManager::parseMessage(const Node& command) {
    logger().fine("parseMessage invoked for command " + command.localName());
    return parseWithTable(messageClasses(), command);
}

} // namespace client::user
