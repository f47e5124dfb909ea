#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"
#include "platform/events/EventDispatcher.h"
#include "platform/reflect/ClassRegistry.h"

#include <memory>

namespace client::interfaces::service {
class IServiceFactory;
}

namespace online::mvc::client::logic {

// The logic registry tied to the game's services: it creates them in a fixed order, injects
// the one each logic asks for, and turns every service event of type T into the logic action
// T + "_Response", delivered before the service's own listeners hear the event.
class LogicFactoryC : public LogicFactory {
public:
    static std::shared_ptr<LogicFactoryC>
    create(std::shared_ptr<interfaces::actions::IActionsFactory> actionsFactory,
           std::shared_ptr<::client::interfaces::service::IServiceFactory> serFac);

    void destroy() override;

    // The service event classes by full dotted name, for the handled-message system action.
    static platform::reflect::ClassRegistry<::client::event::BaseEvent>& serviceEventClasses();

protected:
    LogicFactoryC(std::shared_ptr<interfaces::actions::IActionsFactory> actionsFactory,
                  std::shared_ptr<::client::interfaces::service::IServiceFactory> serFac);

    void defineSystemActions() override;
    void assignAdditionalAssets(const std::shared_ptr<interfaces::logic::ILogic>& logic) override;
    bool checkSystemAction(const std::string& actionId, const platform::ObjectPtr& model) override;
    void createServiceInstances();

    std::shared_ptr<::client::interfaces::service::IServiceFactory> _serviceFactory;

private:
    void listenToEventServices();
    void onResponseReceived(const platform::events::EventPtr& event);
    void markServerMessageHandled(const platform::ObjectPtr& model);

    std::shared_ptr<logging::Logger> _logger;
    platform::events::Subscriptions _subscriptions;
};

} // namespace online::mvc::client::logic
