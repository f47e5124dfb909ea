/*
 * Drives events from a service through the event services and records what listeners saw, in
 * order. An event raised on the service is first announced to listeners on the event services,
 * wrapped in a response action event, and then delivered to the service's own listeners. The
 * fixture writes both kinds of delivery into one list, so comparing that list checks order,
 * restore marks and counters at once. Later tests switch on the queue, where an event waits until
 * the one before it is reported done. The last test covers a service that has no factory.
 */
#include "foundation/client/event/EventServices.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/ServiceFactoryDouble.h"
#include "foundation/client/interfaces/event/ResponseActionEvent.h"
#include "foundation/client/interfaces/restore/RestoreStatusEvent.h"
#include "foundation/client/service/BaseService.h"
#include "foundation/client/settings/VariableHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using client::event::BaseEvent;
using client::interfaces::event::ResponseActionEvent;
using client::interfaces::restore::RestoreStatusEvent;
using client::testing::LogCapture;
using client::testing::ServiceFactoryDouble;
using platform::events::EventPtr;

namespace {

class ServiceDouble : public client::service::BaseService {
public:
    using BaseService::BaseService;
};

// One delivery as a listener saw it.
struct Seen {
    // Names the listener that made the record: "notification" for the wrapped announcement,
    // "eventServices" for the end of a replay, "service" for the final delivery.
    std::string who;
    std::string type;
    bool restoreMode;
    int counter;
    bool operator==(const Seen&) const = default;
};

class EventServicesTest : public ::testing::Test {
protected:
    // The restore setting lives in a process-wide instance, so it is reset before and after each
    // test; otherwise a test that leaves it on would change the marks seen by the next one.
    void SetUp() override {
        client::settings::VariableHolder::getInstance().RestoreMode(false);
        events = std::static_pointer_cast<client::event::EventServices>(factory->getEventServices());
        // The listener receives a wrapper, so the type, mark and counter are read from the source
        // event inside it. They are copied at the moment of delivery, which shows whether the
        // event was marked before its announcement.
        events->addEventListener(
            ResponseActionEvent::RESPONSE_ACTION_EVENT_RECEIVED, [this](const EventPtr& e) {
                const auto& source = std::static_pointer_cast<ResponseActionEvent>(e)->SourceEvent();
                seen.push_back(
                    {"notification", source->Type(), source->RestoreMode(), source->RestoreMsgCounter()});
            });
        // The false and 0 are fixed values and not read from the event, so a record from this
        // listener proves only that the announcement came and when.
        events->addEventListener(RestoreStatusEvent::RESTORE_MSG_HANDLED, [this](const EventPtr& e) {
            seen.push_back({"eventServices", e->type(), false, 0});
        });
        // Only these three types leave a "service" record. A test that raises another type has to
        // add its own listener, as the one with the plain event does.
        for (const char* type : {"answer", "second", "RestoreDone"}) {
            service->addEventListener(type, [this](const EventPtr& e) {
                const auto event = std::static_pointer_cast<BaseEvent>(e);
                seen.push_back({"service", event->Type(), event->RestoreMode(), event->RestoreMsgCounter()});
            });
        }
    }
    void TearDown() override { client::settings::VariableHolder::getInstance().RestoreMode(false); }

    // A new event is made for each call, so a mark or counter set during one delivery cannot leak
    // into the next.
    bool raise(const std::string& type) { return service->dispatchEvent(std::make_shared<BaseEvent>(type)); }

    // Members are initialised in order of declaration: the factory has to come before the service,
    // whose initialiser passes it on. The event services are filled in by SetUp.
    std::shared_ptr<ServiceFactoryDouble> factory = std::make_shared<ServiceFactoryDouble>();
    std::shared_ptr<client::event::EventServices> events;
    std::shared_ptr<ServiceDouble> service = std::make_shared<ServiceDouble>(factory);
    std::vector<Seen> seen;
};

} // namespace

TEST_F(EventServicesTest, NotificationRunsBeforeTheServiceListenersAndBothBeforeDispatchReturns) {
    EXPECT_TRUE(raise("answer"));
    EXPECT_EQ(seen,
              (std::vector<Seen>{{"notification", "answer", false, 0}, {"service", "answer", false, 0}}));
}

