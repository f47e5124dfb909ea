#pragma once

#include <optional>
#include <string>

namespace devserver::game {

// The operator's free spins across games, switched on with their count: each wager while some
// are left uses one and is not charged.
class PortalFreeSpins {
public:
    // "left|total"; empty for none. Text of another form gives none.
    explicit PortalFreeSpins(const std::string& text = "");

    bool active() const { return _left > 0; }
    // Uses one; false when none is left.
    bool take();
    // "left|total" as the named parameter carries it, or nothing when switched off.
    std::optional<std::string> text() const;

private:
    int _left = 0;
    int _total = 0;
    bool _on = false;
};

} // namespace devserver::game
