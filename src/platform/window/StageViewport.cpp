/*
 * Fits the stage into the window at one scale for both axes, and maps window points back by
 * undoing the offset, the scale and then the turn.
 */
#include "platform/window/StageViewport.h"

#include <algorithm>

namespace platform::window {

StageViewport::StageViewport(int stageWidth, int stageHeight, int windowWidth, int windowHeight, int turn)
    : _stageWidth(stageWidth), _stageHeight(stageHeight), _turn(turn == 90 ? 90 : 0) {
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    // A 400x200 stage in an 800x600 window gets min(2, 3) = 2. The scale must be set before the
    // offsets, because width() and height() use it.
    _scale = std::min(double(windowWidth) / shownWidth(), double(windowHeight) / shownHeight());
    _x = (windowWidth - width()) / 2;
    _y = (windowHeight - height()) / 2;
}

display::Point StageViewport::toStage(double windowX, double windowY) const {
    if (_scale <= 0) {
        return {-1, -1};
    }
    const double x = (windowX - _x) / _scale;
    const double y = (windowY - _y) / _scale;
    if (_turn == 90) {
        // The content draws the player's point (x, y) at stage (width - y, x).
        return {_stageWidth - y, x};
    }
    return {x, y};
}

} // namespace platform::window
