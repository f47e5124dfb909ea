/*
 * Keeps a function and its arguments in one shared object that lives as long as a copy of the
 * callable from bind() does.
 */
#include "reels/utils/BoundCallback.h"

#include <memory>

namespace utils {

BoundCallback::BoundCallback(ArgumentsFunction callback, Arguments callbackParams)
    : _callback(std::move(callback)), _callbackParams(std::move(callbackParams)) {}

void BoundCallback::call() const {
    if (_callback) {
        _callback(_callbackParams);
    }
}

Callable<> BoundCallback::bind(ArgumentsFunction func, Arguments funcParams) {
    auto bound = std::make_shared<const BoundCallback>(std::move(func), std::move(funcParams));
    // Even with a null func this callable is not empty: a MultiFunction accepts it, and calling it
    // does nothing.
    return Callable<>([bound] { bound->call(); });
}

} // namespace utils
