#pragma once

#include <memory>

#include "reels/slot/animation/IAnimationFactory.h"
#include "reels/slot/animation/IDisplayObjectFactory.h"
#include "reels/slot/animation/IReelWindowDisplayAdapter.h"
#include "reels/slot/model/IWinSymbolIterator.h"

namespace slot::animation {

// Puts an animated picture on every cell of a win and reports, once, that all have ended. The
// play forms answer true while animations still run, false when everything ended inside the
// call (doneCallback has then already run).
class ReelWindowAnimation {
public:
    // Empties the whole adapter when the last cell has ended, then calls doneCallback.
    static bool play(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                     model::IWinSymbolIterator& iterator, IAnimationFactory& animationFactory,
                     utils::Callable<> doneCallback, const CancelCommand& cancelCommand = nullptr);
    // Leaves the pictures on the adapter for the caller to remove.
    static bool playAndKeepOnDisplay(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                                     model::IWinSymbolIterator& iterator, IAnimationFactory& animationFactory,
                                     utils::Callable<> doneCallback,
                                     const CancelCommand& cancelCommand = nullptr);
    // Removes each cell's picture as soon as its own animation has ended.
    static bool playAndRemoveImmediately(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                                         model::IWinSymbolIterator& iterator,
                                         IAnimationFactory& animationFactory, utils::Callable<> doneCallback,
                                         const CancelCommand& cancelCommand = nullptr);
    // Places a picture on every cell without animating it.
    static void place(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                      model::IWinSymbolIterator& iterator, IDisplayObjectFactory& displayObjectFactory);
    // Ends at once every animation still running on the window, as a cancel through its command
    // would: each clip stops where it is, each cell completes once, and each play then takes its
    // pictures off as it would at its end and calls its done callback. Animations that a done
    // callback starts are left running.
    static void finishAll(const std::shared_ptr<IReelWindowDisplayAdapter>& window);
    // Ends every animation on the window without calling a done callback, for a presentation
    // that is aborted, and takes every picture off the window, kept ones included.
    static void abandonAll(const std::shared_ptr<IReelWindowDisplayAdapter>& window);

private:
    enum class Pictures { RemovedAtTheEnd, Kept, RemovedPerCell };

    static bool run(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                    model::IWinSymbolIterator& iterator, IAnimationFactory& animationFactory,
                    utils::Callable<> barrierCallback, Pictures pictures, const CancelCommand& cancelCommand);
};

} // namespace slot::animation
