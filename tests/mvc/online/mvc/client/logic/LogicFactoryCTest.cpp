/*
 * Checks how LogicFactoryC ties backend services to logics. Service events arrive through the
 * event services, get "_Response" added to their type, and go to the logics routed for that id
 * with the event as model. The factory also hands service-aware logics the service they ask for
 * and handles the framework's own event-queue actions itself. The service factory double must
 * exist before LogicFactoryC::create, which requests the services. Money is the one real service
 * among the doubles, and the tests dispatch their events on it.
 */
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/event/EventServices.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "mvc/online/mvc/client/MvcTestSupport.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "session/client/interfaces/money/IMoneyServices.h"

#include <gtest/gtest.h>

namespace online::mvc::client::logic {
namespace {

using interfaces::logic::LogicClass;
using interfaces::logic::LogicStates;
using interfaces::logic::ServiceClass;
using mvc::testing::CallLog;
using mvc::testing::RecordingLogic;
namespace services = ::client::interfaces;

// The logger whose lines the captures in these tests compare.
constexpr const char* LOGGER = "net.lumora.online.client.logic.LogicFactoryC";

// A money service whose events travel through its factory's event services.
class FakeMoneyService : public ::client::service::BaseService, public services::money::IMoneyServices {
public:
    using BaseService::BaseService;
    std::string getServiceId() const override { return "MoneyServices"; }
    void getCurrentCreditsAsync(const platform::ObjectPtr&) override {}
    void addDepositAsync(const platform::ObjectPtr&,
                         const std::shared_ptr<services::money::model::AddDepositModel>&) override {}
    void cashInAsync(const platform::ObjectPtr&,
                     const std::shared_ptr<services::money::model::CashInOutModel>&) override {}
    void cashOutAsync(const platform::ObjectPtr&,
                      const std::shared_ptr<services::money::model::CashInOutModel>&) override {}
    void getExternalCreditsAsync(const platform::ObjectPtr&) override {}
};

// Hands out one money service and the event services, and notes every request in order.
class RecordingServiceFactory : public services::service::IServiceFactory,
                                public std::enable_shared_from_this<RecordingServiceFactory> {
public:
    // Made on first request, because shared_from_this works only once a shared_ptr owns the
    // factory, which is not yet so in its constructor. It is then kept, so that later callers
    // share one event queue. These requests are not added to asked, so the creation-order test
    // does not list them.
    std::shared_ptr<services::event::IEventServices> getEventServices() override {
        if (!eventServices) {
            eventServices = std::make_shared<::client::event::EventServices>(shared_from_this());
        }
        return eventServices;
    }
    // The request is noted on each call but the service is made once; tests rely on getting the
    // same pointer again.
    std::shared_ptr<services::money::IMoneyServices> getMoneyService() override {
        asked.push_back("money");
        if (!money) {
            money = std::make_shared<FakeMoneyService>(shared_from_this());
        }
        return money;
    }
    std::shared_ptr<services::user::IUserServices> getUserService() override { return note("user"); }
    std::shared_ptr<services::lobby::ILobbyServices> getLobbyService() override { return note("lobby"); }
    std::shared_ptr<services::communication::ICommunicationServices> getCommunicationService() override {
        return note("communication");
    }
    std::shared_ptr<services::transport::ITransportServices> getTransportService() override {
        return note("transport");
    }
    std::shared_ptr<services::betting::IBettingServices> getBettingService() override {
        return note("betting");
    }
    std::shared_ptr<services::general::IGeneralServices> getGeneralService() override {
        return note("general");
    }
    std::shared_ptr<services::game::IGameServices> getGameService() override { return note("game"); }
    std::shared_ptr<services::gui::IGuiServices> getGuiServices() override { return note("gui"); }
    void setGuiServices(const std::shared_ptr<services::gui::IGuiServices>&) override {}
    std::shared_ptr<services::chat::IChatServices> getChatService() override { return note("chat"); }
    std::shared_ptr<services::localization::ILocalizationServices> getLocalizationService() override {
        return note("localization");
    }
    std::shared_ptr<services::localization::ILocalizationServices2> getLocalizationService2() override {
        return note("localization2");
    }
    std::shared_ptr<services::chatGUI::IChatGUIServices> getChatGUIService() override {
        return note("chatGUI");
    }
    std::shared_ptr<services::card::ICardServices> getCardServices() override { return note("card"); }
    std::shared_ptr<services::decision::IDecisionService> getDecisionServices() override {
        return note("decision");
    }
    void stopContent() override {}
    void resetTransportService() override {}
    std::shared_ptr<services::storage::IStorageServices> getStorageServices() override {
        return note("storage");
    }

    std::vector<std::string> asked;
    std::shared_ptr<::client::event::EventServices> eventServices;
    std::shared_ptr<FakeMoneyService> money;

private:
    // nullptr_t converts to a shared_ptr of any type, so one helper serves getters with different
    // return types. The logic factory therefore receives null for these services and has to be
    // created all the same.
    std::nullptr_t note(const std::string& name) {
        asked.push_back(name);
        return nullptr;
    }
};

// A stateless logic that asks for the money service and reports what it got.
class MoneyLogic : public interfaces::logic::LogicBaseC {
public:
    explicit MoneyLogic(interfaces::logic::ILogicFactory* factory) : LogicBaseC(factory) {}
    // Names the service to be injected; handleAction then reads it back through Service with the
    // matching interface type.
    ServiceClass getServiceClass() const override { return ServiceClass::IMoneyServices; }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const interfaces::actions::InjectedData* injectedData) override {
        // Tells a null injectedData pointer from a table that was passed, even an empty one.
        RecordingLogic::log.push_back("money:" + actionId + (injectedData ? " with data" : " no data"));
        models.push_back(model);
        services.push_back(Service<services::money::IMoneyServices>());
    }
    // Static because each stateless instance is gone by the time a test looks at what it received.
    static std::vector<platform::ObjectPtr> models;
    static std::vector<std::shared_ptr<services::money::IMoneyServices>> services;
};
std::vector<platform::ObjectPtr> MoneyLogic::models;
std::vector<std::shared_ptr<services::money::IMoneyServices>> MoneyLogic::services;

// Keeps the base's service class, for which no service can be assigned; the injection test counts
// the message this causes.
class PlainServiceLogic : public interfaces::logic::LogicBaseC {
public:
    using LogicBaseC::LogicBaseC;
};

class LogicFactoryCTest : public ::testing::Test {
protected:
    // The static records outlive a test, so they are cleared before anything is built. The service
    // factory has to be ready before create, and the actions factory gets its logic factory and
    // registry last, when both exist.
    void SetUp() override {
        mvc::testing::resetRecording();
        MoneyLogic::models.clear();
        MoneyLogic::services.clear();
        serviceFactory = std::make_shared<RecordingServiceFactory>();
        actions = std::make_shared<actions::ActionsFactory>();
        logics = LogicFactoryC::create(actions, serviceFactory);
        views = std::make_shared<mvc::testing::FakeMediatorRegistry>();
        actions->setLogicFactory(logics);
        actions->setViewsFactory(views);
    }
    // Also runs after a test that has already destroyed the factory, so destroy must allow a
    // second call.
    void TearDown() override { logics->destroy(); }

