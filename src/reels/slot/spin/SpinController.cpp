/*
 * Joins reel data, graphics and spin functions into animations, one per reel, and hands them to
 * the base class. Stops reach the animations through mappers shared with the reel controller, so a
 * new reel position is written there and not into the animations. Spin functions, in contrast, are
 * put into the animations one by one. Phase changes pass through the base class first and then go
 * to the optional phase callback.
 */
#include "reels/slot/spin/SpinController.h"

#include "reels/slot/spin/SpinAnimation.h"

namespace slot::spin {

namespace {

std::vector<std::shared_ptr<ISpinAnimation>>
makeAnimations(const ReelController& reelController,
               const std::vector<std::shared_ptr<IReelGraphic>>& reelGraphics,
               const std::optional<std::vector<SpinFunctionPtr>>& spinFunctions) {
    std::vector<std::shared_ptr<ISpinAnimation>> animations;
    for (std::int32_t reel = 0; reel < reelController.numReels(); ++reel) {
        const auto index = static_cast<std::size_t>(reel);
        // Lists shorter than the number of reels are allowed; a reel without an entry starts with
        // null.
        SpinFunctionPtr function =
            spinFunctions && index < spinFunctions->size() ? (*spinFunctions)[index] : nullptr;
        std::shared_ptr<IReelGraphic> graphic = index < reelGraphics.size() ? reelGraphics[index] : nullptr;
        animations.push_back(std::make_shared<SpinAnimation>(
            std::move(function), reelController.getStopSymbolMapper(reel), std::move(graphic)));
    }
    return animations;
}

} // namespace

// makeAnimations can still read the reel controller, because the base class is initialised before
// the member that the pointer is moved into.
SpinController::SpinController(std::shared_ptr<ReelController> reelController,
                               const std::vector<std::shared_ptr<IReelGraphic>>& reelGraphics,
                               const std::optional<std::vector<SpinFunctionPtr>>& spinFunctions,
                               utils::Callable<> doneCallback, SpinPhaseCallback spinPhaseCallback)
    : BasicSpinController(makeAnimations(*reelController, reelGraphics, spinFunctions),
                          std::move(doneCallback)),
      spinPhaseCallback(std::move(spinPhaseCallback)), _reelController(std::move(reelController)) {}

void SpinController::setSpinFunctions(const std::vector<SpinFunctionPtr>& spinFunctions) {
    const std::vector<std::shared_ptr<ISpinAnimation>>& animations = spinAnimations();
    // Surplus entries are ignored, and reels without an entry keep their function.
    for (std::size_t reel = 0; reel < animations.size() && reel < spinFunctions.size(); ++reel) {
        if (auto animation = std::dynamic_pointer_cast<SpinAnimation>(animations[reel])) {
            animation->setSpinFunction(spinFunctions[reel]);
        }
    }
}

void SpinController::setReelPosition(const model::IReelPosition& reelPosition) {
    _reelController->setReelPosition(reelPosition);
}

void SpinController::onSpinStateChanged(std::int32_t reelIdx) {
    // Runs before the phase callback, which thus comes after the base class has handled the
    // change.
    BasicSpinController::onSpinStateChanged(reelIdx);
    if (!spinPhaseCallback) {
        return;
    }
    if (const auto animation = std::dynamic_pointer_cast<SpinAnimation>(spinAnimations()[reelIdx])) {
        spinPhaseCallback(reelIdx, *animation->spinPhase());
    }
}

} // namespace slot::spin
