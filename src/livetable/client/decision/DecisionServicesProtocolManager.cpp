/*
 * Maps the element name of a received decision command to the message class that wraps it.
 * parseMessage passes the command and a table, built once, to the base class's parseWithTable.
 */
#include "livetable/client/decision/DecisionServicesProtocolManager.h"

#include "foundation/logging/Logger.h"
#include "livetable/client/decision/msg/AvailableDecisionListMsg.h"

namespace client::decision {

namespace {

using interfaces::util::protocol::IMessagePtr;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.decision.DecisionServicesProtocolManager");
    return *instance;
}

// The address of a constructor cannot be taken, so this template gives each message class a plain
// function of one common signature for the table.
template <typename Msg> IMessagePtr make(const Node& command) {
    return std::make_shared<Msg>(command);
}

const protocol::ProtocolManager::MessageTable& messageClasses() {
    // A further server command needs an entry here and a branch in eventFor of DecisionServices;
    // with the entry alone it would be parsed but raise no event.
    static const protocol::ProtocolManager::MessageTable table{
        {msg::AvailableDecisionListMsg::AVAILABLE_DECISION_LIST_MESSAGE_TYPE,
         make<msg::AvailableDecisionListMsg>},
        {msg::DecisionStatusMsg::DECISION_STATUS_MESSAGE_TYPE, make<msg::DecisionStatusMsg>},
        {msg::DecisionStatsSummaryMsg::DECISION_STATS_SUMMARY_MESSAGE_TYPE,
         make<msg::DecisionStatsSummaryMsg>},
        {msg::DecisionStartMsg::DECISION_START_MESSAGE_TYPE, make<msg::DecisionStartMsg>},
        {msg::DecisionMsg::DECISION_MESSAGE_TYPE, make<msg::DecisionMsg>},
        {msg::FinalDecisionResponseMsg::FINAL_DECISION_RESPONSE_MESSAGE_TYPE,
         make<msg::FinalDecisionResponseMsg>},
    };
    return table;
}

} // namespace

IMessagePtr DecisionServicesProtocolManager::parseMessage(const Node& command) {
    // The check spares building the text when FINE is off.
    if (logger().isFineEnabled()) {
        logger().fine("parseMessage invoked for command " + command.localName());
    }
    return parseWithTable(messageClasses(), command);
}

} // namespace client::decision
