/*
 * Counts pending jobs and runs the callback when the count reaches 0. With two jobs acquired the
 * count is 3; wait() makes it 2 and returns true, and the second release brings it to 0.
 */
#include "reels/utils/CallbackBarrier.h"

namespace utils {

std::shared_ptr<CallbackBarrier> CallbackBarrier::create(Callable<> callback) {
    return std::make_shared<CallbackBarrier>(Token{}, std::move(callback));
}

CallbackBarrier::CallbackBarrier(Token, Callable<> callback) : _callback(std::move(callback)) {}

Callable<> CallbackBarrier::acquireCallback() {
    ++_counter;
    std::shared_ptr<const std::function<void()>> release = _release.lock();
    // A new release function is made only when no copy of the earlier one is left.
    if (!release) {
        // Held weakly here, so that the release function can keep the barrier alive without a cycle.
        release =
            std::make_shared<const std::function<void()>>([self = shared_from_this()] { self->release(); });
        _release = release;
    }
    return Callable<>(release);
}

bool CallbackBarrier::wait() {
    return !countDown();
}

void CallbackBarrier::reset() {
    _counter = 1;
}

void CallbackBarrier::release() {
    countDown();
}

bool CallbackBarrier::countDown() {
    --_counter;
    if (_counter != 0) {
        return false;
    }
    // The copy keeps the function alive while it runs, even if it calls setCallback() on this
    // barrier.
    const Callable<> callback = _callback;
    callback();
    return true;
}

} // namespace utils