// The event here is the platform's base type and not a BaseEvent. It is handed to the service's
// listeners without the wrapper, and dispatchEvent returns false although one listener heard it.
TEST_F(EventServicesTest, APlainEventGoesStraightToTheServiceWithoutNotification) {
    int heard = 0;
    service->addEventListener("plain", [&](const EventPtr&) { ++heard; });
    EXPECT_FALSE(service->dispatchEvent(std::make_shared<platform::events::Event>("plain")));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(seen.empty());
}

// The inner raise runs while the announcement of "answer" is still going on, so "second" gets its
// announcement and its service delivery before the service hears "answer". The fixture's listener
// was added first, which is why "answer" heads the list.
TEST_F(EventServicesTest, AnEventRaisedInsideADeliveryIsDeliveredAtOnceDepthFirst) {
    events->addEventListener(ResponseActionEvent::RESPONSE_ACTION_EVENT_RECEIVED, [this](const EventPtr& e) {
        if (std::static_pointer_cast<ResponseActionEvent>(e)->SourceEvent()->Type() == "answer") {
            raise("second");
        }
    });
    raise("answer");
    EXPECT_EQ(seen, (std::vector<Seen>{{"notification", "answer", false, 0},
                                       {"notification", "second", false, 0},
                                       {"service", "second", false, 0},
                                       {"service", "answer", false, 0}}));
}

// With a count of 2 the first event carries mark and counter 2, and after one decrease the next
// carries 1. The second decrease brings the count to 0 but announces nothing by itself. The
// following raise does: the end of the replay is announced first, then "RestoreDone" is delivered
// unmarked with counter 0, and later events stay unmarked too.
TEST_F(EventServicesTest, RestoreCountersCountDownAndTheEndIsAnnouncedBeforeTheNextEvent) {
    client::settings::VariableHolder::getInstance().RestoreMode(true);
    events->RestoreCount(2);
    raise("answer");
    events->decreaseRestoreMessagesCount();
    raise("answer");
    events->decreaseRestoreMessagesCount();
    raise("RestoreDone");
    raise("answer");
    EXPECT_EQ(seen, (std::vector<Seen>{{"notification", "answer", true, 2},
                                       {"service", "answer", true, 2},
                                       {"notification", "answer", true, 1},
                                       {"service", "answer", true, 1},
                                       {"notification", "RestoreMessagesHandled", false, 0},
                                       {"eventServices", "RestoreMessagesHandled", false, 0},
                                       {"notification", "RestoreDone", false, 0},
                                       {"service", "RestoreDone", false, 0},
                                       {"notification", "answer", false, 0},
                                       {"service", "answer", false, 0}}));
}

// A replay of no messages has no decrease to end it, so the next raise must announce the end
// itself. The second round repeats the same steps to show that a finished replay leaves nothing
// behind that would suppress or double the announcement.
TEST_F(EventServicesTest, RestoreCountZeroCompletesAtTheVeryNextEventAndASecondReplayRunsAlike) {
    client::settings::VariableHolder::getInstance().RestoreMode(true);
    for (int replay = 0; replay < 2; ++replay) {
        seen.clear();
        events->RestoreCount(0);
        raise("answer");
        EXPECT_EQ(seen, (std::vector<Seen>{{"notification", "RestoreMessagesHandled", false, 0},
                                           {"eventServices", "RestoreMessagesHandled", false, 0},
                                           {"notification", "answer", false, 0},
                                           {"service", "answer", false, 0}}))
            << replay;
    }
}

// The setting alone marks nothing: RestoreCount was not called, so no replay is running. Both are
// needed for an event to carry the restore mode.
TEST_F(EventServicesTest, WithoutAReplayEventsCarryNoRestoreModeWhateverTheSetting) {
    client::settings::VariableHolder::getInstance().RestoreMode(true);
    raise("answer");
    EXPECT_EQ(seen.back(), (Seen{"service", "answer", false, 0}));
}

// One decrease more than the count of 1 steps past the point where the end is announced. The next
// event therefore comes without a "RestoreMessagesHandled" record ahead of it, and without mark or
// counter.
TEST_F(EventServicesTest, MoreDecreasesThanAnnouncedKeepTheReplayRunningUnmarked) {
    client::settings::VariableHolder::getInstance().RestoreMode(true);
    events->RestoreCount(1);
    events->decreaseRestoreMessagesCount();
    events->decreaseRestoreMessagesCount();
    raise("answer");
    EXPECT_EQ(seen,
              (std::vector<Seen>{{"notification", "answer", false, 0}, {"service", "answer", false, 0}}));
}

