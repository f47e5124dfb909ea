/*
 * Measures a full spin on a manual clock, so the times depend on scheduled frames and not on the
 * machine. The spin starts, runs for 0.5 s, receives its result and the stop request, then runs
 * for another 1.5 s. Meanwhile the measured reels record their movement and the controller's
 * callbacks record when each reel begins to stop and when the spin is done; the checks compare
 * these with the expected speed and times.
 */
#include "games/quintel/ArtTestSupport.h"
#include "games/quintel/QuintelStrips.h"

#include "games/quintel/GameGraphics.h"
#include "games/quintel/GameMediator.h"
#include "games/quintel/ReelSymbolGraphicSet.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "reels/slot/model/ReelGameResult.h"
#include "reels/slot/spin/ISpinPhase.h"
#include "reels/slot/spin/MeasuredReel.h"
#include "reels/slot/spin/RunUpSpinFunctionFactory.h"
#include "reels/slot/spin/SpinController.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace quintel {
namespace {

using testing::QuintelStrips;

constexpr std::int32_t ROWS = QuintelStrips::ROWS;
constexpr double FRAMES_PER_SECOND = 120;
using slot::spin::testing::MeasuredReel;
constexpr double FRAMES_OFF_STAGE = MeasuredReel::FRAMES_OFF_STAGE;

// Three Quintel reels drawn from the symbol set, spun with the game view's set on manual time at 120
// frames a second, the result there at 0.5 s; every instant is announced within a frame of it.
TEST(QuintelReelMotionTest, AllReelsHoldAtOneSpeedAndStopFromLeftToRight) {
    testing::useShippedArt();
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler installed{scheduler};
    scheduler.setFrameRate(FRAMES_PER_SECOND);
    const auto result = std::make_shared<slot::model::ReelGameResult>(std::make_shared<QuintelStrips>());
    const auto symbols = std::make_shared<ReelSymbolGraphicSet>(GameGraphics::backgroundNormal());
    std::vector<std::shared_ptr<MeasuredReel>> reels;
    for (int reel = 0; reel < 3; ++reel) {
        reels.push_back(std::make_shared<MeasuredReel>(symbols, ROWS));
    }
    // A list per reel, so that a stopping phase announced twice shows up as a second entry. Both
    // records are declared before the controller, whose callbacks hold references to them, and so
    // outlive it.
    std::vector<std::vector<double>> stops(3);
    std::vector<double> done;
    // The scheduler counts in milliseconds.
    const auto seconds = [&scheduler] { return scheduler.now() / 1000; };
    slot::spin::SpinController controller(
        std::make_shared<slot::spin::ReelController>(*result),
        std::vector<std::shared_ptr<slot::spin::IReelGraphic>>(reels.begin(), reels.end()),
        slot::spin::RunUpSpinFunctionFactory::createSet(
            GameMediator::spinDistances, GameMediator::acceleratingTime, GameMediator::holdingTime,
            GameMediator::swingingTime, GameMediator::swingValue),
        [&] { done.push_back(seconds()); },
        [&](std::int32_t reel, const slot::spin::ISpinPhase& phase) {
            if (std::string(phase.description()) == "STOPPING") {
                stops[static_cast<std::size_t>(reel)].push_back(seconds());
            }
        });

    controller.startSpinning();
    scheduler.advance(500);
    for (const auto& reel : reels) {
        // A frame in the middle of the holding: 38 / 2.3 symbol heights a second, downwards.
        const auto midHold = static_cast<std::size_t>(0.4 * FRAMES_PER_SECOND);
        ASSERT_GT(reel->moves.size(), midHold);
        // A move is the distance covered in one frame, so multiplying by the frame rate gives
        // symbols per second: about -16.52, where the minus sign means downwards.
        EXPECT_NEAR(reel->moves[midHold] * FRAMES_OFF_STAGE, -38 / 2.3, 1e-6);
    }
    // The positions go into the result first and are passed on before the stop is requested, so
    // the reels have a target to stop at.
    result->pos() = {4, 9, 11};
    controller.setReelPosition(*result);
    controller.stopSpinning();
    scheduler.advance(1500);

    // Seconds from the start of the spin, 0.242 apart from left to right. A frame can only notice
    // an instant at or after it, so the accepted range runs up to one frame late: for the first
    // reel, from 0.815 to about 0.824. The 0.001 allows for rounding.
    const double swings[] = {0.816, 1.058, 1.3};
    for (std::size_t reel = 0; reel < 3; ++reel) {
        ASSERT_EQ(stops[reel].size(), 1u) << reel;
        EXPECT_GE(stops[reel][0], swings[reel] - 0.001) << reel;
        EXPECT_LT(stops[reel][0], swings[reel] + 1 / FRAMES_PER_SECOND) << reel;
    }
    ASSERT_EQ(done.size(), 1u);
    EXPECT_GE(done[0], 1.3 + GameMediator::swingingTime - 0.001) << "the last reel rests after its swing";
    EXPECT_LT(done[0], 1.3 + GameMediator::swingingTime + 1 / FRAMES_PER_SECOND);
}

} // namespace
} // namespace quintel
