#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace utils {

// A function with an identity. Copies of a callable are the same callable and compare equal;
// two callables made separately never do, even from the same code. That is what lets a
// MultiFunction remove again exactly the entry it was given. An empty callable stands for
// "none"; calling it does nothing.
template <typename... Args> class Callable {
public:
    using Function = std::function<void(Args...)>;

    Callable() = default;
    Callable(std::nullptr_t) {}

    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Callable> && std::is_invocable_v<F&, Args...>) Callable(F func)
        : _function(std::make_shared<const Function>(std::move(func))) {}

    // Shares the identity of a function held elsewhere, as a barrier does for its release.
    explicit Callable(std::shared_ptr<const Function> function) : _function(std::move(function)) {}

    void operator()(Args... args) const {
        if (_function) {
            (*_function)(std::forward<Args>(args)...);
        }
    }

    explicit operator bool() const { return _function != nullptr; }
    friend bool operator==(const Callable&, const Callable&) = default;

private:
    std::shared_ptr<const Function> _function;
};

// The untyped argument list of the binding helpers: any values, boxed as objects.
using Arguments = std::vector<platform::ObjectPtr>;

// A function that takes an untyped argument list.
using ArgumentsFunction = std::function<void(const Arguments&)>;

} // namespace utils
