/*
 * Drives whole spins on manual time, from startSpinning through the result to the last reel at
 * rest. The fixture builds a controller over three recording graphics, whose answers to the stop
 * question decide how far a late stop must run on, and its callbacks note when each phase and the
 * end of the spin are announced. A test advances the scheduler, hands over a result and a stop,
 * then compares the noted times and the symbols last drawn. Times are seconds since the fixture's
 * scheduler began, not since the latest start.
 */
#include "reels/slot/spin/SpinController.h"

#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "reels/slot/model/ReelGameResult.h"
#include "reels/slot/spin/RunUpSpinFunctionFactory.h"
#include "reels/slot/spin/SpinFunctionFactory.h"

namespace slot::spin {
namespace {

constexpr std::int32_t FLOORS = 3;

// Records what the tape asks it to draw and answers the stop question for a window of three
// floors the way the strip graphic does: from the floors its last drawing covered.
class RecordingReelGraphic final : public IReelGraphic {
public:
    void update(const IReelSymbolMapper& mapper, double offset, double moveDistance, std::int32_t) override {
        // A reel between two floors shows parts of four. Offset 0 covers floors 0 to 2, offset 0.4
        // covers 0 to 3, and offset -0.565 covers -1 to 2. The stop answers below use these
        // bounds, so they change with each drawing.
        _firstFloor = offset >= 0 ? 0 : -1;
        _lastFloor = _firstFloor + FLOORS - (offset == 0 ? 1 : 0);
        lastOffset = offset;
        lastMove = moveDistance;
        shown.clear();
        for (std::int32_t floor = 0; floor < FLOORS; ++floor) {
            shown.push_back(mapper.getSymbol(floor));
        }
        ++drawings;
    }
    void getReelStopInfo(std::int32_t direction, ReelStopInfo& info) const override {
        // For a reel moving in the negative direction the cut distance is 1 at offset 0 and 2 at a
        // negative offset; in the other direction it is 3 at offset 0 and 4 in between. The stop
        // distance depends on the direction alone.
        if (direction < 0) {
            info.cutAbsDistance = 1 - _firstFloor;
            info.stopAbsDistance = FLOORS - 1;
        } else {
            info.cutAbsDistance = _lastFloor + 1;
            info.stopAbsDistance = 0;
        }
    }
    std::shared_ptr<platform::display::DisplayObject> displayObject() const override { return _object; }
    void setFreezeSymbolVisibility(std::int32_t, bool) override {}
    void resetFreezeSymbolVisibility() override {}

    std::vector<std::int32_t> shown;
    double lastOffset = 0;
    double lastMove = 0;
    int drawings = 0;

private:
    std::int32_t _firstFloor = 0;
    std::int32_t _lastFloor = 0;
    std::shared_ptr<platform::display::Sprite> _object = std::make_shared<platform::display::Sprite>();
};

class StripModel final : public model::ISlotStaticModel {
public:
    explicit StripModel(std::vector<model::ReelStrip> strips) : _strips(std::move(strips)) {}
    std::int32_t numReels() const override { return static_cast<std::int32_t>(_strips.size()); }
    std::int32_t numVisibleSymbols() const override { return FLOORS; }
    std::int32_t getNumFloors(std::int32_t) const override { return FLOORS; }
    std::int32_t numSymbols() const override { return 10; }
    const std::vector<model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    std::vector<model::ReelStrip> _strips;
    std::vector<std::vector<std::int32_t>> _lines;
};

struct PhaseEvent {
    std::int32_t reel;
    std::string phase;
    double seconds;
};

// Three reels of the run-up set (distances −11, −15, −19) on manual time at 1000 frames a
// second, so that every announcement is timed to the millisecond.
struct SpinFixture : ::testing::Test {
    platform::loop::ManualScheduler scheduler;
    // Declared after the scheduler it refers to, so it is destroyed first, and before the
    // controller, which is created in SetUp with this scheduler already installed.
    platform::loop::CurrentScheduler installed{scheduler};
    // The tens digit of a symbol names its reel and the units digit its stop, except for the 30
    // that ends the third strip. The strips have 10, 7 and 11 symbols, so a wrap taken from
    // another reel's length would show wrong symbols.
    std::shared_ptr<model::ReelGameResult> result =
        std::make_shared<model::ReelGameResult>(std::make_shared<StripModel>(
            std::vector<model::ReelStrip>{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                          {10, 11, 12, 13, 14, 15, 16},
                                          {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}}));
    std::vector<std::shared_ptr<RecordingReelGraphic>> graphics = {std::make_shared<RecordingReelGraphic>(),
                                                                   std::make_shared<RecordingReelGraphic>(),
                                                                   std::make_shared<RecordingReelGraphic>()};
    std::vector<PhaseEvent> events;
    std::vector<double> done;
    std::unique_ptr<SpinController> controller;

