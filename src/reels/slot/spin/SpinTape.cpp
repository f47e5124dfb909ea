/*
 * Tracks how many whole floors a reel has rolled and picks, floor by floor, between the start
 * strip and the target strip. A spin needs start(), then updateStopInfo(), then stop(), because
 * the landing distance is built from the direction and the stop info. Each updateGraphic() turns
 * currentState into a whole distance and a remainder and hands the graphic this object as its
 * source of symbols.
 */
#include "reels/slot/spin/SpinTape.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"
#include "reels/utils/Int32.h"

namespace slot::spin {

namespace {
constexpr double FRAME_RATE_OFF_STAGE = 60;
}

SpinTape::SpinTape(std::shared_ptr<ICloneableReelSymbolMapper> stopSymbolMapper,
                   std::shared_ptr<IReelGraphic> reelGraphic)
    : stopSymbolMapper(std::move(stopSymbolMapper)), reelGraphic(std::move(reelGraphic)) {}

void SpinTape::start() {
    if (stopSymbolMapper) {
        _startMapper = stopSymbolMapper->clone(_startMapper);
    }
    _targeting = false;
    resetTape();
}

void SpinTape::stopAndReset() {
    // With direction and cut line both reset to 0, the comparison in getSymbol() is false at every
    // floor, so the target strip shows unshifted.
    _targeting = true;
    resetTape();
}

void SpinTape::resetTape() {
    currentState.setPosition(0);
    currentState.setVelocity(0);
    _currentDistance = 0;
    _direction = 0;
    _effectiveDistance = 0;
    _cutDistance = 0;
}

void SpinTape::updateStopInfo(std::int32_t direction) {
    _direction = direction;
    if (reelGraphic) {
        reelGraphic->getReelStopInfo(direction, _stopInfo);
    }
}

std::int32_t SpinTape::minAbsDistance() const {
    return _currentDistance * _direction + _stopInfo.cutAbsDistance + _stopInfo.stopAbsDistance;
}

void SpinTape::stop(std::int32_t desiredAbsDistance) {
    // At distance -12 with direction -1, cut 3 and stop 5, the minimum is 12 + 3 + 5 = 20. A wish
    // for 40 lands at -40 and puts the cut at max(15, 38 / 2) = 19; a wish for 10 is raised to 20.
    const std::int32_t landing = std::max(minAbsDistance(), desiredAbsDistance);
    _effectiveDistance = landing * _direction;
    // About half way to the landing point, but never a floor that is in sight now.
    _cutDistance = std::max(_currentDistance * _direction + _stopInfo.cutAbsDistance,
                            (landing + _stopInfo.cutAbsDistance - _stopInfo.stopAbsDistance) / 2);
    _targeting = true;
}

void SpinTape::updateGraphic() {
    const double position = currentState.position();
    // fmod keeps the sign of the position: -2.25 splits into distance -2 and offset -0.25.
    const double offset = std::fmod(position, 1.0);
    const std::int32_t distance = utils::toInt32(position - offset);
    const double velocity = currentState.velocity();
    const double moveDistance = velocity == 0 ? 0 : velocity / frameRate();
    const std::int32_t delta = distance - _currentDistance;
    // Must be stored before the graphic is updated, since getSymbol() counts floors from it.
    _currentDistance = distance;
    if (reelGraphic) {
        reelGraphic->update(*this, offset, moveDistance, delta);
    }
}

double SpinTape::frameRate() const {
    const auto object = reelGraphic ? reelGraphic->displayObject() : nullptr;
    const auto stage = object ? object->stage() : nullptr;
    const double rate = stage ? std::trunc(stage->frameRate()) : FRAME_RATE_OFF_STAGE;
    // A rate that truncates to 0 also falls back, so updateGraphic() never divides by zero.
    return rate > 0 ? rate : FRAME_RATE_OFF_STAGE;
}

std::int32_t SpinTape::getSymbol(std::int32_t floor) const {
    const std::int32_t at = _currentDistance + floor;
    if ((!_targeting || at * _direction < _cutDistance) && _startMapper) {
        return _startMapper->getSymbol(at);
    }
    return stopSymbolMapper ? stopSymbolMapper->getSymbol(at - _effectiveDistance) : 0;
}

} // namespace slot::spin
