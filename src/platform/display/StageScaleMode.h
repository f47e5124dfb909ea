#pragma once

namespace platform::display {

// How the stage maps onto the screen. With NO_SCALE the content keeps its pixel size and the app
// scales its own screens from the stage size; SHOW_ALL, a new stage's mode, fits the whole stage in.
struct StageScaleMode {
    static constexpr const char* SHOW_ALL = "showAll";
    static constexpr const char* NO_SCALE = "noScale";
};

// Where the stage sits on the screen when it does not fill it.
struct StageAlign {
    static constexpr const char* TOP_LEFT = "TL";
};

} // namespace platform::display
