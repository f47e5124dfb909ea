/*
 * Carries the money operations between callers and the server. Each operation wraps the building
 * of its message in a function and passes it to send, which hands it to ServiceTransport with the
 * factory and the logger. Answers come in through handleMessage, where the protocol manager parses
 * them and eventFor picks the typed event. Instances share the protocol manager and the logger;
 * create must be used to get an instance registered for answers.
 */
#include "session/client/money/MoneyServices.h"

#include "foundation/logging/Logger.h"
#include "session/client/interfaces/money/event/CashInResponseReceivedEvent.h"
#include "session/client/interfaces/money/event/CashOutResponseReceivedEvent.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"
#include "session/client/interfaces/money/event/GetExternalCreditsCompletedEvent.h"
#include "session/client/interfaces/money/model/PaymentProviderEnum.h"
#include "session/client/money/MoneyServicesProtocolManager.h"
#include "session/client/money/msg/CashInMsg.h"
#include "session/client/money/msg/CashResponseMsg.h"
#include "session/client/money/msg/CreditsDataMsg.h"
#include "session/client/money/msg/GetCurrentCreditsMsg.h"
#include "session/client/session/ServiceTransport.h"

#include <stdexcept>

namespace client::money {

namespace {

namespace events = interfaces::money::event;
namespace models = interfaces::money::model;
using interfaces::util::protocol::IMessagePtr;

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.money.MoneyServices");
    return *instance;
}

// One manager serves every instance of the service.
MoneyServicesProtocolManager& protocolManager() {
    static MoneyServicesProtocolManager manager;
    return manager;
}

// Passes a failed read on as a null event: without a model, no event object is built.
template <typename Event, typename Model> client::event::BaseEventPtr eventOf(const Model& model) {
    return model ? std::make_shared<Event>(model) : nullptr;
}

} // namespace

// Registration needs a shared pointer to the finished object, so it is done here after
// construction and not in the constructor.
std::shared_ptr<MoneyServices>
MoneyServices::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    auto service = std::make_shared<MoneyServices>(Passkey{}, serviceFactory);
    session::ServiceTransport::registerHandler(serviceFactory, MONEY_SERVICE_ID, service, logger());
    return service;
}

// Public so that std::make_shared can call it. It only sets up the base class; an object made this
// way is not yet registered as a handler.
MoneyServices::MoneyServices(Passkey,
                             const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory) {}

// The message is passed as a function, not as a finished object, so building it is left to the
// transport call, and an exception thrown while building arises inside that call.
void MoneyServices::send(const std::string& operation, const std::function<IMessagePtr()>& build) const {
    session::ServiceTransport::send(Factory(), operation, build, logger());
}

// The correlation object is not used, here or in the other operations, so nothing in the request
// refers back to it.
void MoneyServices::getCurrentCreditsAsync(const platform::ObjectPtr& /*correlation*/) {
    send("getCurrentCreditsAsync", [] { return std::make_shared<msg::GetCurrentCreditsMsg>(); });
}

void MoneyServices::addDepositAsync(const platform::ObjectPtr& /*correlation*/,
                                    const std::shared_ptr<models::AddDepositModel>& model) {
    // The lambda captures model by reference, so it must run before this method returns. The same
    // holds for the cash-in and cash-out lambdas below.
    send("addDepositAsync", [&] {
        // This check comes first because the fields are read right here; the null check in
        // CashInMsg would be too late, as it sees only the new cash object.
        if (!model) {
            throw std::invalid_argument("no deposit to send");
        }
        // A deposit has no message of its own: it is sent as a "CashIn" with the internal
        // provider. A deposit of 50 EUR leaves as Amount 50, Currency EUR and that provider.
        auto cash = std::make_shared<models::CashInOutModel>();
        cash->Amount = model->amount;
        cash->Currency = model->currency;
        cash->PaymentProvider = models::PaymentProviderEnum::INTERNAL_PROVIDER;
        return std::make_shared<msg::CashInMsg>(cash);
    });
}

void MoneyServices::cashInAsync(const platform::ObjectPtr& /*correlation*/,
                                const std::shared_ptr<models::CashInOutModel>& model) {
    // No null check is needed here, because the message constructor throws for a missing model.
    send("cashInAsync", [&] { return std::make_shared<msg::CashInMsg>(model); });
}

void MoneyServices::cashOutAsync(const platform::ObjectPtr& /*correlation*/,
                                 const std::shared_ptr<models::CashInOutModel>& model) {
    send("cashOutAsync", [&] { return std::make_shared<msg::CashOutMsg>(model); });
}

void MoneyServices::getExternalCreditsAsync(const platform::ObjectPtr& /*correlation*/) {
    send("getExternalCreditsAsync", [] { return std::make_shared<msg::GetExternalAccountCreditsMsg>(); });
}

// Handles one received command and ignores the record and request arguments. The static eventFor
// is passed as the step that turns the parsed message into an event, and *this as the service it
// belongs to.
interfaces::transport::msg::MessageHandlerInfoPtr
MoneyServices::handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& /*record*/,
                             const platform::ObjectPtr& /*request*/) {
    return session::ServiceTransport::handle(command, protocolManager(), eventFor, *this, logger());
}

// Tries the message classes one by one. None of the four derives from another, so at most one cast
// succeeds and the order of the tests does not affect the result. A class added to the protocol
// manager's table also needs a branch here, or its answers yield no event.
client::event::BaseEventPtr MoneyServices::eventFor(const IMessagePtr& message) {
    if (const auto credits = std::dynamic_pointer_cast<msg::CreditsDataMsg>(message)) {
        return eventOf<events::GetCurrentCreditsCompletedEvent>(credits->GetCreditsDataModel());
    }
    if (const auto cashIn = std::dynamic_pointer_cast<msg::CashInResponseMsg>(message)) {
        return eventOf<events::CashInResponseReceivedEvent>(cashIn->GetCashInStatusModel());
    }
    if (const auto cashOut = std::dynamic_pointer_cast<msg::CashOutResponseMsg>(message)) {
        return eventOf<events::CashOutResponseReceivedEvent>(cashOut->GetCashOutStatusModel());
    }
    if (const auto external = std::dynamic_pointer_cast<msg::ExternalCreditsDataMsg>(message)) {
        return eventOf<events::GetExternalCreditsCompletedEvent>(external->GetExternalCreditsDataModel());
    }
    // Reached for a message of another class and for a null message, since casting a null pointer
    // gives null again.
    return nullptr;
}

} // namespace client::money
