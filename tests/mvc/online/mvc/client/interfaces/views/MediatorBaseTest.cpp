/*
 * Checks that a subclass can keep a time-out in the timer member of MediatorBase and that the
 * timer's life ends with the mediator, not with destroy. A manual scheduler moves time forward, so
 * nothing waits on a real clock.
 */
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

#include "platform/loop/ManualScheduler.h"
#include "platform/loop/TimerEvent.h"

#include <gtest/gtest.h>

namespace online::mvc::client::interfaces::views {
namespace {

// A mediator that keeps its time-out in the base's timer, as the game panel does.
class TimingOutMediator : public MediatorBase {
public:
    TimingOutMediator(platform::loop::Scheduler& scheduler, int& timeOuts) {
        timer = std::make_shared<platform::loop::Timer>(scheduler, 1000, 1);
        // The counter is captured by reference, so it must outlive the mediator.
        timer->addEventListener(platform::loop::TimerEvent::TIMER_COMPLETE,
                                [&timeOuts](const platform::events::EventPtr&) { ++timeOuts; });
    }
    bool hasTimer() const { return timer != nullptr; }
    void startTimeOut() { timer->start(); }
};

class BareMediator : public MediatorBase {
public:
    bool hasTimer() const { return timer != nullptr; }
};

TEST(MediatorBaseTest, ASubclassKeepsItsTimeOutInTheTimerAndItGoesWithTheMediator) {
    // The base leaves the timer empty until a subclass sets one.
    EXPECT_FALSE(BareMediator().hasTimer());

    platform::loop::ManualScheduler scheduler;
    int timeOuts = 0;
    auto mediator = std::make_unique<TimingOutMediator>(scheduler, timeOuts);
    ASSERT_TRUE(mediator->hasTimer());
    mediator->startTimeOut();
    scheduler.advance(1000);
    EXPECT_EQ(timeOuts, 1);

    mediator->startTimeOut();
    mediator->destroy();
    EXPECT_TRUE(mediator->hasTimer()) << "destroy forgets the id and the views factory only";
    // The time-out is pending when the mediator goes; advancing well past its delay must leave the
    // count at 1.
    mediator.reset();
    scheduler.advance(5000);
    EXPECT_EQ(timeOuts, 1);
}

} // namespace
} // namespace online::mvc::client::interfaces::views
