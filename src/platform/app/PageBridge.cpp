/*
 * Hands out the installed bridge, or else a desktop one, built at the first call of current() and
 * kept.
 */
#include "platform/app/PageBridge.h"

#include "platform/app/DesktopPageBridge.h"

namespace platform::app {

namespace {

PageBridge* installed = nullptr;

} // namespace

PageBridge& PageBridge::current() {
    static DesktopPageBridge desktop;
    return installed != nullptr ? *installed : desktop;
}

void PageBridge::install(PageBridge* bridge) {
    installed = bridge;
}

} // namespace platform::app
