/*
 * Turns a received money command into one of the answer messages. parseMessage logs the element's
 * local name and lets the inherited parseWithTable work from the type table. The resulting class
 * matters later: MoneyServices chooses the event by it.
 */
#include "session/client/money/MoneyServicesProtocolManager.h"

#include "foundation/logging/Logger.h"
#include "session/client/money/msg/CashResponseMsg.h"
#include "session/client/money/msg/CreditsDataMsg.h"

namespace client::money {

namespace {

using interfaces::util::protocol::IMessagePtr;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.money.MoneyServicesProtocolManager");
    return *instance;
}

// Instantiated once per answer class, so each table entry is a plain function that builds that
// class from the element.
template <typename Msg> IMessagePtr make(const Node& command) {
    return std::make_shared<Msg>(command);
}

// Built on the first call and constant afterwards. Only answers are listed; request messages such
// as CashInMsg are built directly by the service.
const protocol::ProtocolManager::MessageTable& messageClasses() {
    static const protocol::ProtocolManager::MessageTable table{
        {msg::CreditsDataMsg::CREDITS_DATA_MESSAGE_TYPE, make<msg::CreditsDataMsg>},
        {msg::CashInResponseMsg::CASH_IN_RESPONSE_MESSAGE_TYPE, make<msg::CashInResponseMsg>},
        {msg::CashOutResponseMsg::CASH_OUT_RESPONSE_MESSAGE_TYPE, make<msg::CashOutResponseMsg>},
        {msg::ExternalCreditsDataMsg::EXTERNAL_CREDITS_DATA_MESSAGE_TYPE, make<msg::ExternalCreditsDataMsg>},
    };
    return table;
}

} // namespace

IMessagePtr MoneyServicesProtocolManager::parseMessage(const Node& command) {
    logger().fine("parseMessage invoked for command " + command.localName());
    return parseWithTable(messageClasses(), command);
}

} // namespace client::money
