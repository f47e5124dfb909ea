/*
 * Keeps one process-wide table of makers by class name, created with its two built-in entries on
 * the first call of getInstance.
 */
#include "foundation/logging/util/ClassRegistry.h"

#include "foundation/logging/DefaultFormatter.h"
#include "foundation/logging/TraceOutput.h"

namespace logging::util {

ClassRegistry::ClassRegistry() {
    registerClass<TraceOutput>(TraceOutput::CLASS_NAME);
    registerClass<DefaultFormatter>(DefaultFormatter::CLASS_NAME);
}

ClassRegistry& ClassRegistry::getInstance() {
    static ClassRegistry instance;
    return instance;
}

void ClassRegistry::registerMaker(const std::string& className, Maker maker) {
    // Registering a name again replaces its earlier maker.
    _makers[className] = std::move(maker);
}

bool ClassRegistry::holds(const std::string& className) const {
    return _makers.contains(className);
}

ClassRegistry::Instance ClassRegistry::make(const std::string& className) const {
    // An unknown name makes at throw std::out_of_range, so ask holds first.
    return _makers.at(className)();
}

} // namespace logging::util
