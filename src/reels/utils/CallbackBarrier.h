#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "reels/utils/Callable.h"

namespace utils {

// Runs one callback after a number of parallel jobs have all finished. The count starts at 1,
// the owner's own hold, which wait() gives back; so jobs that finish while the owner is still
// starting others cannot fire the callback early. Every release function keeps the barrier
// alive, and the owner may drop its reference once it has called wait().
class CallbackBarrier : public std::enable_shared_from_this<CallbackBarrier> {
    struct Token {
        explicit Token() = default;
    };

public:
    static std::shared_ptr<CallbackBarrier> create(Callable<> callback);
    CallbackBarrier(Token, Callable<> callback);

    // Counts one more pending job and returns the barrier's release function, the same one on
    // every call. Each call of it counts one job as finished.
    Callable<> acquireCallback();

    // Gives back the owner's hold. False when that brought the count to zero (the callback has
    // then run inside this call); true while jobs are pending (it runs in the last release).
    bool wait();

    // Sets the count back to 1 for reuse.
    void reset();

    const Callable<>& callback() const { return _callback; }
    void setCallback(Callable<> callback) { _callback = std::move(callback); }

private:
    void release();
    // Counts one down; true when that reached zero and the callback ran.
    bool countDown();

    Callable<> _callback;
    std::int32_t _counter = 1;
    std::weak_ptr<const std::function<void()>> _release;
};

} // namespace utils
