#pragma once

#include <memory>

#include "platform/Object.h"
#include "reels/utils/MultiFunction.h"

namespace ui {

// Makes the completion of a tween cancellable: a cancel removes the target's tweens, and the
// done callback runs exactly once, at the completion or at the cancel, whichever comes first.
class CancelTweenGuard {
public:
    // Registers a guard on the command and answers its completion function, to be used as the
    // completion of the tween that the caller starts on tweenTarget.
    static utils::Callable<> acquireCallback(const std::shared_ptr<utils::MultiFunction<>>& cancelCommand,
                                             const platform::ObjectPtr& tweenTarget,
                                             utils::Callable<> doneCallback = nullptr);

    CancelTweenGuard(std::shared_ptr<utils::MultiFunction<>> cancelCommand,
                     const platform::ObjectPtr& tweenTarget, utils::Callable<> doneCallback);

private:
    void complete();
    void cancel();

    std::shared_ptr<utils::MultiFunction<>> cancelCommand;
    std::weak_ptr<platform::Object> tweenTarget;
    utils::Callable<> doneCallback;
    utils::Callable<> _cancelFunction;
};

} // namespace ui
