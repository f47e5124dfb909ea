#pragma once

#include <cstdint>
#include <memory>

#include "reels/slot/spin/ISpinAnimation.h"
#include "reels/slot/spin/ISpinFunction.h"
#include "reels/slot/spin/SpinTape.h"

namespace slot::spin {

// Walks one reel through its spin function with a local time per phase. Time left over at the
// end of a phase goes on into the next within the same step. The holding phase lasts until the
// landing distance is fixed, then ends at the instant that makes the reel land exactly on it.
class SpinAnimation final : public ISpinAnimation {
public:
    SpinAnimation(SpinFunctionPtr spinFunction, std::shared_ptr<ICloneableReelSymbolMapper> stopSymbolMapper,
                  std::shared_ptr<IReelGraphic> reelGraphic);

    void execute(double diffTime, simulation::ExecutionResult& result) override;

    const std::shared_ptr<ICloneableReelSymbolMapper>& reelSymbolMapper() const override;
    void setReelSymbolMapper(std::shared_ptr<ICloneableReelSymbolMapper> mapper) override;
    const std::shared_ptr<IReelGraphic>& reelGraphic() const override;
    void setReelGraphic(std::shared_ptr<IReelGraphic> graphic) override;
    const utils::Callable<>& callback() const override { return _callback; }
    void setCallback(utils::Callable<> callback) override { _callback = std::move(callback); }
    bool stopped() const override;
    bool targeting() const override { return _tape.targeting(); }
    void reset() override;
    void startSpinning() override;
    double getRequiredExtendedHoldingTime() override;
    void stopSpinning(double desiredExtendedHoldingTime = 0) override;
    void updateGraphic() override;

    // Replaceable between spins.
    const SpinFunctionPtr& spinFunction() const { return _spinFunction; }
    void setSpinFunction(SpinFunctionPtr spinFunction) { _spinFunction = std::move(spinFunction); }
    const SpinPhasePtr& spinPhase() const { return _phase; }

private:
    void enterPhase(std::int32_t index);
    double holdingDuration() const;
    std::int32_t holdingIndex() const { return _spinFunction ? _spinFunction->holdingPhase() : -1; }

    SpinFunctionPtr _spinFunction;
    SpinTape _tape;
    utils::Callable<> _callback;
    SpinPhasePtr _phase;
    std::int32_t _phaseIndex = 0;
    double _currentTime = 0;
    double _endTime = 0;
    double _effectiveHoldingTime = 0;
};

} // namespace slot::spin
