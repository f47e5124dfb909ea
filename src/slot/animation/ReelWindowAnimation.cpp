#include "slot/animation/ReelWindowAnimation.h"

#include "utils/CallbackBarrier.h"

namespace slot::animation {

bool ReelWindowAnimation::play(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                               model::IWinSymbolIterator& iterator, IAnimationFactory& animationFactory,
                               utils::Callable<> doneCallback, const CancelCommand& cancelCommand) {
    return run(
        window, iterator, animationFactory,
        [window, doneCallback] {
            window->removeAllChildren();
            doneCallback();
        },
        false, cancelCommand);
}

bool ReelWindowAnimation::playAndKeepOnDisplay(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                                               model::IWinSymbolIterator& iterator,
                                               IAnimationFactory& animationFactory,
                                               utils::Callable<> doneCallback,
                                               const CancelCommand& cancelCommand) {
    return run(window, iterator, animationFactory, std::move(doneCallback), false, cancelCommand);
}

bool ReelWindowAnimation::playAndRemoveImmediately(const std::shared_ptr<IReelWindowDisplayAdapter>& window,
                                                   model::IWinSymbolIterator& iterator,
                                                   IAnimationFactory& animationFactory,
                                                   utils::Callable<> doneCallback,
                                                   const CancelCommand& cancelCommand) {
    return run(window, iterator, animationFactory, std::move(doneCallback), true, cancelCommand);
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
                              utils::Callable<> barrierCallback, bool removeEachCell,
                              const CancelCommand& cancelCommand) {
    const auto barrier = utils::CallbackBarrier::create(std::move(barrierCallback));
    iterator.reset();
    while (iterator.hasNext()) {
        const model::SymbolPos& pos = iterator.next();
        const auto player = animationFactory.create(pos);
        utils::Callable<> release = barrier->acquireCallback();
        if (removeEachCell) {
            release = [window, reel = pos.reel, floor = pos.floor, release] {
                window->removeChild(reel, floor);
                release();
            };
        }
        const auto update = window->setChildAt(player->displayObject(), pos);
        player->play(release, update, cancelCommand);
    }
    return barrier->wait();
}

} // namespace slot::animation
