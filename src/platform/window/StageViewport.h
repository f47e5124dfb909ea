#pragma once

#include "platform/display/Point.h"

namespace platform::window {

// Where the stage shows in a window: as large as fits with its aspect kept, centred, with bars
// on the two sides that are left over. A stage whose content is turned a quarter for landscape
// is shown turned back, upright, in a landscape rectangle.
class StageViewport {
public:
    // `turn` is the stage's content turn in degrees, 0 or 90.
    StageViewport(int stageWidth, int stageHeight, int windowWidth, int windowHeight, int turn = 0);

    // The rectangle the stage shows in, in window units.
    double x() const { return _x; }
    double y() const { return _y; }
    double width() const { return shownWidth() * _scale; }
    double height() const { return shownHeight() * _scale; }
    double scale() const { return _scale; }
    // The rectangle to draw the stage's picture in before it is turned about its centre by
    // `pictureAngle` degrees, clockwise, to fill the shown rectangle.
    double pictureX() const { return _x + (width() - _stageWidth * _scale) / 2; }
    double pictureY() const { return _y + (height() - _stageHeight * _scale) / 2; }
    double pictureAngle() const { return -_turn; }

    // The stage point under a window point; points on the bars lie outside the stage.
    display::Point toStage(double windowX, double windowY) const;

    // The stage's size as it shows, turned back, in stage units.
    int shownWidth() const { return _turn == 90 ? _stageHeight : _stageWidth; }
    int shownHeight() const { return _turn == 90 ? _stageWidth : _stageHeight; }

private:
    int _stageWidth;
    int _stageHeight;
    int _turn;
    double _scale = 0;
    double _x = 0;
    double _y = 0;
};

} // namespace platform::window
