/*
 * Turns a received lobby command into a message object. parseMessage logs the element's local name
 * and hands the element to the inherited parseWithTable, together with a table that maps message
 * type names to factories; a new answer type needs an entry there.
 */
#include "session/client/lobby/LobbyServiceProtocolManager.h"

#include "foundation/logging/Logger.h"
#include "session/client/lobby/msg/ConfiguredGamesInfoMsg.h"
#include "session/client/lobby/msg/ContentLaunchConfigurationMsg.h"

namespace client::lobby {

namespace {

using interfaces::util::protocol::IMessagePtr;
using platform::xml::Node;

logging::Logger& logger() {
    // Looked up on the first call and kept, so later calls return the same logger.
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.lobby.LobbyServiceProtocolManager");
    return *instance;
}

// Gives each message class a factory of the same signature, which lets different classes share one
// table.
template <typename Msg> IMessagePtr make(const Node& command) {
    return std::make_shared<Msg>(command);
}

const protocol::ProtocolManager::MessageTable& messageClasses() {
    static const protocol::ProtocolManager::MessageTable table{
        {msg::ContentLaunchConfigurationMsg::CONTENT_LAUNCH_CONF_MESSAGE_TYPE,
         make<msg::ContentLaunchConfigurationMsg>},
        {msg::ConfiguredGamesInfoMsg::CONFIGURED_GAMES_INFO_MESSAGE_TYPE, make<msg::ConfiguredGamesInfoMsg>},
    };
    return table;
}

} // namespace

IMessagePtr LobbyServiceProtocolManager::parseMessage(const Node& command) {
    logger().fine("parseMessage invoked for command " + command.localName());
    return parseWithTable(messageClasses(), command);
}

} // namespace client::lobby
