#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform::display {

// A display object that shows one vector drawing and has no children.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    Rectangle contentBounds() const override { return _graphics.bounds(); }
    bool contentHit(Point local) const override { return _graphics.hitTest(local); }
    void paintContent(ContentPainter& painter) const override;
    std::string className() const override { return "Shape"; }

private:
    Graphics _graphics;
};

} // namespace platform::display
