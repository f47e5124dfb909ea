/*
 * Finds the markers once, at construction, and on each call writes the call's arguments over their
 * positions. The recorded index pairs are needed because the first call overwrites the markers
 * themselves. Callables from bind() share one object with all their copies, and so its argument
 * list too.
 */
#include "reels/utils/BoundFunction.h"

#include <memory>

#include "reels/utils/PlaceHolders.h"

namespace utils {

BoundFunction::BoundFunction(ArgumentsFunction func, Arguments funcParams)
    : _func(std::move(func)), _funcParams(std::move(funcParams)) {
    for (std::uint32_t i = 0; i < _funcParams.size(); ++i) {
        for (std::uint32_t j = 0; j < PlaceHolders::list.size(); ++j) {
            // Compares pointers, not contents. A marker may stand at several positions, each of
            // which gets its own pair.
            if (_funcParams[i] == PlaceHolders::list[j]) {
                _paramPlaceHolderIndices.push_back(i);
                _paramPlaceHolderIndices.push_back(j);
            }
        }
    }
}

void BoundFunction::call(const Arguments& args) {
    // For the list (_1, x, _0) the pairs are 0,1 and 2,0: a call with (a, b) passes (b, x, a), and
    // a call with (a) passes (null, x, a).
    for (std::size_t pair = _paramPlaceHolderIndices.size(); pair >= 2; pair -= 2) {
        const std::uint32_t position = _paramPlaceHolderIndices[pair - 2];
        const std::uint32_t marker = _paramPlaceHolderIndices[pair - 1];
        _funcParams[position] = marker < args.size() ? args[marker] : nullptr;
    }
    if (_func) {
        _func(_funcParams);
    }
}

Callable<const Arguments&> BoundFunction::bind(ArgumentsFunction func, Arguments funcParams) {
    auto bound = std::make_shared<BoundFunction>(std::move(func), std::move(funcParams));
    return Callable<const Arguments&>([bound](const Arguments& args) { bound->call(args); });
}

} // namespace utils
