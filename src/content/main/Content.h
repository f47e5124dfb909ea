#pragma once

#include "platform/events/Event.h"

#include <functional>
#include <string>

namespace content::main {

// The class-wide operations of the framework's base content that dialogs use.
class Content {
public:
    static inline const std::string LOCALIZATION_CLASSNAME = "baseContent";

    // Ends the application at once; the event is ignored, so this can be a click handler.
    static void closeApp(const platform::events::EventPtr& event = nullptr);
    // What ending the application does; the app's exit unless replaced (tests record the call).
    static void setExitHook(std::function<void()> hook);

private:
    static std::function<void()>& exitHook();
};

} // namespace content::main
