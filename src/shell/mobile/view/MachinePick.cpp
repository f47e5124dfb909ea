#include "shell/mobile/view/MachinePick.h"

#include "foundation/client/util/StrictNumber.h"
#include "platform/random/CurrentRandom.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mobile::view {

namespace {

// A listed machine must name one: the game server takes its id as a number, and -1 is none.
constexpr client::util::StrictNumber::Range MACHINE_ID = {0, client::util::StrictNumber::MAX_EXACT};

// The id of a free machine; none for a locked one, an entry that names none, and one whose id is
// no machine number.
std::optional<std::string> freeId(const nlohmann::json& machine, logging::Logger& log) {
    if (!machine.is_object() || !machine.contains("Id")) {
        return std::nullopt;
    }
    const auto locked = machine.find("Locked");
    if (locked != machine.end() && locked->is_boolean() && locked->get<bool>()) {
        return std::nullopt;
    }
    const auto& id = machine.at("Id");
    if (!id.is_string() && !id.is_number()) {
        return std::nullopt;
    }
    auto text = id.is_string() ? id.get<std::string>() : id.dump();
    if (!client::util::StrictNumber::read(log, "Machine id", text, MACHINE_ID)) {
        return std::nullopt;
    }
    return text;
}

} // namespace

int MachinePick::getRandomEgmId(int start, int end) {
    const double r = platform::random::CurrentRandom::get().uniform();
    return static_cast<int>(std::floor(start + r * (end - start)));
}

std::optional<std::string> MachinePick::pick(const nlohmann::json& machines, logging::Logger& log) {
    if (!machines.is_array()) {
        return std::nullopt;
    }
    const int n = static_cast<int>(machines.size());
    // The lowest index a draw can give; a short list would draw below 0, which starts at 0.
    const int lowest = std::max(0, n >= RESERVED + TAIL ? RESERVED : n - TAIL);
    // Each machine in reach is read once, so a bad entry is reported once however often it is
    // examined.
    std::vector<std::optional<std::string>> freeIds(static_cast<std::size_t>(n));
    bool anyInReach = false;
    for (int i = lowest; i < n; ++i) {
        auto& id = freeIds[static_cast<std::size_t>(i)];
        id = freeId(machines[static_cast<std::size_t>(i)], log);
        anyInReach = anyInReach || id.has_value();
    }
    while (true) {
        const int start = std::max(0, getRandomEgmId(RESERVED, n - TAIL));
        if (start >= n) {
            return std::nullopt;
        }
        for (int i = start; i < n; ++i) {
            if (const auto& id = freeIds[static_cast<std::size_t>(i)]) {
                return id;
            }
        }
        if (!anyInReach) {
            return std::nullopt;
        }
    }
}

} // namespace mobile::view
