#pragma once

#include <memory>

#include "reels/slot/simulation/IAnimationObject.h"
#include "reels/slot/spin/ICloneableReelSymbolMapper.h"
#include "reels/slot/spin/IReelGraphic.h"
#include "reels/utils/Callable.h"

namespace slot::spin {

// The motion of one reel through the phases of its spin function.
class ISpinAnimation : public simulation::IAnimationObject {
public:
    // The target the reel lands on.
    virtual const std::shared_ptr<ICloneableReelSymbolMapper>& reelSymbolMapper() const = 0;
    virtual void setReelSymbolMapper(std::shared_ptr<ICloneableReelSymbolMapper> mapper) = 0;
    virtual const std::shared_ptr<IReelGraphic>& reelGraphic() const = 0;
    virtual void setReelGraphic(std::shared_ptr<IReelGraphic> graphic) = 0;
    // Called at every change of phase.
    virtual const utils::Callable<>& callback() const = 0;
    virtual void setCallback(utils::Callable<> callback) = 0;
    // At rest.
    virtual bool stopped() const = 0;
    // The landing distance is fixed.
    virtual bool targeting() const = 0;
    // At rest on the target at once, shown at the next drawing; no callback.
    virtual void reset() = 0;
    // Starts at the first phase, announcing it.
    virtual void startSpinning() = 0;
    // The extra holding time this reel needs to land on its target, 0 if none.
    virtual double getRequiredExtendedHoldingTime() = 0;
    // Fixes the landing distance with the common extension of all reels.
    virtual void stopSpinning(double desiredExtendedHoldingTime = 0) = 0;
    // Works out where the reel is now and draws it.
    virtual void updateGraphic() = 0;
};

} // namespace slot::spin
