#pragma once

#include "platform/display/MovieClip.h"

#include <functional>

namespace client::interfaces::winform {

// The clip behind a custom-style popup; the message box takes its measures from it.
class IBackground : public platform::display::MovieClip {
public:
    // Hides the background with its animation and calls the callback when that has ended.
    virtual void startHideAnimation(std::function<void()> callback) = 0;
    // Releases what the background holds (listeners, a kept callback).
    virtual void stopContent() = 0;
};

using IBackgroundPtr = std::shared_ptr<IBackground>;

} // namespace client::interfaces::winform
