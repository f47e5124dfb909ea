#pragma once

namespace platform::window {

// A window's place and size on the desktop, in window units.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

// What a turn of the content does to the window, as a phone turned in the player's hand: the
// window takes the content's orientation, its long side along the content's long side, at the
// size the player last chose for it as far as the screen's usable area goes, about its old middle.
// The size the player chose is kept over turns, so a window cut down by the screen in one
// orientation comes back whole in the other.
class WindowTurn {
public:
    // The window for content of the given shown size; `screen` is the usable area, empty when
    // it is not known.
    WindowRect follow(const WindowRect& window, int contentWidth, int contentHeight,
                      const WindowRect& screen);

private:
    // The sides of the size the player last chose, and the size the last turn left.
    int _chosenLong = 0;
    int _chosenShort = 0;
    WindowRect _left;
};

} // namespace platform::window
