/*
 * Ends the application through one replaceable hook, and asks the hosting page to close its window
 * when such a page is available.
 */
#include "content/main/Content.h"

#include "platform/app/PageBridge.h"

#include <cstdlib>

namespace content::main {

void Content::closeApp(const platform::events::EventPtr&) {
    exitHook()();
}

// The hook must not be empty: closeApp calls it unchecked, and calling an empty std::function
// throws.
void Content::setExitHook(std::function<void()> hook) {
    exitHook() = std::move(hook);
}

void Content::CloseBrowserWindow() {
    auto& page = platform::app::PageBridge::current();
    if (page.available()) {
        page.call(CLOSE_WINDOW_EXPRESSION, {});
    }
}

std::function<void()>& Content::exitHook() {
    static std::function<void()> hook = [] { std::exit(EXIT_SUCCESS); };
    return hook;
}

} // namespace content::main
