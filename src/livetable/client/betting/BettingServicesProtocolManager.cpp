/*
 * Maps the element name of a received betting command to the message class that can read it.
 * parseMessage leaves the lookup to the base class and supplies just the table, which is built on
 * first use and then shared.
 */
#include "livetable/client/betting/BettingServicesProtocolManager.h"

#include "foundation/logging/Logger.h"
#include "livetable/client/betting/msg/BettingMessages.h"

namespace client::betting {

namespace {

using interfaces::util::protocol::IMessagePtr;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.client.betting.BettingServicesProtocolManager");
    return *instance;
}

// Gives every message class the same function signature, so that the table can hold them side by
// side. Msg needs a constructor that takes the command node.
template <typename Msg> IMessagePtr make(const Node& command) {
    return std::make_shared<Msg>(command);
}

// MakeBet has no entry: that message is only built for sending and has no constructor from a node.
const protocol::ProtocolManager::MessageTable& messageClasses() {
    static const protocol::ProtocolManager::MessageTable table{
        {msg::BetInfoMsg::BET_INFO_MESSAGE_TYPE, make<msg::BetInfoMsg>},
        {msg::BetStartMsg::BET_START_MESSAGE_TYPE, make<msg::BetStartMsg>},
        {msg::NoMoreBetsMsg::NO_MORE_BETS_MESSAGE_TYPE, make<msg::NoMoreBetsMsg>},
        {msg::BetPhaseChangedMsg::BET_PHASE_CHANGED_MESSAGE_TYPE, make<msg::BetPhaseChangedMsg>},
    };
    return table;
}

} // namespace

IMessagePtr BettingServicesProtocolManager::parseMessage(const Node& command) {
    // The test spares building the text for each command when fine logging is off.
    if (logger().isFineEnabled()) {
        logger().fine("parseMessage invoked for command " + command.localName());
    }
    return parseWithTable(messageClasses(), command);
}

} // namespace client::betting
