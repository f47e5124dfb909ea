#pragma once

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
    // The id of the machine taken, as text; none when the draw found no free machine.
    static std::optional<std::string> pick(const nlohmann::json& machines);
};

} // namespace mobile::view
