/*
 * The guard stands between a tween and its done callback, reached either through the function
 * handed to the caller or through the cancel command. Both ways end in complete(), which withdraws
 * the guard from the command and runs the callback.
 */
#include "reels/ui/CancelTweenGuard.h"

#include "platform/tween/CurrentTweenEngine.h"

namespace ui {

utils::Callable<>
CancelTweenGuard::acquireCallback(const std::shared_ptr<utils::MultiFunction<>>& cancelCommand,
                                  const platform::ObjectPtr& tweenTarget, utils::Callable<> doneCallback) {
    auto guard = std::make_shared<CancelTweenGuard>(cancelCommand, tweenTarget, std::move(doneCallback));
    // The guard lives until its completion or its cancel, which drop this self-reference.
    guard->_cancelFunction = utils::Callable<>([guard] { guard->cancel(); });
    if (guard->cancelCommand) {
        guard->cancelCommand->add(guard->_cancelFunction);
    }
    return utils::Callable<>([guard] { guard->complete(); });
}

CancelTweenGuard::CancelTweenGuard(std::shared_ptr<utils::MultiFunction<>> cancelCommand,
                                   const platform::ObjectPtr& tweenTarget, utils::Callable<> doneCallback)
    : cancelCommand(std::move(cancelCommand)), tweenTarget(tweenTarget),
      doneCallback(std::move(doneCallback)) {}

void CancelTweenGuard::complete() {
    if (cancelCommand) {
        // The removal needs _cancelFunction to find its entry, so it comes before the function is
        // cleared.
        cancelCommand->remove(_cancelFunction);
    }
    _cancelFunction = nullptr;
    tweenTarget.reset();
    if (doneCallback) {
        // The member is emptied before the call, so a second completion arriving from inside the
        // callback finds nothing to run.
        const auto done = std::move(doneCallback);
        doneCallback = nullptr;
        done();
    }
}

void CancelTweenGuard::cancel() {
    if (const auto target = tweenTarget.lock()) {
        auto& engine = platform::tween::CurrentTweenEngine::get();
        if (engine.isTweening(*target)) {
            const auto properties = engine.tweenedProperties(*target);
            if (properties.empty()) {
                engine.removeAllTweens(*target);
            } else {
                engine.removeTweens(*target, properties);
            }
        }
    }
    // Completion follows the removal, so a tween that the done callback starts on the same target
    // is not removed with the old ones.
    complete();
}

} // namespace ui
