/*
 * Refuses each callback with false, without keeping it, and answers each call with the empty
 * value.
 */
#include "platform/app/DesktopPageBridge.h"

namespace platform::app {

bool DesktopPageBridge::addCallback(const std::string& /*name*/, PageCallback /*callback*/) {
    return false;
}

reflect::Value DesktopPageBridge::call(const std::string& /*name*/, const PageArguments& /*arguments*/) {
    return std::monostate{};
}

} // namespace platform::app
