#include "games/halvane/HalvaneStrips.h"

#include "games/halvane/view/GameMediator.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "reels/slot/model/ReelGameResult.h"
#include "reels/slot/spin/ISpinPhase.h"
#include "reels/slot/spin/MeasuredReel.h"
#include "reels/slot/spin/RunUpSpinFunctionFactory.h"
#include "reels/slot/spin/SpinController.h"
#include "slotgame/common/view/GameArt.h"

#include <gtest/gtest.h>

namespace halvane::view {
namespace {

using testing::HalvaneStrips;

constexpr std::int32_t ROWS = HalvaneStrips::ROWS;
constexpr double FRAMES_PER_SECOND = 120;
using slot::spin::testing::MeasuredReel;
constexpr double FRAMES_OFF_STAGE = MeasuredReel::FRAMES_OFF_STAGE;

// Five Halvane reels spun with the game view's set on manual time at 120 frames a second, the
// result there at 0.5 s: the last reel's 25 positions in 0.2 s of run-up and 0.9 s of holding
// set the speed of all, and the reels swing into their stops from left to right.
TEST(HalvaneReelMotionTest, AllFiveReelsHoldAtTwoHundredFiftyEleventhsAndStopFromLeftToRight) {
    common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler installed{scheduler};
    scheduler.setFrameRate(FRAMES_PER_SECOND);
    const auto result = std::make_shared<slot::model::ReelGameResult>(std::make_shared<HalvaneStrips>());
    std::vector<std::shared_ptr<MeasuredReel>> reels;
    for (int reel = 0; reel < 5; ++reel) {
        reels.push_back(std::make_shared<MeasuredReel>(GameMediator::symbolSet(), ROWS));
    }
    std::vector<std::vector<double>> stops(5);
    std::vector<double> done;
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
        // A frame after the run-up, while the first reel still holds: downwards.
        const auto holding = static_cast<std::size_t>(0.45 * FRAMES_PER_SECOND);
        ASSERT_GT(reel->moves.size(), holding);
        EXPECT_NEAR(reel->moves[holding] * FRAMES_OFF_STAGE, -250.0 / 11, 1e-6);
    }
    result->pos() = {4, 9, 11, 2, 17};
    controller.setReelPosition(*result);
    controller.stopSpinning();
    scheduler.advance(3000);

    for (std::size_t reel = 0; reel < 5; ++reel) {
        ASSERT_EQ(stops[reel].size(), 1u) << reel;
        if (reel > 0) {
            EXPECT_GT(stops[reel][0], stops[reel - 1][0]) << reel;
        }
    }
    EXPECT_GE(stops[4][0], 1.3 - 0.001) << "the last reel holds 0.9 s after its 0.4 s run-up";
    ASSERT_EQ(done.size(), 1u);
    EXPECT_GE(done[0], stops[4][0] + GameMediator::swingingTime - 0.001) << "all rest after the last swing";
    EXPECT_LT(done[0], stops[4][0] + GameMediator::swingingTime + 1 / FRAMES_PER_SECOND);
}

} // namespace
} // namespace halvane::view
