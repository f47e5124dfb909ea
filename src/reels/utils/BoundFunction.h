#pragma once

#include <cstdint>
#include <vector>

#include "reels/utils/Callable.h"

namespace utils {

// A function with an argument list in which PlaceHolders markers leave numbered slots: each
// call fills marker j's positions with its argument j (the empty value when the call has fewer
// arguments) and calls the function with the whole list. The list is updated in place, so
// between calls the marked positions hold the latest call's values.
class BoundFunction {
public:
    BoundFunction(ArgumentsFunction func, Arguments funcParams);

    void call(const Arguments& args);

    // A new callable, distinct from every other, taking any number of arguments.
    static Callable<const Arguments&> bind(ArgumentsFunction func, Arguments funcParams);

private:
    ArgumentsFunction _func;
    Arguments _funcParams;
    // Pairs (argument position, marker index), found once here so that a call only copies.
    std::vector<std::uint32_t> _paramPlaceHolderIndices;
};

} // namespace utils
