#pragma once

#include "platform/display/Point.h"

namespace platform::window {

// Where the stage shows in a window: as large as fits with its aspect kept, centred, with bars
// on the two sides that are left over.
class StageViewport {
public:
    StageViewport(int stageWidth, int stageHeight, int windowWidth, int windowHeight);

    double x() const { return _x; }
    double y() const { return _y; }
    double width() const { return _stageWidth * _scale; }
    double height() const { return _stageHeight * _scale; }
    double scale() const { return _scale; }

    // The stage point under a window point; points on the bars lie outside the stage.
    display::Point toStage(double windowX, double windowY) const;

private:
    int _stageWidth;
    int _stageHeight;
    double _scale = 0;
    double _x = 0;
    double _y = 0;
};

} // namespace platform::window
