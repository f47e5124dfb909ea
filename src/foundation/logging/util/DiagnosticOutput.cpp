#include "foundation/logging/util/DiagnosticOutput.h"

#include <iostream>
#include <string>

namespace logging::util {

void DiagnosticOutput::writeLine(std::string_view line) {
    // One write per line, so that lines from different sources never interleave.
    std::string whole(line);
    whole += '\n';
    std::cerr.write(whole.data(), static_cast<std::streamsize>(whole.size()));
    std::cerr.flush();
}

} // namespace logging::util
