/*
 * Routes the closing of the app through one replaceable hook and the closing of the browser window
 * through the page bridge.
 */
#include "gui/content/main/ContentHooks.h"

#include "platform/app/PageBridge.h"

#include <cstdlib>

namespace content::main {

void ContentHooks::closeApp(const platform::events::EventPtr&) {
    exitHook()();
}

void ContentHooks::setExitHook(std::function<void()> hook) {
    // The hook must not be empty, because closeApp calls it unchecked and an empty std::function
    // throws.
    exitHook() = std::move(hook);
}

void ContentHooks::CloseBrowserWindow() {
    auto& page = platform::app::PageBridge::current();
    if (page.available()) {
        page.call(CLOSE_WINDOW_EXPRESSION, {});
    }
}

std::function<void()>& ContentHooks::exitHook() {
    static std::function<void()> hook = [] { std::exit(EXIT_SUCCESS); };
    return hook;
}

} // namespace content::main
