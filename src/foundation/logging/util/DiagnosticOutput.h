#pragma once

#include <string_view>

namespace logging::util {

// The process's diagnostic output: standard error, one whole line per call.
class DiagnosticOutput {
public:
    static void writeLine(std::string_view line);
};

} // namespace logging::util