    std::shared_ptr<RecordingServiceFactory> serviceFactory;
    std::shared_ptr<actions::ActionsFactory> actions;
    std::shared_ptr<LogicFactoryC> logics;
    std::shared_ptr<mvc::testing::FakeMediatorRegistry> views;
};

// Nothing but create has run at this point, so the list is exactly what creation asked for. Lobby,
// chat, chat GUI and the first localization service are absent from it.
TEST_F(LogicFactoryCTest, CreatesTheServicesInOrder) {
    EXPECT_EQ(serviceFactory->asked,
              (std::vector<std::string>{"general", "betting", "game", "money", "localization2", "gui", "card",
                                        "decision", "communication", "transport", "user", "storage"}));
}

// One event passes through three receivers: the two routed logics in the order of their routes,
// then the listener on the service itself. The logics thus have updated their state before plain
// listeners hear of the event.
TEST_F(LogicFactoryCTest, ServiceEventReachesItsRoutedLogicsBeforeTheServiceListeners) {
    logics->defineLogic("M", LogicClass::of<MoneyLogic>("MoneyLogic"), LogicStates::STATELESS);
    logics->defineLogic("K", LogicClass::of<RecordingLogic>("RecordingLogic"), LogicStates::STATEFULL);
    logics->defineLogicAction("getCurrentCreditsCompleted_Response", "M");
    logics->defineLogicAction("getCurrentCreditsCompleted_Response", "K");
    // A route for the bare event type, without the suffix. Its absence from the expected log shows
    // that only the suffixed id is dispatched.
    logics->defineLogicAction("getCurrentCreditsCompleted", "K");
    // A different declared class on the registry does not stop the answer, nor reach mediators.
    actions->defineAction("getCurrentCreditsCompleted_Response", interfaces::actions::ModelClass::text());
    // Would show up in seenData if the answer went through the mediators as well.
    views->routes["getCurrentCreditsCompleted_Response"] = {"Med"};
    platform::events::Subscriptions listening;
    listening.add(
        *serviceFactory->money, "getCurrentCreditsCompleted",
        [](const platform::events::EventPtr&) { RecordingLogic::log.push_back("service listener"); });
    RecordingLogic::log.clear();

    auto event = std::make_shared<::client::event::BaseEvent>("getCurrentCreditsCompleted");
    serviceFactory->money->dispatchEvent(event);

    // "no data" appears because a service answer reaches the logics with a null injectedData.
    EXPECT_EQ(RecordingLogic::log,
              (CallLog{"money:getCurrentCreditsCompleted_Response no data",
                       "logic:getCurrentCreditsCompleted_Response", "service listener"}));
    ASSERT_EQ(MoneyLogic::models.size(), 1u);
    // The model is the dispatched event object itself, not a copy.
    EXPECT_EQ(MoneyLogic::models[0], event);
    EXPECT_TRUE(views->seenData.empty());
}

// Stateless logics are made anew for each action, so two invocations give two instances of each
// class. Both money logics must hold the one shared service.
TEST_F(LogicFactoryCTest, InjectsTheAskedServiceIntoEveryNewInstance) {
    ::client::testing::LogCapture capture(LOGGER);
    logics->defineLogic("M", LogicClass::of<MoneyLogic>("MoneyLogic"), LogicStates::STATELESS);
    logics->defineLogic("P", LogicClass::of<PlainServiceLogic>("PlainServiceLogic"), LogicStates::STATELESS);
    logics->defineLogicAction("A", "M");
    logics->defineLogicAction("A", "P");
    // Calls the logic factory directly, so no action definition is needed and neither mediators
    // nor the model test take part.
    logics->invokeLogicAction("A", nullptr, nullptr);
    logics->invokeLogicAction("A", nullptr, nullptr);
    ASSERT_EQ(MoneyLogic::services.size(), 2u);
    EXPECT_EQ(MoneyLogic::services[0], serviceFactory->money);
    EXPECT_EQ(MoneyLogic::services[1], serviceFactory->money);
    // One message for each of the two plain instances: a class without a usable service is
    // reported and still handles its action.
    EXPECT_EQ(capture.count("FINE cannot assign correct service factory. factory needed  = IService"), 2u);
}

// Routes all three framework ids to a recording logic and expects it to hear none of them, since
// the logic factory acts on them itself.
TEST_F(LogicFactoryCTest, SystemActionsAreConsumed) {
    ::client::testing::LogCapture capture(LOGGER);
    using interfaces::actions::FrameworkActionsEnum;
    logics->defineLogic("K", LogicClass::of<RecordingLogic>("RecordingLogic"), LogicStates::STATEFULL);
    for (const char* id :
         {FrameworkActionsEnum::ENABLE_EVENT_SERVICES, FrameworkActionsEnum::DISABLE_EVENT_SERVICES,
          FrameworkActionsEnum::SERVER_MESSAGE_HANDLED}) {
        logics->defineLogicAction(id, "K");
    }
    actions->invokeAction(FrameworkActionsEnum::ENABLE_EVENT_SERVICES, nullptr);
    // With the queue on, a second event waits for the first to be marked handled.
    serviceFactory->money->dispatchEvent(std::make_shared<::client::event::BaseEvent>("first"));
    serviceFactory->money->dispatchEvent(std::make_shared<::client::event::BaseEvent>("second"));
    // The first event has been passed on and awaits its handled mark, so just the second is
    // counted as pending.
    EXPECT_EQ(serviceFactory->eventServices->pendingMessagesCount(), 1);
    actions->invokeAction(FrameworkActionsEnum::DISABLE_EVENT_SERVICES, nullptr);
    // The model carries the id of the handled answer. The suffix is removed to find the event
    // class, so "no.such.Event_Response" is looked up as "no.such.Event", and a failed lookup ends
    // in a warning instead of an exception.
    actions->invokeAction(FrameworkActionsEnum::SERVER_MESSAGE_HANDLED,
                          std::make_shared<platform::Text>("no.such.Event_Response"));
    EXPECT_TRUE(RecordingLogic::log.empty());
    EXPECT_TRUE(capture.contains("WARNING Event class with id = no.such.Event_Response cannot be found. e = "
                                 "no service event class named "
                                 "no.such.Event"));
}

TEST_F(LogicFactoryCTest, TeardownStopsListening) {
    logics->defineLogic("K", LogicClass::of<RecordingLogic>("RecordingLogic"), LogicStates::STATEFULL);
    // The route is in place before teardown, so silence afterwards comes from teardown and not
    // from a missing route.
    logics->defineLogicAction("late_Response", "K");
    logics->destroy();
    // Removes whatever destroy itself recorded, leaving the late event as the only possible source
    // of entries.
    RecordingLogic::log.clear();
    serviceFactory->money->dispatchEvent(std::make_shared<::client::event::BaseEvent>("late"));
    EXPECT_TRUE(RecordingLogic::log.empty());
}

// No action was invoked on the actions factory here: the chain begins with the service event. The
// error must still reach the handlers of that factory's guard and must not escape into
// dispatchEvent, which the service calls.
TEST_F(LogicFactoryCTest, AnErrorInTheHandlerOfAServerAnswerIsCaughtWhereTheAnswerArrived) {
    mvc::testing::CaughtErrors caught;
    actions->errorGuard().addHandler(caught.handler());
    logics->defineLogic("T", LogicClass::of<mvc::testing::ThrowingLogic>("ThrowingLogic"),
                        LogicStates::STATEFULL);
    logics->defineLogicAction("primaryGameEndedResponse_Response", "T");
    EXPECT_NO_THROW(serviceFactory->money->dispatchEvent(
        std::make_shared<::client::event::BaseEvent>("primaryGameEndedResponse")));
    // The error is reported under the suffixed id that was dispatched, not under the event type.
    EXPECT_EQ(caught.seen,
              (std::vector<std::string>{"primaryGameEndedResponse_Response: No valid bets found!"}));
}

} // namespace
} // namespace online::mvc::client::logic
