#include "ArtTestSupport.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "quintel/GameGraphics.h"
#include "quintel/ReelSymbolGraphicSet.h"
#include "slot/model/ReelGameResult.h"
#include "slot/spin/BasicReelGraphic.h"
#include "slot/spin/ISpinPhase.h"
#include "slot/spin/RunUpSpinFunctionFactory.h"
#include "slot/spin/SpinController.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace quintel {
namespace {

constexpr std::int32_t ROWS = 3;
constexpr double FRAMES_PER_SECOND = 120;
// Off the stage a drawing's move is the reel's velocity over 60 frames.
constexpr double FRAMES_OFF_STAGE = 60;

// The spin set of the Quintel view: distances of reels 1 to 3, acceleration, the last reel's
// holding time, the swing and its value.
constexpr std::array<double, 3> SPIN_DISTANCES = {-11, -15, -19};
constexpr double ACCELERATING_TIME = 0.3;
constexpr double HOLDING_TIME = 1;
constexpr double SWINGING_TIME = 0.4;
constexpr double SWING_VALUE = 4;

// The strips of the local game server's Quintel configuration.
class QuintelStrips final : public slot::model::ISlotStaticModel {
public:
    std::int32_t numReels() const override { return 3; }
    std::int32_t numVisibleSymbols() const override { return ROWS; }
    std::int32_t getNumFloors(std::int32_t) const override { return ROWS; }
    std::int32_t numSymbols() const override { return quintellib::Constants::NUM_SYMBOLS; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _lines; }

private:
    std::vector<slot::model::ReelStrip> _strips = {
        {2, 4, 1, 0, 7, 2, 6, 3, 5, 8, 0, 6, 2, 3, 8, 4, 5, 0, 1, 0, 3, 2, 0, 5, 1, 4, 3, 7, 1},
        {3, 6, 2, 4, 2, 1, 0, 6, 2, 5, 4, 7, 3, 0, 1, 7, 0, 2, 4, 1, 8, 3, 8, 5, 0, 5, 3, 0, 1},
        {5, 1, 2, 6, 0, 6, 3, 0, 5, 4, 2, 8, 4, 0, 4, 0, 1, 3, 2, 0, 1, 5, 7, 2, 3, 8, 3, 1, 7}};
    std::vector<std::vector<std::int32_t>> _lines;
};

// The strip graphic of a reel, noting how far each drawing moved it.
class MeasuredReel final : public slot::spin::IReelGraphic {
public:
    explicit MeasuredReel(const std::shared_ptr<slot::spin::ISymbolSet>& symbols) {
        _reel.init(symbols, ROWS);
    }
    void update(const slot::spin::IReelSymbolMapper& mapper, double offset, double moveDistance,
                std::int32_t hint) override {
        moves.push_back(moveDistance);
        _reel.update(mapper, offset, moveDistance, hint);
    }
    void getReelStopInfo(std::int32_t direction, slot::spin::ReelStopInfo& info) const override {
        _reel.getReelStopInfo(direction, info);
    }
    std::shared_ptr<platform::display::DisplayObject> displayObject() const override {
        return _reel.displayObject();
    }
    void setFreezeSymbolVisibility(std::int32_t floor, bool visible) override {
        _reel.setFreezeSymbolVisibility(floor, visible);
    }
    void resetFreezeSymbolVisibility() override { _reel.resetFreezeSymbolVisibility(); }

    std::vector<double> moves;

private:
    slot::spin::BasicReelGraphic _reel;
};

// Three Quintel reels drawn from the symbol set, spun with the game's set on manual time at 120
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
        reels.push_back(std::make_shared<MeasuredReel>(symbols));
    }
    std::vector<std::vector<double>> stops(3);
    std::vector<double> done;
    const auto seconds = [&scheduler] { return scheduler.now() / 1000; };
    slot::spin::SpinController controller(
        std::make_shared<slot::spin::ReelController>(*result),
        std::vector<std::shared_ptr<slot::spin::IReelGraphic>>(reels.begin(), reels.end()),
        slot::spin::RunUpSpinFunctionFactory::createSet(SPIN_DISTANCES, ACCELERATING_TIME, HOLDING_TIME,
                                                        SWINGING_TIME, SWING_VALUE),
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
        EXPECT_NEAR(reel->moves[midHold] * FRAMES_OFF_STAGE, -38 / 2.3, 1e-6);
    }
    result->pos() = {4, 9, 11};
    controller.setReelPosition(*result);
    controller.stopSpinning();
    scheduler.advance(1500);

    const double swings[] = {0.816, 1.058, 1.3};
    for (std::size_t reel = 0; reel < 3; ++reel) {
        ASSERT_EQ(stops[reel].size(), 1u) << reel;
        EXPECT_GE(stops[reel][0], swings[reel] - 0.001) << reel;
        EXPECT_LT(stops[reel][0], swings[reel] + 1 / FRAMES_PER_SECOND) << reel;
    }
    ASSERT_EQ(done.size(), 1u);
    EXPECT_GE(done[0], 1.3 + SWINGING_TIME - 0.001) << "the last reel rests after its swing";
    EXPECT_LT(done[0], 1.3 + SWINGING_TIME + 1 / FRAMES_PER_SECOND);
}

} // namespace
} // namespace quintel
