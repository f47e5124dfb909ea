/*
 * Supplies the table that pairs each incoming card command with a builder for its message class,
 * and leaves the lookup to the inherited parseWithTable.
 */
#include "livetable/client/card/CardServicesProtocolManager.h"

#include "foundation/logging/Logger.h"
#include "livetable/client/card/msg/CardMsg.h"

namespace client::card {

namespace {

using interfaces::util::protocol::IMessagePtr;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.card.CardServicesProtocolManager");
    return *instance;
}

template <typename Msg> IMessagePtr make(const Node& command) {
    return std::make_shared<Msg>(command);
}

const protocol::ProtocolManager::MessageTable& messageClasses() {
    // Built on the first call and kept from then on; C++ guarantees a single initialisation even
    // if threads meet here. A further incoming command needs its own row.
    static const protocol::ProtocolManager::MessageTable table{
        {msg::CardMsg::CARDS_MESSAGE_TYPE, make<msg::CardMsg>},
        {msg::OverrideCardsMsg::OVERRIDE_CARDS_MESSAGE_TYPE, make<msg::OverrideCardsMsg>},
        {msg::CardOverrideMsg::CARD_OVERRIDE_MESSAGE_TYPE, make<msg::CardOverrideMsg>},
    };
    return table;
}

} // namespace

IMessagePtr CardServicesProtocolManager::parseMessage(const Node& command) {
    // The level is tested first so that the text is put together only when FINE is on.
    if (logger().isFineEnabled()) {
        logger().fine("parseMessage invoked for command " + command.localName());
    }
    return parseWithTable(messageClasses(), command);
}

} // namespace client::card
