/*
 * Steps a reel through a list of phases, using a clock that restarts at zero with each phase. A
 * call of execute crosses at most one phase end and returns the surplus time and the callback, so
 * the caller must call it again with what is left. Asking for a stop fixes the landing distance on
 * the tape and, from it, the time at which holding ends. Drawing is separate: updateGraphic turns
 * the current phase and time into a position on the tape.
 */
#include "reels/slot/spin/SpinAnimation.h"

#include <cmath>
#include <limits>

#include "reels/slot/spin/StopPhase.h"
#include "reels/utils/Int32.h"
#include "reels/utils/MathExt.h"

namespace slot::spin {

namespace {

// The one resting phase of every reel: a reel is at rest exactly when it is in this one.
const SpinPhasePtr& sharedStopPhase() {
    static const SpinPhasePtr phase = std::make_shared<StopPhase>();
    return phase;
}

} // namespace

SpinAnimation::SpinAnimation(SpinFunctionPtr spinFunction,
                             std::shared_ptr<ICloneableReelSymbolMapper> stopSymbolMapper,
                             std::shared_ptr<IReelGraphic> reelGraphic)
    : _spinFunction(std::move(spinFunction)), _tape(std::move(stopSymbolMapper), std::move(reelGraphic)),
      _phase(sharedStopPhase()), _endTime(sharedStopPhase()->duration()) {}

void SpinAnimation::execute(double diffTime, simulation::ExecutionResult& result) {
    if (stopped()) {
        result.leftTime = 0;
        result.callback = nullptr;
        return;
    }
    _currentTime += diffTime;
    // A step that ends exactly at the end time stays in the phase; the next one moves on.
    if (_currentTime > _endTime) {
        result.leftTime = _currentTime - _endTime;
        result.callback = _callback;
        _currentTime = 0;
        // The new phase is in place before the caller can run the returned callback, so the
        // callback sees it through spinPhase.
        enterPhase(_phaseIndex + 1);
    } else {
        result.leftTime = 0;
        result.callback = nullptr;
    }
}

const std::shared_ptr<ICloneableReelSymbolMapper>& SpinAnimation::reelSymbolMapper() const {
    return _tape.stopSymbolMapper;
}

void SpinAnimation::setReelSymbolMapper(std::shared_ptr<ICloneableReelSymbolMapper> mapper) {
    _tape.stopSymbolMapper = std::move(mapper);
}

const std::shared_ptr<IReelGraphic>& SpinAnimation::reelGraphic() const {
    return _tape.reelGraphic;
}

void SpinAnimation::setReelGraphic(std::shared_ptr<IReelGraphic> graphic) {
    _tape.reelGraphic = std::move(graphic);
}

bool SpinAnimation::stopped() const {
    return _phase == sharedStopPhase();
}

void SpinAnimation::reset() {
    _tape.stopAndReset();
    // The phase index is left as it is, so stopped() and not the index tells that the reel rests.
    _phase = sharedStopPhase();
    _endTime = _phase->duration();
    _currentTime = 0;
}

void SpinAnimation::startSpinning() {
    if (holdingIndex() >= 0) {
        _tape.start();
    } else {
        _tape.stopAndReset();
    }
    _currentTime = 0;
    enterPhase(0);
    _callback();
}

double SpinAnimation::getRequiredExtendedHoldingTime() {
    if (_tape.targeting()) {
        return 0;
    }
    const double distance = _spinFunction->defaultDistance();
    const double velocity = _spinFunction->holdingVelocity();
    const double holdingStart = _spinFunction->holdingStartDistance();
    _tape.updateStopInfo(utils::MathExt::sign(distance));
    const std::int32_t minimum = _tape.minAbsDistance();
    if (minimum > distance * _tape.direction()) {
        // With default distance 30, minimum 40, a hold from 10 at speed 20 and holding time 1,
        // this gives (40 - 10) / 20 - 1 = 0.5.
        return (minimum * _tape.direction() - holdingStart) / velocity - holdingDuration();
    }
    return 0;
}

void SpinAnimation::stopSpinning(double desiredExtendedHoldingTime) {
    if (_tape.targeting()) {
        return;
    }
    const std::int32_t distance = _spinFunction->defaultDistance();
    const double velocity = _spinFunction->holdingVelocity();
    const double holdingStart = _spinFunction->holdingStartDistance();
    // Whole floors, rounded away from zero, so that the reel never lands short of its need.
    double extraDistance = 0;
    if (desiredExtendedHoldingTime != 0) {
        const double extra = desiredExtendedHoldingTime * velocity;
        // At speed -20, an extra time of 0.53 gives -10.6 and thus -11.
        extraDistance = velocity < 0 ? std::floor(extra) : std::ceil(extra);
    }
    _tape.stop(utils::toInt32((distance + extraDistance) * _tape.direction()));
    // Reckoned from the tape's effective distance: landing at 40 instead of 30, with a hold from
    // 10 at speed 20, takes 1.5.
    _effectiveHoldingTime = _tape.effectiveDistance() != distance
                                ? (_tape.effectiveDistance() - holdingStart) / velocity
                                : holdingDuration();
    // A reel already holding gets its end time now; if that has passed, the next execute returns
    // the excess as left time. A reel in an earlier phase picks the time up in enterPhase.
    if (_phaseIndex == holdingIndex()) {
        _endTime = _effectiveHoldingTime;
    }
}

void SpinAnimation::updateGraphic() {
    _phase->calculateState(_currentTime, _tape.currentState);
    if (stopped() || _phaseIndex > holdingIndex()) {
        // Phases after the hold give positions relative to the landing point, so the landing
        // distance is added.
        _tape.currentState.setPosition(_tape.currentState.position() + _tape.effectiveDistance());
    }
    _tape.updateGraphic();
}

void SpinAnimation::enterPhase(std::int32_t index) {
    _phaseIndex = index;
    const SpinPhaseList* phases = _spinFunction ? &_spinFunction->phases() : nullptr;
    if (phases && index >= 0 && static_cast<std::size_t>(index) < phases->size()) {
        _phase = (*phases)[index];
    } else {
        _phase = sharedStopPhase();
    }
    if (index == holdingIndex() && _phase != sharedStopPhase()) {
        // Infinity keeps the reel holding until a target is set.
        _endTime = _tape.targeting() ? _effectiveHoldingTime : std::numeric_limits<double>::infinity();
    } else {
        _endTime = _phase->duration();
    }
}

double SpinAnimation::holdingDuration() const {
    const std::int32_t index = holdingIndex();
    const SpinPhaseList& phases = _spinFunction->phases();
    return index >= 0 && static_cast<std::size_t>(index) < phases.size() ? phases[index]->duration() : 0;
}

} // namespace slot::spin
