#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "reels/utils/Callable.h"

namespace utils {

// An ordered list of functions called as one: a signal, or a cancel command that cancels every
// piece of work registered on it. Duplicates are allowed.
//
// The list may change while apply() runs. apply() walks the list object that was current when
// it began, by index up to that object's current length; add() appends to the current object,
// clear() empties it in place, and remove() replaces it by a new object. So a function added
// during a pass runs in that pass unless something was removed earlier in it, and work that a
// cancelled job's completion starts after the job removed itself is left for the next pass.
template <typename... Args> class MultiFunction {
public:
    using Function = Callable<Args...>;

    MultiFunction() = default;
    MultiFunction(const MultiFunction&) = delete;
    MultiFunction& operator=(const MultiFunction&) = delete;

    // Appends func; an empty callable is ignored.
    void add(Function func) {
        if (func) {
            _functions->push_back(std::move(func));
        }
    }

    // Removes every entry equal to func; an empty callable is ignored.
    void remove(const Function& func) {
        if (!func) {
            return;
        }
        auto kept = std::make_shared<std::vector<Function>>();
        kept->reserve(_functions->size());
        std::copy_if(_functions->begin(), _functions->end(), std::back_inserter(*kept),
                     [&func](const Function& entry) { return entry != func; });
        _functions = std::move(kept);
    }

    // Calls the functions in list order with the given arguments.
    void apply(Args... args) {
        const std::shared_ptr<std::vector<Function>> functions = _functions;
        for (std::size_t i = 0; i < functions->size(); ++i) {
            const Function function = (*functions)[i];
            function(args...);
        }
    }

    void clear() { _functions->clear(); }

    std::uint32_t length() const { return static_cast<std::uint32_t>(_functions->size()); }

private:
    std::shared_ptr<std::vector<Function>> _functions = std::make_shared<std::vector<Function>>();
};

} // namespace utils
