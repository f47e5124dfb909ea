#include "shell/util/DebugOutput.h"

#include <iostream>

namespace util {

namespace {

DebugOutput::Sink& sink() {
    static DebugOutput::Sink installed;
    return installed;
}

} // namespace

void DebugOutput::trace(const std::string& line) {
    if (sink()) {
        sink()(line);
    } else {
        std::cerr << line << '\n';
    }
}

bool DebugOutput::isDebuggingBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void DebugOutput::setSink(Sink installed) {
    sink() = std::move(installed);
}

} // namespace util
