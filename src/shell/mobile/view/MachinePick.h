#pragma once

#include "foundation/logging/Logger.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace mobile::view {

// The random choice of a free machine for real play from the lobby service's machine list. The
// first 40 machines are kept for other players: a start index is drawn past them and the list
// is examined onwards from there.
class MachinePick {
public:
    static constexpr int RESERVED = 40;
    static constexpr int TAIL = 30;

    // floor(start + r * (end - start)), r uniform in [0, 1) from the current random source.
    static int getRandomEgmId(int start, int end);
    // The id of the machine taken, as text; none when the draw found no free machine. A machine
    // whose id is no whole number of 0 or more is never taken, with a WARNING.
    static std::optional<std::string> pick(const nlohmann::json& machines, logging::Logger& log);
};

} // namespace mobile::view
