#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace platform::input {

// Finds the object that pointer input at a stage point goes to: the topmost interactive
// object (container, text field, simple button) whose drawn content, hit area or hit state is
// under the point. Shapes, bitmaps (where they are not transparent) and pictures give their
// hit to the nearest container above them; a container without mouse children takes the hits
// of its whole subtree; objects with mouse input off let the pointer through to what lies
// below. Invisible objects, masks, and parts outside masks and clip rectangles are never hit.
class PointerTargetFinder {
public:
    // The stage when nothing else is under the point.
    static display::DisplayObjectPtr find(const display::StagePtr& stage, display::Point stagePoint);

private:
    struct Hit {
        bool hit = false;
        display::DisplayObjectPtr target;
    };
    static Hit search(const display::DisplayObjectPtr& object, display::Point local,
                      display::Point stagePoint);
};

} // namespace platform::input
