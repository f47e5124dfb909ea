/*
 * Turns a command element into a typed message by looking up its name in a table of creating
 * functions. The chosen function constructs the message from the node, and checkMessage then
 * decides whether it may be passed on. An unknown element and a refused message both come back as
 * null, so the caller cannot tell them apart by the result.
 */
#include "session/client/game/GameServicesProtocolManager.h"

#include "foundation/logging/Logger.h"
#include "session/client/game/msg/GameIdleMsg.h"
#include "session/client/game/msg/PrimaryGameEndedResponseMsg.h"
#include "session/client/game/msg/PrimaryWagerResponseMsg.h"
#include "session/client/game/msg/RouletteResultMsg.h"
#include "session/client/game/msg/SecondaryGameChoiceMsg.h"
#include "session/client/game/msg/SecondaryGameEndedResponseMsg.h"
#include "session/client/game/msg/SecondaryGameRejectedResponseMsg.h"
#include "session/client/game/msg/SecondaryWagerResponseMsg.h"

namespace client::game {

namespace {

using interfaces::util::protocol::IMessagePtr;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.GameServicesProtocolManager");
    return *instance;
}

// Gives every message class a function of the same signature for the table, as the address of a
// constructor cannot be taken. Msg must be constructible from the node alone.
template <typename Msg> IMessagePtr make(const Node& command) {
    return std::make_shared<Msg>(command);
}

// The table is built on the first call and shared afterwards. It is returned by reference, which
// lets parseMessage compare the iterators of two separate calls; a copy for each call would make
// that comparison invalid.
const protocol::ProtocolManager::MessageTable& messageClasses() {
    static const protocol::ProtocolManager::MessageTable table{
        {msg::PrimaryWagerResponseMsg::PRIMARY_WAGER_RESPONSE_MESSAGE_TYPE,
         make<msg::PrimaryWagerResponseMsg>},
        {msg::PrimaryGameEndedResponseMsg::PRIMARY_GAME_ENDED_RESPONSE_MESSAGE_TYPE,
         make<msg::PrimaryGameEndedResponseMsg>},
        {msg::GameIdleMsg::GAME_IDLE_MESSAGE_TYPE, make<msg::GameIdleMsg>},
        {msg::SecondaryWagerResponseMsg::SECONDARY_WAGER_RESPONSE_MESSAGE_TYPE,
         make<msg::SecondaryWagerResponseMsg>},
        {msg::SecondaryGameChoiceMsg::S_GAME_CHOICE_MESSAGE_TYPE, make<msg::SecondaryGameChoiceMsg>},
        {msg::SecondaryGameEndedResponseMsg::SECONDARY_GAME_ENDED_RESPONSE_MESSAGE_TYPE,
         make<msg::SecondaryGameEndedResponseMsg>},
        {msg::SecondaryGameRejectedResponseMsg::SECONDARY_GAME_REJECTED_RESPONSE_MESSAGE_TYPE,
         make<msg::SecondaryGameRejectedResponseMsg>},
        {msg::RouletteResultMsg::ROULETTE_RESULT_MESSAGE_TYPE, make<msg::RouletteResultMsg>},
    };
    return table;
}

} // namespace

IMessagePtr GameServicesProtocolManager::parseMessage(const Node& command) {
    const auto name = command.localName();
    const auto messageClass = messageClasses().find(name);
    if (messageClass == messageClasses().end()) {
        // An element without an entry is logged and skipped, so a command this client does not
        // know does not stop it.
        logger().warning("Unknown element " + name);
        return nullptr;
    }
    auto message = messageClass->second(command);
    // The check comes after construction because it judges the finished message; a refused one is
    // released here.
    return checkMessage(message) ? message : nullptr;
}

} // namespace client::game
