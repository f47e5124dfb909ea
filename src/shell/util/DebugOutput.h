#pragma once

#include <functional>
#include <string>

namespace util {

// The developer traces of the shell: one line each, to the standard error unless a test takes
// them. They are not the log: no level, no configuration.
class DebugOutput {
public:
    static void trace(const std::string& line);
    // True in a build made for debugging (without NDEBUG).
    static bool isDebuggingBuild();

    using Sink = std::function<void(const std::string&)>;
    // An empty sink brings back the standard error.
    static void setSink(Sink sink);
};

} // namespace util