TEST_F(EventServicesTest, QueuedEventsGoOneAtATimeReleasedByAnyEventDone) {
    events->enableQueue();
    raise("answer");
    raise("second");
    // Two records are the announcement and the service delivery of "answer" alone. "second" has
    // not even been announced, so queueing holds back the whole delivery and not just its last
    // step.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(events->pendingMessagesCount(), 1);
    // Outside strict mode the type of the finished event is not compared, so an unrelated type
    // releases the next one as well.
    events->handleEventDone(std::make_shared<platform::events::Event>("anything"));
    EXPECT_EQ(events->pendingMessagesCount(), 0);
    EXPECT_EQ(seen.back(), (Seen{"service", "second", false, 0}));
}

TEST_F(EventServicesTest, StrictModeRefusesAnotherTypeAndAcceptsTheCurrentOne) {
    events->enableQueue();
    events->enableStrictMode();
    raise("answer");
    raise("second");
    // The capture must exist before the refused call, or the message would be missed.
    LogCapture log("net.Lumora.online.client.event.EventServices");
    // "answer" is the event in progress and "second" is still waiting, so this report is refused
    // and the pending count stays at 1. Only the matching type lets the queue move on.
    events->handleEventDone(std::make_shared<BaseEvent>("second"));
    EXPECT_TRUE(log.contains("SEVERE Currently executing answer, so you cannot mark second as done!!!"));
    EXPECT_EQ(events->pendingMessagesCount(), 1);
    events->handleEventDone(std::make_shared<BaseEvent>("answer"));
    EXPECT_EQ(events->pendingMessagesCount(), 0);
    EXPECT_EQ(seen.back(), (Seen{"service", "second", false, 0}));
}

TEST_F(EventServicesTest, DirectDispatchTypesBypassTheQueueAndTheirDoneChangesNothing) {
    events->enableQueue();
    events->addToDirectDispatchList("second");
    // Adding a type twice keeps one entry, so the single removal at the end empties the list.
    events->addToDirectDispatchList("second");
    EXPECT_EQ(events->DirectDispatchListCount(), 1);
    raise("answer");
    raise("second");
    EXPECT_EQ(seen.back(), (Seen{"service", "second", false, 0}));
    raise("answer");
    // The first "answer" is still in progress and the second one waits. "second" never took a
    // place in the queue, so reporting it done must not release the waiting event, even without
    // strict mode.
    events->handleEventDone(std::make_shared<BaseEvent>("second"));
    EXPECT_EQ(events->pendingMessagesCount(), 1);
    events->removeFromDirectDispatchList("second");
    EXPECT_EQ(events->DirectDispatchListCount(), 0);
}

// Turning the queue off neither flushes nor drops what waits: "second" stays pending while
// "RestoreDone" overtakes it. A done report still releases it afterwards, so code that disables
// the queue has to go on reporting finished events.
TEST_F(EventServicesTest, SwitchingTheQueueOffDeliversNewEventsAtOnceAndKeepsTheWaitingOnes) {
    events->enableQueue();
    raise("answer");
    raise("second");
    events->disableQueue();
    raise("RestoreDone");
    EXPECT_EQ(seen.back(), (Seen{"service", "RestoreDone", false, 0}));
    EXPECT_EQ(events->pendingMessagesCount(), 1);
    events->handleEventDone(std::make_shared<BaseEvent>("answer"));
    EXPECT_EQ(seen.back(), (Seen{"service", "second", false, 0}));
}

// A done report with nothing in progress must not be remembered either; the later raise is
// delivered as usual, with its two records.
TEST_F(EventServicesTest, EventDoneWithTheQueueOffAndEmptyHasNoEffect) {
    events->handleEventDone(std::make_shared<BaseEvent>("answer"));
    EXPECT_TRUE(seen.empty());
    raise("answer");
    EXPECT_EQ(seen.size(), 2u);
}

// Without a factory there are no event services to route through. The service falls back to its
// own listeners, logs one warning and returns false, so false here does not mean that nobody heard
// the event.
TEST(BaseServiceTest, WithoutItsFactoryAServiceEventStillReachesTheServiceListeners) {
    auto service = std::make_shared<ServiceDouble>(nullptr);
    int heard = 0;
    service->addEventListener("answer", [&](const EventPtr&) { ++heard; });
    LogCapture log("net.Lumora.online.client.service.BaseService");
    EXPECT_FALSE(service->dispatchEvent(std::make_shared<BaseEvent>("answer")));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.atLevel("WARNING").size(), 1u);
}
