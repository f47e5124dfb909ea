/*
 * Extends the logic registry with services: it injects them into new logics and turns server
 * answers into actions. An answer arrives as an event from the event services, gets an action id
 * built from its source event's type, and goes through the inherited dispatch. Three framework
 * actions are consumed here before a logic sees them; they switch the event queue on or off, or
 * report an answer as handled. A null service factory is tolerated throughout, leaving logics
 * without services and the registry without answers.
 */
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"

#include "foundation/client/interfaces/event/IEventServices.h"
#include "foundation/client/interfaces/event/ResponseActionEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/logging/Logger.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionTypeEnum.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/actions/ModelClass.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogicC.h"

namespace online::mvc::client::logic {

using interfaces::actions::FrameworkActionsEnum;
using interfaces::logic::ServiceClass;

namespace {
constexpr const char* LOGGER_NAME = "net.lumora.online.client.logic.LogicFactoryC";
constexpr const char* NO_SERVICE = "cannot assign correct service factory. factory needed  = ";
} // namespace

// The steps run after construction because listenToEventServices calls shared_from_this, which
// throws until a shared_ptr owns the object. The listener is in place before the services are
// requested. actionsFactory must not be null, since defineSystemActions dereferences it.
std::shared_ptr<LogicFactoryC>
LogicFactoryC::create(std::shared_ptr<interfaces::actions::IActionsFactory> actionsFactory,
                      std::shared_ptr<::client::interfaces::service::IServiceFactory> serFac) {
    std::shared_ptr<LogicFactoryC> factory(new LogicFactoryC(std::move(actionsFactory), std::move(serFac)));
    factory->defineSystemActions();
    factory->listenToEventServices();
    factory->createServiceInstances();
    return factory;
}

LogicFactoryC::LogicFactoryC(std::shared_ptr<interfaces::actions::IActionsFactory> actionsFactory,
                             std::shared_ptr<::client::interfaces::service::IServiceFactory> serFac)
    : LogicFactory(std::move(actionsFactory)), _serviceFactory(std::move(serFac)),
      _logger(logging::Logger::getLogger(LOGGER_NAME)) {}

// One registry shared by all factories. As a function-local static it is built on first use, so
// code running during static initialisation can register event classes in any order.
platform::reflect::ClassRegistry<::client::event::BaseEvent>& LogicFactoryC::serviceEventClasses() {
    static platform::reflect::ClassRegistry<::client::event::BaseEvent> registry;
    return registry;
}

// These three ids are the ones checkSystemAction consumes, so keep both methods in step. The last
// carries text because markServerMessageHandled reads the event name from it.
void LogicFactoryC::defineSystemActions() {
    _actionsFactory->defineAction(FrameworkActionsEnum::ENABLE_EVENT_SERVICES, nullptr);
    _actionsFactory->defineAction(FrameworkActionsEnum::DISABLE_EVENT_SERVICES, nullptr);
    _actionsFactory->defineAction(FrameworkActionsEnum::SERVER_MESSAGE_HANDLED,
                                  interfaces::actions::ModelClass::text());
}

void LogicFactoryC::listenToEventServices() {
    auto eventServices = _serviceFactory ? _serviceFactory->getEventServices() : nullptr;
    if (!eventServices) {
        return;
    }
    // The weak pointer avoids a cycle between the factory and its own subscription. Locking it
    // proves that this is still valid and keeps the factory alive for the whole callback.
    std::weak_ptr<LogicFactory> weakSelf = shared_from_this();
    _subscriptions.add(*eventServices,
                       ::client::interfaces::event::ResponseActionEvent::RESPONSE_ACTION_EVENT_RECEIVED,
                       [this, weakSelf](const platform::events::EventPtr& event) {
                           if (auto self = weakSelf.lock()) {
                               onResponseReceived(event);
                           }
                       });
}

void LogicFactoryC::createServiceInstances() {
    if (!_serviceFactory) {
        return;
    }
    // The results are dropped here. The older localization service and the chat GUI service are
    // not requested in this list, only when a logic asks for them.
    _serviceFactory->getGeneralService();
    _serviceFactory->getBettingService();
    _serviceFactory->getGameService();
    _serviceFactory->getMoneyService();
    _serviceFactory->getLocalizationService2();
    _serviceFactory->getGuiServices();
    _serviceFactory->getCardServices();
    _serviceFactory->getDecisionServices();
    _serviceFactory->getCommunicationService();
    _serviceFactory->getTransportService();
    _serviceFactory->getUserService();
    _serviceFactory->getStorageServices();
}

void LogicFactoryC::onResponseReceived(const platform::events::EventPtr& event) {
    auto notification = std::dynamic_pointer_cast<::client::interfaces::event::ResponseActionEvent>(event);
    if (!notification || !notification->SourceEvent()) {
        return;
    }
    const auto source = notification->SourceEvent();
    // An event of type X becomes the action X followed by the RESPONSE suffix;
    // markServerMessageHandled cuts at that suffix to get X back.
    const std::string actionId = source->Type() + interfaces::actions::ActionTypeEnum::RESPONSE;
    // A server answer starts its own chain of actions, outside any raised action.
    if (auto* guard = errorGuard()) {
        // The lambda borrows locals by reference, so it must not be kept beyond this call.
        guard->dispatch(actionId, [&] { invokeLogicAction(actionId, source, nullptr); });
    } else {
        invokeLogicAction(actionId, source, nullptr);
    }
}

// Runs for each instance made from a class, so a stateless logic gets its service again for every
// action. Logics that are not ILogicC are left as they are.
void LogicFactoryC::assignAdditionalAssets(const std::shared_ptr<interfaces::logic::ILogic>& logic) {
    auto logicC = std::dynamic_pointer_cast<interfaces::logic::ILogicC>(logic);
    if (!logicC) {
        return;
    }
    const auto serviceClass = logicC->getServiceClass();
    auto& factory = _serviceFactory;
    interfaces::logic::InjectedService service;
    if (factory) {
        switch (serviceClass) {
        case ServiceClass::IGeneralServices:
            service = factory->getGeneralService();
            break;
        case ServiceClass::IBettingServices:
            service = factory->getBettingService();
            break;
        case ServiceClass::IGameServices:
            service = factory->getGameService();
            break;
        case ServiceClass::IMoneyServices:
            service = factory->getMoneyService();
            break;
        case ServiceClass::ILocalizationServices:
            service = factory->getLocalizationService();
            break;
        case ServiceClass::ILocalizationServices2:
            service = factory->getLocalizationService2();
            break;
        case ServiceClass::IGuiServices:
            service = factory->getGuiServices();
            break;
        case ServiceClass::IChatGUIServices:
            service = factory->getChatGUIService();
            break;
        case ServiceClass::ICardServices:
            service = factory->getCardServices();
            break;
        case ServiceClass::IDecisionService:
            service = factory->getDecisionServices();
            break;
        case ServiceClass::ICommunicationServices:
            service = factory->getCommunicationService();
            break;
        case ServiceClass::ITransportServices:
            service = factory->getTransportService();
            break;
        case ServiceClass::IUserServices:
            service = factory->getUserService();
            break;
        case ServiceClass::IStorageServices:
            service = factory->getStorageServices();
            break;
        // Names no concrete service, so nothing is assigned.
        case ServiceClass::IService:
            break;
        }
    }
    // Tests which alternative is held, not its value. A logic without a service is still used; the
    // gap is only logged.
    if (std::holds_alternative<std::monostate>(service)) {
        _logger->fine(std::string(NO_SERVICE) + interfaces::logic::serviceClassName(serviceClass));
        return;
    }
    logicC->setService(std::move(service));
}

// The queue actions count as consumed even when there are no event services to act on.
bool LogicFactoryC::checkSystemAction(const std::string& actionId, const platform::ObjectPtr& model) {
    auto eventServices = _serviceFactory ? _serviceFactory->getEventServices() : nullptr;
    if (actionId == FrameworkActionsEnum::ENABLE_EVENT_SERVICES) {
        if (eventServices) {
            eventServices->enableQueue();
        }
        return true;
    }
    if (actionId == FrameworkActionsEnum::DISABLE_EVENT_SERVICES) {
        if (eventServices) {
            eventServices->disableQueue();
        }
        return true;
    }
    if (actionId == FrameworkActionsEnum::SERVER_MESSAGE_HANDLED) {
        markServerMessageHandled(model);
        return true;
    }
    return false;
}

void LogicFactoryC::markServerMessageHandled(const platform::ObjectPtr& model) {
    auto text = std::dynamic_pointer_cast<platform::Text>(model);
    const std::string id = text ? text->value() : std::string("null");
    // Keeps what precedes the first RESPONSE: FooEvent plus the suffix gives FooEvent. Without the
    // suffix find returns npos and substr keeps the whole id, so a plain FooEvent works too.
    const std::string className = id.substr(0, id.find(interfaces::actions::ActionTypeEnum::RESPONSE));
    // The event services are given a new event of the named class, not the one that arrived, so a
    // class must be registered under that name.
    auto event = serviceEventClasses().create(className);
    if (!event) {
        _logger->warning("Event class with id = " + id +
                         " cannot be found. e = no service event class named " + className);
        return;
    }
    if (auto eventServices = _serviceFactory ? _serviceFactory->getEventServices() : nullptr) {
        eventServices->handleEventDone(event);
    }
}

void LogicFactoryC::destroy() {
    // Unsubscribing first keeps new answers from starting a dispatch during teardown. The base
    // step comes last, so system actions raised by logics being destroyed are still consumed but
    // no longer reach the event services.
    _subscriptions.clear();
    _serviceFactory.reset();
    LogicFactory::destroy();
}

} // namespace online::mvc::client::logic
