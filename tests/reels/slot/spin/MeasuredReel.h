#pragma once

#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/IReelGraphic.h"

#include <memory>
#include <vector>

namespace slot::spin::testing {

// A reel's strip graphic that notes how far each drawing moved it, for the tests of a game's
// reel motion. Off the stage a drawing's move is the reel's velocity over 60 frames.
class MeasuredReel final : public IReelGraphic {
public:
    static constexpr double FRAMES_OFF_STAGE = 60;

    MeasuredReel(const std::shared_ptr<ISymbolSet>& symbols, std::int32_t rows) { _reel.init(symbols, rows); }
    void update(const IReelSymbolMapper& mapper, double offset, double moveDistance,
                std::int32_t hint) override {
        moves.push_back(moveDistance);
        _reel.update(mapper, offset, moveDistance, hint);
    }
    void getReelStopInfo(std::int32_t direction, ReelStopInfo& info) const override {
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
    BasicReelGraphic _reel;
};

} // namespace slot::spin::testing
