#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace devserver::game {

// Money held in cents, so that bets and wins add up exactly; it travels as decimal currency text.
class Money {
public:
    using Cents = std::int64_t;

    // "12.5" gives 1250; text that is no finite, non-negative amount gives nothing.
    static std::optional<Cents> parse(const std::string& text);
    // 1250 gives "12.5", 1000 gives "10".
    static std::string format(Cents cents);
};

} // namespace devserver::game
