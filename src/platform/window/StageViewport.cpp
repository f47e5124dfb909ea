#include "platform/window/StageViewport.h"

#include <algorithm>

namespace platform::window {

StageViewport::StageViewport(int stageWidth, int stageHeight, int windowWidth, int windowHeight)
    : _stageWidth(stageWidth), _stageHeight(stageHeight) {
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    _scale = std::min(double(windowWidth) / stageWidth, double(windowHeight) / stageHeight);
    _x = (windowWidth - width()) / 2;
    _y = (windowHeight - height()) / 2;
}

display::Point StageViewport::toStage(double windowX, double windowY) const {
    if (_scale <= 0) {
        return {-1, -1};
    }
    return {(windowX - _x) / _scale, (windowY - _y) / _scale};
}

} // namespace platform::window
