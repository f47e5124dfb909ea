#include "shell/mobile/view/MachinePick.h"

#include "platform/random/CurrentRandom.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace mobile::view {

namespace {

// The id of a free machine; none for a locked one or an entry that names none.
std::optional<std::string> freeId(const nlohmann::json& machine) {
    if (!machine.is_object() || !machine.contains("Id")) {
        return std::nullopt;
    }
    const auto locked = machine.find("Locked");
    if (locked != machine.end() && locked->is_boolean() && locked->get<bool>()) {
        return std::nullopt;
    }
    const auto& id = machine.at("Id");
    if (id.is_string()) {
        return id.get<std::string>();
    }
    if (id.is_number()) {
        return id.dump();
    }
    return std::nullopt;
}

} // namespace

int MachinePick::getRandomEgmId(int start, int end) {
    const double r = platform::random::CurrentRandom::get().uniform();
    return static_cast<int>(std::floor(start + r * (end - start)));
}

std::optional<std::string> MachinePick::pick(const nlohmann::json& machines) {
    if (!machines.is_array()) {
        return std::nullopt;
    }
    const int n = static_cast<int>(machines.size());
    // The lowest index a draw can give; a short list would draw below 0, which starts at 0.
    const int lowest = std::max(0, n >= RESERVED + TAIL ? RESERVED : n - TAIL);
    bool anyInReach = false;
    for (int i = lowest; i < n && !anyInReach; ++i) {
        anyInReach = freeId(machines[static_cast<std::size_t>(i)]).has_value();
    }
    while (true) {
        const int start = std::max(0, getRandomEgmId(RESERVED, n - TAIL));
        if (start >= n) {
            return std::nullopt;
        }
        for (int i = start; i < n; ++i) {
            if (auto id = freeId(machines[static_cast<std::size_t>(i)])) {
                return id;
            }
        }
        if (!anyInReach) {
            return std::nullopt;
        }
    }
}

} // namespace mobile::view
