#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "reels/slot/spin/ISpinAnimation.h"
#include "reels/utils/Callable.h"
#include "reels/utils/TimeTween.h"

namespace slot::spin {

// Runs the spin of a set of reels on its own frame clock: every frame each reel is stepped and
// drawn in reel order, and once all rest the clock stops and doneCallback runs, in that frame.
class BasicSpinController {
public:
    explicit BasicSpinController(std::vector<std::shared_ptr<ISpinAnimation>> spinAnimations,
                                 utils::Callable<> doneCallback = nullptr);
    virtual ~BasicSpinController();
    BasicSpinController(const BasicSpinController&) = delete;
    BasicSpinController& operator=(const BasicSpinController&) = delete;

    // Starts every reel at its first phase; the clock starts unless reels were still spinning.
    void startSpinning();
    // Fixes every reel's landing distance with the largest extension any reel needs.
    void stopSpinning();
    // While spinning: every reel at rest on its target at once, then doneCallback.
    void cancelSpinning();
    bool isSpinning() const { return _spinning != 0; }
    // Draws every reel at rest.
    void updateGraphic();

    const std::vector<std::shared_ptr<ISpinAnimation>>& spinAnimations() const { return _spinAnimations; }
    // A replacement keeps the number of reels.
    void setSpinAnimations(std::vector<std::shared_ptr<ISpinAnimation>> spinAnimations);

    utils::Callable<> doneCallback;

protected:
    virtual void onFrame(double diffTime);
    virtual void onSpinStateChanged(std::int32_t reelIdx);

private:
    std::vector<std::shared_ptr<ISpinAnimation>> _spinAnimations;
    std::int32_t _spinning = 0;
    std::vector<utils::Callable<>> _phaseCallbacks;
    utils::TimeTween _timeTween;
};

} // namespace slot::spin
