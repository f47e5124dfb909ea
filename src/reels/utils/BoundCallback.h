#pragma once

#include "reels/utils/Callable.h"

namespace utils {

// A function with its whole argument list bound, called without arguments.
class BoundCallback {
public:
    BoundCallback(ArgumentsFunction callback, Arguments callbackParams = {});

    // Calls the function with the bound arguments.
    void call() const;

    // A new callable of no arguments, distinct from every other, that calls func with funcParams.
    static Callable<> bind(ArgumentsFunction func, Arguments funcParams = {});

private:
    ArgumentsFunction _callback;
    Arguments _callbackParams;
};

} // namespace utils
