#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "reels/slot/model/IReelPosition.h"
#include "reels/slot/spin/BasicSpinController.h"
#include "reels/slot/spin/IReelGraphic.h"
#include "reels/slot/spin/ISpinFunction.h"
#include "reels/slot/spin/ReelController.h"

namespace slot::spin {

// The spin controller of a game view: one spin animation per reel of the reel controller.
class SpinController final : public BasicSpinController {
public:
    // Called with the reel index and its new phase at every phase change of every reel, from
    // the first phase at the start to the resting phase at the end.
    using SpinPhaseCallback = std::function<void(std::int32_t reel, const ISpinPhase& phase)>;

    // Without spin functions, set them before the first spin.
    SpinController(std::shared_ptr<ReelController> reelController,
                   const std::vector<std::shared_ptr<IReelGraphic>>& reelGraphics,
                   const std::optional<std::vector<SpinFunctionPtr>>& spinFunctions,
                   utils::Callable<> doneCallback = nullptr, SpinPhaseCallback spinPhaseCallback = nullptr);

    // Puts entry i into reel i's animation.
    void setSpinFunctions(const std::vector<SpinFunctionPtr>& spinFunctions);
    // Hands new stop positions to the reel controller.
    void setReelPosition(const model::IReelPosition& reelPosition);

    SpinPhaseCallback spinPhaseCallback;

protected:
    void onSpinStateChanged(std::int32_t reelIdx) override;

private:
    std::shared_ptr<ReelController> _reelController;
};

} // namespace slot::spin
