/*
 * Sends the two card requests and turns received card commands into events. Requests go through
 * ServiceTransport with a builder for the message; received commands go there with the shared
 * protocol manager as parser and eventFor as the mapping to events. As with any handler, commands
 * can arrive only after create has registered the service.
 */
#include "livetable/client/card/CardServices.h"

#include "foundation/logging/Logger.h"
#include "livetable/client/card/CardServicesProtocolManager.h"
#include "livetable/client/card/msg/CardMsg.h"
#include "session/client/interfaces/card/event/CardReceivedEvent.h"
#include "session/client/session/ServiceTransport.h"

namespace client::card {

namespace {

namespace events = interfaces::card::event;
using interfaces::util::protocol::IMessagePtr;

logging::Logger& logger() {
    // Holding the pointer in a static keeps the returned reference valid.
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.card.CardServices");
    return *instance;
}

// One manager serves every instance of the service.
CardServicesProtocolManager& protocolManager() {
    static CardServicesProtocolManager manager;
    return manager;
}

// A reader that fails still raises its event, without a model.
client::event::BaseEventPtr eventFor(const IMessagePtr& message) {
    if (const auto cards = std::dynamic_pointer_cast<msg::CardMsg>(message)) {
        auto event = std::make_shared<events::CardReceivedEvent>();
        event->cardsModel = cards->getCardsModel();
        return event;
    }
    // A correction raises the same event class as ordinary cards, so listeners handle both in one
    // place and cannot tell them apart by class.
    if (const auto corrected = std::dynamic_pointer_cast<msg::OverrideCardsMsg>(message)) {
        auto event = std::make_shared<events::CardReceivedEvent>();
        event->cardsModel = corrected->getCardsModel();
        return event;
    }
    // The word override is special only after a member function's declarator; here it is an
    // ordinary variable name.
    if (const auto override = std::dynamic_pointer_cast<msg::CardOverrideMsg>(message)) {
        auto event = std::make_shared<events::CardOverrideEvent>();
        event->cardOverrideModel = override->getCardOverrideModel();
        return event;
    }
    // Reached only by a message of none of the three classes above.
    return nullptr;
}

} // namespace

std::shared_ptr<CardServices>
CardServices::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    auto service = std::make_shared<CardServices>(Passkey{}, serviceFactory);
    // The transport is given the shared pointer, which exists only once construction is over.
    session::ServiceTransport::registerHandler(serviceFactory, CARD_SERVICE_ID, service, logger());
    return service;
}

CardServices::CardServices(Passkey,
                           const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory) {}

void CardServices::getCards() {
    logger().fine("getCards invoked.");
    session::ServiceTransport::send(
        Factory(), "getCards", [] { return std::make_shared<msg::GetCardsMsg>(); }, logger());
}

// Hand and order are passed on unchecked, and a missing hand does not stop the request. Both are
// captured by reference, so the builder is usable only while this call runs.
void CardServices::cardOverride(const std::optional<std::string>& hand, std::int32_t order) {
    logger().fine("CardOverride invoked.");
    session::ServiceTransport::send(
        Factory(), "cardOverride", [&] { return std::make_shared<msg::CardOverrideMsg>(hand, order); },
        logger());
}

interfaces::transport::msg::MessageHandlerInfoPtr
CardServices::handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& /*record*/,
                            const platform::ObjectPtr& /*request*/) {
    // The service passes itself along with the parser and the mapping; it keeps no state of its
    // own for the command.
    return session::ServiceTransport::handle(command, protocolManager(), eventFor, *this, logger());
}

} // namespace client::card
