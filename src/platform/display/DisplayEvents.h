#pragma once

#include <string>

namespace platform::display {

// The event types of the display tree.
struct DisplayEvents {
    // Bubbles from an object that was put into a container.
    static inline const std::string ADDED = "added";
    // Sent to an object and every descendant when they become part of the stage's tree.
    static inline const std::string ADDED_TO_STAGE = "addedToStage";
    // Bubbles from an object about to be taken out of its container.
    static inline const std::string REMOVED = "removed";
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
    // Sent once per stage frame to every object in the stage's tree.
    static inline const std::string ENTER_FRAME = "enterFrame";
    // Bubble from the object that loses and the one that gains the stage's focus.
    static inline const std::string FOCUS_OUT = "focusOut";
    static inline const std::string FOCUS_IN = "focusIn";
    // Bubbles from an input text field whose text the user changed.
    static inline const std::string CHANGE = "change";
};

} // namespace platform::display