    void SetUp() override {
        scheduler.setFrameRate(1000);
        const std::array<double, 3> distances = {-11, -15, -19};
        controller = std::make_unique<SpinController>(
            std::make_shared<ReelController>(*result),
            std::vector<std::shared_ptr<IReelGraphic>>(graphics.begin(), graphics.end()),
            RunUpSpinFunctionFactory::createSet(distances, 0.3, 1, 0.4, 4),
            [this] { done.push_back(seconds()); },
            [this](std::int32_t reel, const ISpinPhase& phase) {
                events.push_back({reel, std::string(phase.description()), seconds()});
            });
    }
    // The controller goes while the scheduler, the result and the lists its callbacks write to
    // still exist.
    void TearDown() override { controller.reset(); }

    double seconds() const { return scheduler.now() / 1000; }
    void runUntil(double secondsFromNow) { scheduler.advance(secondsFromNow * 1000); }

    void stopOn(std::vector<std::int32_t> stops) {
        // The target is handed over before the stop, so that the stop already finds the new
        // positions.
        result->pos() = std::move(stops);
        controller->setReelPosition(*result);
        controller->stopSpinning();
    }

    // The reel number is dropped and the order of announcement kept. Comparing by index therefore
    // works only where the reels reach the phase in their own order or at the same time.
    std::vector<double> timesOf(const std::string& phase) const {
        std::vector<double> times;
        for (const PhaseEvent& e : events) {
            if (e.phase == phase) {
                times.push_back(e.seconds);
            }
        }
        return times;
    }

    // Announced in the frame whose end first passes the instant.
    static void expectAnnouncedAt(const std::vector<double>& actual, const std::vector<double>& instants,
                                  const char* what) {
        ASSERT_EQ(actual.size(), instants.size()) << what;
        for (std::size_t i = 0; i < instants.size(); ++i) {
            EXPECT_GE(actual[i], instants[i] - 1e-9) << what << " reel " << i;
            // A frame lasts 1 ms, so the instant 0.8157895 is announced at 0.816. The extra 0.0001
            // s here and the 1e-9 below the instant absorb rounding.
            EXPECT_LT(actual[i], instants[i] + 0.0011) << what << " reel " << i;
        }
    }
};

TEST_F(SpinFixture, AResultInTimeLandsEveryReelAtItsDefaultDistance) {
    controller->startSpinning();
    EXPECT_EQ(timesOf("ACCELERATING"), (std::vector<double>{0, 0, 0}))
        << "the first phases, before any frame";
    runUntil(0.5);
    stopOn({4, 5, 6});
    runUntil(2);

    expectAnnouncedAt(timesOf("HOLDING"), {0.3, 0.3, 0.3}, "HOLDING");
    // The stop came at 0.5 s, while every reel was holding with enough way left, so each one keeps
    // its planned duration. RESTING follows 0.4 s later, the length of the swing.
    expectAnnouncedAt(timesOf("STOPPING"), {0.8157895, 1.0578947, 1.3}, "STOPPING");
    expectAnnouncedAt(timesOf("RESTING"), {1.2157895, 1.4578947, 1.7}, "RESTING");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], timesOf("RESTING").back()) << "done in the frame of the last rest";
    EXPECT_FALSE(controller->isSpinning());

    // Each reel shows its target stop from the top floor.
    EXPECT_EQ(graphics[0]->shown, (std::vector<std::int32_t>{4, 5, 6}));
    // Stop 5 on the strip of seven symbols runs over its end: 15, 16, then 10 again.
    EXPECT_EQ(graphics[1]->shown, (std::vector<std::int32_t>{15, 16, 10}));
    EXPECT_EQ(graphics[2]->shown, (std::vector<std::int32_t>{26, 27, 28}));
    for (const auto& graphic : graphics) {
        // The last drawing must lie exactly on the floor and report no movement, so no tolerance
        // is allowed.
        EXPECT_EQ(graphic->lastOffset, 0);
        EXPECT_EQ(graphic->lastMove, 0);
    }
}

