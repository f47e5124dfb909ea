/*
 * Runs each frame in two passes over a flattened copy of the tree, gathered again between them so
 * that enter-frame listeners on nodes the clips have just added are reached too. The stage must be
 * owned by a shared_ptr, as the frame starts from shared_from_this().
 */
#include "platform/display/Stage.h"

#include "platform/display/DisplayEvents.h"
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <vector>

namespace platform::display {

namespace {

// Parents come before their children. Only containers are descended into, so the look inside a
// SimpleButton is not gathered.
void collect(const DisplayObjectPtr& node, std::vector<DisplayObjectPtr>& out) {
    out.push_back(node);
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node)) {
        for (const auto& child : container->children()) {
            collect(child, out);
        }
    }
}

} // namespace

Stage::Stage(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _enterFrame(std::make_shared<events::Event>(DisplayEvents::ENTER_FRAME)) {}

void Stage::setSize(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
}

void Stage::setFrameRate(double fps) {
    // Zero, negative and NaN rates all fail this test and leave the old rate in place.
    if (fps > 0) {
        _frameRate = fps;
    }
}

void Stage::setFocus(const DisplayObjectPtr& object) {
    const auto previous = _focus.lock();
    if (previous == object) {
        return;
    }
    _focus = object;
    if (previous) {
        previous->dispatchEvent(std::make_shared<events::Event>(DisplayEvents::FOCUS_OUT, true));
    }
    // A focus-out listener may have moved the focus on; the object then gets no focus-in.
    if (object && _focus.lock() == object) {
        object->dispatchEvent(std::make_shared<events::Event>(DisplayEvents::FOCUS_IN, true));
    }
}

void Stage::advanceFrame() {
    // Snapshots: scripts and listeners may change the tree while the frame runs.
    // The node list is a member so that a steady frame allocates nothing.
    const auto self = std::static_pointer_cast<DisplayObject>(shared_from_this());
    _frameNodes.clear();
    collect(self, _frameNodes);
    for (const auto& node : _frameNodes) {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(node)) {
            clip->advanceFrame();
        }
    }
    _frameNodes.clear();
    collect(self, _frameNodes);
    for (const auto& node : _frameNodes) {
        if (node->hasEventListener(DisplayEvents::ENTER_FRAME)) {
            node->dispatchEvent(_enterFrame);
        }
    }
    // Lets go of the nodes, so that removed ones are not kept alive until the next frame.
    _frameNodes.clear();
}

} // namespace platform::display
