/*
 * Counts the reels still in motion and lets that count decide when a spin is over. Starting a reel
 * raises the count, and the reel's phase callback lowers it once the reel reports being stopped.
 * The frame handler steps and draws the reels, then ends the spin when the count is zero.
 */
#include "reels/slot/spin/BasicSpinController.h"

#include <algorithm>

#include "reels/slot/simulation/AnimationObjectUtil.h"

namespace slot::spin {

BasicSpinController::BasicSpinController(std::vector<std::shared_ptr<ISpinAnimation>> spinAnimations,
                                         utils::Callable<> doneCallback)
    : doneCallback(std::move(doneCallback)), _spinAnimations(std::move(spinAnimations)),
      _timeTween([this](double diffTime) { onFrame(diffTime); }) {
    // The callbacks hold the reel's index, not the animation, so they still fit after
    // setSpinAnimations has put another animation in that place.
    for (std::size_t reel = 0; reel < _spinAnimations.size(); ++reel) {
        _phaseCallbacks.emplace_back([this, reel] { onSpinStateChanged(static_cast<std::int32_t>(reel)); });
    }
}

BasicSpinController::~BasicSpinController() {
    // The reels may outlive the controller; their callbacks must not reach it then.
    for (const std::shared_ptr<ISpinAnimation>& animation : _spinAnimations) {
        if (animation) {
            animation->setCallback(nullptr);
        }
    }
}

void BasicSpinController::setSpinAnimations(std::vector<std::shared_ptr<ISpinAnimation>> spinAnimations) {
    // A list of another length is ignored, since _phaseCallbacks was built with one entry per
    // reel.
    if (spinAnimations.size() == _spinAnimations.size()) {
        _spinAnimations = std::move(spinAnimations);
    }
}

void BasicSpinController::startSpinning() {
    const bool wasSpinning = isSpinning();
    _spinning = 0;
    for (std::size_t reel = 0; reel < _spinAnimations.size(); ++reel) {
        // The reel is counted before it starts, because startSpinning announces the first phase
        // through the callback just set, and that callback may already lower the count.
        ++_spinning;
        _spinAnimations[reel]->setCallback(_phaseCallbacks[reel]);
        _spinAnimations[reel]->startSpinning();
    }
    if (_spinning > 0 && !wasSpinning) {
        _timeTween.start();
    }
}

void BasicSpinController::stopSpinning() {
    // Two passes, since the largest extension must be known before any reel is fixed: needs of 0,
    // 0.2 and 0.5 give all three reels 0.5.
    double extension = 0;
    for (const std::shared_ptr<ISpinAnimation>& animation : _spinAnimations) {
        extension = std::max(extension, animation->getRequiredExtendedHoldingTime());
    }
    for (const std::shared_ptr<ISpinAnimation>& animation : _spinAnimations) {
        animation->stopSpinning(extension);
    }
}

void BasicSpinController::cancelSpinning() {
    if (!isSpinning()) {
        return;
    }
    // The count is cleared by hand because reset makes no callback.
    _spinning = 0;
    for (const std::shared_ptr<ISpinAnimation>& animation : _spinAnimations) {
        animation->reset();
        animation->updateGraphic();
    }
    // Clock and count are settled before doneCallback, so a callback that starts a new spin finds
    // isSpinning false and its clock is not stopped afterwards.
    _timeTween.stop();
    doneCallback();
}

void BasicSpinController::updateGraphic() {
    for (const std::shared_ptr<ISpinAnimation>& animation : _spinAnimations) {
        // Moving reels are left out, as onFrame draws them.
        if (animation->stopped()) {
            animation->updateGraphic();
        }
    }
}

void BasicSpinController::onFrame(double diffTime) {
    for (const std::shared_ptr<ISpinAnimation>& animation : _spinAnimations) {
        simulation::AnimationObjectUtil::execute(*animation, diffTime);
        animation->updateGraphic();
    }
    // Tested after the loop, so the last reel to stop has been drawn in its rest position before
    // doneCallback runs.
    if (_spinning == 0) {
        _timeTween.stop();
        doneCallback();
    }
}

void BasicSpinController::onSpinStateChanged(std::int32_t reelIdx) {
    if (_spinAnimations[reelIdx]->stopped()) {
        --_spinning;
    }
}

} // namespace slot::spin
