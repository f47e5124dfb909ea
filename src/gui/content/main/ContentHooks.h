#pragma once

#include "platform/events/Event.h"

#include <functional>
#include <string>

namespace content::main {

// What the lower layers call of the base content: the end of the app and the closing of the
// hosting page. The base content of the host forwards its own statics here.
class ContentHooks {
public:
    static inline const std::string LOCALIZATION_CLASSNAME = "baseContent";
    // What the hosting page evaluates to close its window.
    static inline const std::string CLOSE_WINDOW_EXPRESSION = "self.close";

    // Ends the application at once; the event is ignored, so this can be a click handler.
    static void closeApp(const platform::events::EventPtr& event = nullptr);
    // What ending the application does; the app's exit unless replaced (tests record the call).
    static void setExitHook(std::function<void()> hook);
    // Asks the hosting web page to close its window; without a hosting page, as on the phone, it
    // does nothing, so the caller's next steps run.
    static void CloseBrowserWindow();

private:
    static std::function<void()>& exitHook();
};

} // namespace content::main
