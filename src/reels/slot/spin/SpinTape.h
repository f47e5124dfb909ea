#pragma once

#include <cstdint>
#include <memory>

#include "reels/slot/simulation/ParticleState1d.h"
#include "reels/slot/spin/ICloneableReelSymbolMapper.h"
#include "reels/slot/spin/IReelGraphic.h"
#include "reels/slot/spin/ReelStopInfo.h"

namespace slot::spin {

// What one reel shows while it spins: the strip that was visible at the start rolls on up to a
// cut line out of sight, and from there the target strip follows, placed so that the reel
// comes to rest showing its target stop position.
class SpinTape final : public IReelSymbolMapper {
public:
    SpinTape(std::shared_ptr<ICloneableReelSymbolMapper> stopSymbolMapper,
             std::shared_ptr<IReelGraphic> reelGraphic);

    // Copies what is visible now as the start strip and waits for a landing distance.
    void start();
    // Shows the target strip at distance 0, with the landing distance fixed.
    void stopAndReset();
    // Asks the graphic how far a reel moving that way must travel to stop.
    void updateStopInfo(std::int32_t direction);
    // The shortest landing distance that keeps the switch of strips out of sight.
    std::int32_t minAbsDistance() const;
    // Fixes the landing distance: at least minAbsDistance(), in the direction of updateStopInfo.
    void stop(std::int32_t desiredAbsDistance);

    std::int32_t effectiveDistance() const { return _effectiveDistance; }
    std::int32_t direction() const { return _direction; }
    bool targeting() const { return _targeting; }

    // Draws the reel at currentState.
    void updateGraphic();
    std::int32_t getSymbol(std::int32_t floor) const override;

    std::shared_ptr<ICloneableReelSymbolMapper> stopSymbolMapper;
    std::shared_ptr<IReelGraphic> reelGraphic;
    simulation::ParticleState1d currentState;

private:
    void resetTape();
    double frameRate() const;

    std::shared_ptr<ICloneableReelSymbolMapper> _startMapper;
    bool _targeting = true;
    std::int32_t _currentDistance = 0;
    std::int32_t _direction = 0;
    std::int32_t _effectiveDistance = 0;
    std::int32_t _cutDistance = 0;
    ReelStopInfo _stopInfo;
};

} // namespace slot::spin
