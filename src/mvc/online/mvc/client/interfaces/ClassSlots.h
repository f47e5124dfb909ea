#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace online::mvc::client::interfaces {

// The process-wide class slots and injection settings that the creator levels write. A registry
// records the start values of its slots once, at program start; resetAll puts every recorded slot
// back, so that each game start fills its registries from the same state whatever the levels of
// an earlier game wrote.
class ClassSlots {
public:
    // Records the current values of the slots; answers true, so that a file can keep the record
    // in a constant at namespace scope right after the slots' definitions.
    template <typename... Slot> static bool keepStartValues(Slot&... slots) {
        (resets().push_back([&slots, start = slots] { slots = start; }), ...);
        return true;
    }
    // A process-wide state without a value to copy: the reset puts it back to its start.
    static bool keepStartState(std::function<void()> reset) {
        resets().push_back(std::move(reset));
        return true;
    }
    static void resetAll() {
        for (const auto& reset : resets()) {
            reset();
        }
    }

private:
    static std::vector<std::function<void()>>& resets() {
        static std::vector<std::function<void()>> all;
        return all;
    }
};

} // namespace online::mvc::client::interfaces
