#include "reels/slot/animation/ReelWindowAnimation.h"

#include <vector>

#include "reels/utils/CallbackBarrier.h"

namespace slot::animation {

namespace {

// The runs still going, each with the command that ends it. Both are held weakly: a run is
// gone when its cells have all completed, and a window when its game view has let it go.
struct RunningAnimation {
    std::weak_ptr<IReelWindowDisplayAdapter> window;
    std::weak_ptr<utils::MultiFunction<>> finish;
    // Set when the run is abandoned: it ends without calling its done callback.
    std::shared_ptr<bool> abandoned;
};

std::vector<RunningAnimation>& runningAnimations() {
    static std::vector<RunningAnimation> running;
    return running;
}

void forgetEndedAnimations() {
    std::erase_if(runningAnimations(),
                  [](const RunningAnimation& run) { return run.window.expired() || run.finish.expired(); });
}

// Every player of a run registers on the run's own command, so that the run can be ended on
// its own; a command the caller gave passes its cancel on to it until the run ends. When the
// run ends, what still plays on it (the inner clip of a timed cell) is stopped when its picture
// is taken off, and only let go of when the picture stays.
CancelCommand ownCommand(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                         const CancelCommand& cancelCommand, bool picturesStay,
                         utils::Callable<>& barrierCallback) {
    auto own = std::make_shared<utils::MultiFunction<>>();
    auto abandoned = std::make_shared<bool>(false);
    forgetEndedAnimations();
    runningAnimations().push_back({window, own, abandoned});
    // Held weakly throughout: the guards registered on it keep it while anything still plays.
    const std::weak_ptr<utils::MultiFunction<>> weakOwn = own;
    utils::Callable<> forward;
    if (cancelCommand) {
        forward = [weakOwn] {
            if (const CancelCommand running = weakOwn.lock()) {
                running->apply();
            }
        };
        cancelCommand->add(forward);
    }
    barrierCallback = [weakOwn, weakCommand = std::weak_ptr(cancelCommand), forward, picturesStay, abandoned,
                       done = std::move(barrierCallback)] {
        if (const CancelCommand ended = weakOwn.lock()) {
            if (picturesStay) {
                ended->clear();
            } else {
                ended->apply();
            }
        }
        if (const CancelCommand command = weakCommand.lock()) {
            command->remove(forward);
        }
        if (!*abandoned) {
            done();
        }
    };
    return own;
}

} // namespace

bool ReelWindowAnimation::play(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                               model::IWinSymbolIterator& iterator, IAnimationFactory& animationFactory,
                               utils::Callable<> doneCallback, const CancelCommand& cancelCommand) {
    return run(
        window, iterator, animationFactory,
        [window, doneCallback] {
            window->removeAllChildren();
            doneCallback();
        },
        Pictures::RemovedAtTheEnd, cancelCommand);
}

bool ReelWindowAnimation::playAndKeepOnDisplay(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                                               model::IWinSymbolIterator& iterator,
                                               IAnimationFactory& animationFactory,
                                               utils::Callable<> doneCallback,
                                               const CancelCommand& cancelCommand) {
    return run(window, iterator, animationFactory, std::move(doneCallback), Pictures::Kept, cancelCommand);
}

bool ReelWindowAnimation::playAndRemoveImmediately(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                                                   model::IWinSymbolIterator& iterator,
                                                   IAnimationFactory& animationFactory,
                                                   utils::Callable<> doneCallback,
                                                   const CancelCommand& cancelCommand) {
    return run(window, iterator, animationFactory, std::move(doneCallback), Pictures::RemovedPerCell,
               cancelCommand);
}

void ReelWindowAnimation::place(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                                model::IWinSymbolIterator& iterator,
                                IDisplayObjectFactory& displayObjectFactory) {
    iterator.reset();
    while (iterator.hasNext()) {
        const model::SymbolPos& pos = iterator.next();
        if (const auto update = window->setChildAt(displayObjectFactory.create(pos), pos)) {
            update();
        }
    }
}

bool ReelWindowAnimation::run(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                              model::IWinSymbolIterator& iterator, IAnimationFactory& animationFactory,
                              utils::Callable<> barrierCallback, Pictures pictures,
                              const CancelCommand& cancelCommand) {
    const CancelCommand own = ownCommand(window, cancelCommand, pictures == Pictures::Kept, barrierCallback);
    const auto barrier = utils::CallbackBarrier::create(std::move(barrierCallback));
    iterator.reset();
    while (iterator.hasNext()) {
        const model::SymbolPos& pos = iterator.next();
        const auto player = animationFactory.create(pos);
        utils::Callable<> release = barrier->acquireCallback();
        if (pictures == Pictures::RemovedPerCell) {
            release = [window, reel = pos.reel, floor = pos.floor, release] {
                window->removeChild(reel, floor);
                release();
            };
        }
        const auto update = window->setChildAt(player->displayObject(), pos);
        player->play(release, update, own);
    }
    return barrier->wait();
}

void ReelWindowAnimation::finishAll(const std::shared_ptr<IReelWindowDisplayAdapter>& window) {
    forgetEndedAnimations();
    // Taken out first: a done callback that starts a new play adds to the list.
    std::vector<CancelCommand> finishing;
    std::erase_if(runningAnimations(), [&window, &finishing](const RunningAnimation& run) {
        if (run.window.lock() != window) {
            return false;
        }
        finishing.push_back(run.finish.lock());
        return true;
    });
    for (const CancelCommand& finish : finishing) {
        finish->apply();
    }
}

void ReelWindowAnimation::abandonAll(const std::shared_ptr<IReelWindowDisplayAdapter>& window) {
    forgetEndedAnimations();
    std::vector<RunningAnimation> abandoning;
    std::erase_if(runningAnimations(), [&window, &abandoning](const RunningAnimation& run) {
        if (run.window.lock() != window) {
            return false;
        }
        abandoning.push_back(run);
        return true;
    });
    for (const RunningAnimation& run : abandoning) {
        *run.abandoned = true;
        if (const CancelCommand finish = run.finish.lock()) {
            finish->apply();
        }
    }
    window->removeAllChildren();
}

} // namespace slot::animation
