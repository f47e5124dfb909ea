#pragma once

#include <algorithm>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::app::testsupport {

// The test process's environment with the given variables set over it, for a child it starts.
inline std::vector<std::string>
environmentWith(const std::vector<std::pair<std::string, std::string>>& settings) {
    std::vector<std::string> variables;
    for (char** at = environ; *at != nullptr; ++at) {
        const std::string variable = *at;
        const bool replaced = std::any_of(settings.begin(), settings.end(), [&](const auto& setting) {
            return variable.starts_with(setting.first + "=");
        });
        if (!replaced) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : settings) {
        variables.push_back(name + "=" + value);
    }
    return variables;
}

// The null-ended pointer list that posix_spawn takes, over texts that outlive it.
inline std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (auto& text : texts) {
        result.push_back(text.data());
    }
    result.push_back(nullptr);
    return result;
}

} // namespace platform::app::testsupport