TEST_F(SpinFixture, ALateResultDelaysEveryReelByTheSameWholeFloors) {
    controller->startSpinning();
    runUntil(2.0);
    for (const auto& graphic : graphics) {
        EXPECT_NEAR(graphic->lastOffset, -0.565, 5e-4) << "drawn at −30.565 floors";
    }
    stopOn({1, 2, 3});
    runUntil(3);

    // All three holding phases grow by the same 1.3921 s, which is 23 floors at 16.5217 floors a
    // second: 0.8158 + 1.3921 = 2.2079. The longest extension needed is applied to every reel,
    // which keeps them 4 floors apart.
    expectAnnouncedAt(timesOf("STOPPING"), {2.2078947, 2.45, 2.6921053}, "STOPPING");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(graphics[0]->shown, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(graphics[1]->shown, (std::vector<std::int32_t>{12, 13, 14}));
    EXPECT_EQ(graphics[2]->shown, (std::vector<std::int32_t>{23, 24, 25}));
}

TEST_F(SpinFixture, TheRequiredExtensionsOfTheWorkedLateStop) {
    controller->startSpinning();
    runUntil(2.0);
    const std::vector<std::shared_ptr<ISpinAnimation>>& reels = controller->spinAnimations();
    // After 30 whole floors the graphic answers a cut of 2 and a stop of 2, which agrees with a
    // landing at floor 34. The reels lack 34 - 11 = 23, 34 - 15 = 19 and 34 - 19 = 15 floors, each
    // divided by 16.5217.
    const double expected[] = {1.3921053, 1.15, 0.9078947};
    for (std::size_t reel = 0; reel < reels.size(); ++reel) {
        EXPECT_NEAR(reels[reel]->getRequiredExtendedHoldingTime(), expected[reel], 5e-8) << reel;
    }
}

TEST_F(SpinFixture, StopsBeforeTheHoldingPhaseAreTakenWhenItIsEntered) {
    controller->startSpinning();
    runUntil(0.1);
    // At 0.1 s the reels are still accelerating. The stop has to be remembered until 0.3 s, and it
    // then causes no extension.
    stopOn({0, 0, 0});
    runUntil(2);
    expectAnnouncedAt(timesOf("STOPPING"), {0.8157895, 1.0578947, 1.3}, "STOPPING");
}

TEST_F(SpinFixture, StopsThatDoNothing) {
    controller->stopSpinning();
    EXPECT_FALSE(controller->isSpinning());
    controller->startSpinning();
    runUntil(0.5);
    stopOn({4, 5, 6});
    controller->stopSpinning();
    runUntil(2);
    expectAnnouncedAt(timesOf("STOPPING"), {0.8157895, 1.0578947, 1.3}, "a second stop changes nothing");
    // The spin is already over here, so this stop must not report its end a second time.
    controller->stopSpinning();
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(SpinFixture, CancelPutsEveryReelOnItsTargetAndEndsOnce) {
    controller->cancelSpinning();
    EXPECT_TRUE(done.empty()) << "nothing to cancel";
    controller->startSpinning();
    runUntil(0.4);
    result->pos() = {7, 0, 1};
    controller->setReelPosition(*result);
    const std::size_t announced = events.size();
    // The reels jump to the new target within this call, without a frame in between: stop 7 shows
    // 7, 8 and 9 at once. The end is reported, but RESTING is not announced.
    controller->cancelSpinning();
    EXPECT_EQ(done.size(), 1u);
    EXPECT_EQ(events.size(), announced) << "no phase callback";
    EXPECT_EQ(graphics[0]->shown, (std::vector<std::int32_t>{7, 8, 9}));
    runUntil(1);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(SpinFixture, RestartingWhileSpinningKeepsTheClockAndCountsAgain) {
    controller->startSpinning();
    runUntil(0.5);
    controller->startSpinning();
    EXPECT_EQ(timesOf("ACCELERATING").size(), 6u);
    // The stop arrives at 1.0 s on the scheduler, 0.5 s into the second run. Its first reel stops
    // at 0.5 + 0.8158 = 1.3158 s, and the abandoned first run adds neither a STOPPING nor an end
    // of its own.
    runUntil(0.5);
    stopOn({1, 1, 1});
    runUntil(2);
    ASSERT_EQ(done.size(), 1u);
    expectAnnouncedAt(timesOf("STOPPING"), {1.3157895, 1.5578947, 1.8}, "timed from the restart");
}

TEST(SpinFunctionWithoutHoldingTest, ShowsItsTargetThroughoutAndEndsOnItsOwn) {
    platform::loop::ManualScheduler scheduler;
    const platform::loop::CurrentScheduler installed(scheduler);
    const auto result = std::make_shared<model::ReelGameResult>(
        std::make_shared<StripModel>(std::vector<model::ReelStrip>{{5, 6, 7, 8}}));
    // The target is set before the spin because no result is handed over later; stop 1 shows 6, 7
    // and 8 from the first drawings on.
    result->pos()[0] = 1;
    const auto graphic = std::make_shared<RecordingReelGraphic>();
    int done = 0;
    const auto swingOnly = SpinFunctionFactory::createSingle(
        *SpinParameters::make({{"swing", SpinParameters::make({{"duration", 0.2}, {"frequency", 2.0}})}}));
    SpinController controller(std::make_shared<ReelController>(*result), {graphic},
                              std::vector<SpinFunctionPtr>{swingOnly}, [&done] { ++done; });
    controller.startSpinning();
    // With no holding phase there is nothing to prolong.
    EXPECT_EQ(controller.spinAnimations()[0]->getRequiredExtendedHoldingTime(), 0);
    scheduler.advance(100);
    EXPECT_EQ(graphic->shown, (std::vector<std::int32_t>{6, 7, 8}));
    EXPECT_NEAR(graphic->lastMove, 0, 1e-12) << "a swing from rest does not move";
    // This reaches 300 ms, past the 0.2 s swing, and the spin has ended although stopSpinning was
    // never called.
    scheduler.advance(200);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace slot::spin
