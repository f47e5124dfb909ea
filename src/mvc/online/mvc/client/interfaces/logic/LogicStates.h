#pragma once

#include <cstdint>

namespace online::mvc::client::interfaces::logic {

// Lifetime kinds of a logic.
struct LogicStates {
    // A new instance for every routed action, destroyed when its handler returns.
    static constexpr std::int32_t STATELESS = 1;
    // One instance, made at definition and kept.
    static constexpr std::int32_t STATEFULL = 2;
};

} // namespace online::mvc::client::interfaces::logic
