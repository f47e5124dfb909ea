#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace client::gui::components {

// Switches keyboard focus behaviour off in a tree of timeline clips; a null argument does nothing.
class TabsDisabler {
public:
    // Tab-key focus off for the clip and, through timeline clips only, for everything below it
    // that takes input.
    static void disableTabs(const std::shared_ptr<platform::display::DisplayObject>& movie);
    // Tab-key focus off for the clip, the focus rectangle off for its direct children, and
    // tab-key focus off in the trees below them.
    static void disableFocusRect(const std::shared_ptr<platform::display::DisplayObject>& movie);
};

} // namespace client::gui::components
