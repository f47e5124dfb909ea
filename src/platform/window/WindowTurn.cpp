#include "platform/window/WindowTurn.h"

#include <algorithm>

namespace platform::window {

namespace {

// The start of a side of `length` centred where `middle` was, kept inside `from`..`from + room`
// when the room is known.
int placed(int middle, int length, int from, int room) {
    const int start = middle - length / 2;
    if (room <= 0) {
        return std::max(0, start);
    }
    return std::clamp(start, from, std::max(from, from + room - length));
}

} // namespace

WindowRect WindowTurn::follow(const WindowRect& window, int contentWidth, int contentHeight,
                              const WindowRect& screen) {
    if (window.width != _left.width || window.height != _left.height) {
        // Resized since the last turn: that is the player's size now.
        _chosenLong = std::max(window.width, window.height);
        _chosenShort = std::min(window.width, window.height);
    }
    int width = window.width;
    int height = window.height;
    if (contentWidth > contentHeight) {
        width = _chosenLong;
        height = _chosenShort;
    } else if (contentWidth < contentHeight) {
        width = _chosenShort;
        height = _chosenLong;
    }
    if (screen.width > 0 && screen.height > 0) {
        width = std::min(width, screen.width);
        height = std::min(height, screen.height);
    }
    _left = {placed(window.x + window.width / 2, width, screen.x, screen.width),
             placed(window.y + window.height / 2, height, screen.y, screen.height), width, height};
    return _left;
}

} // namespace platform::window
