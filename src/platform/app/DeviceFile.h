#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::app {

// Read access to the files the app ships with or the device keeps for it.
class DeviceFile {
public:
    // The whole file; none when it is absent, not a regular file or cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
};

} // namespace platform::app
