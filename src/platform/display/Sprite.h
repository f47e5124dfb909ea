#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform::display {

// A container with its own vector drawing below its children, and the button switches.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    // A button-mode sprite takes pointer input as a button (hand cursor, key activation).
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on) { _buttonMode = on; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool on) { _useHandCursor = on; }
    // Another sprite whose shape stands for this one in pointer hit tests; held weakly, as it
    // is usually this sprite's own child.
    std::shared_ptr<Sprite> hitArea() const { return _hitArea.lock(); }
    void setHitArea(const std::shared_ptr<Sprite>& area) { _hitArea = area; }

    Rectangle contentBounds() const override { return _graphics.bounds(); }
    bool contentHit(Point local) const override { return _graphics.hitTest(local); }
    void paintContent(ContentPainter& painter) const override;
    std::string className() const override { return "Sprite"; }

private:
    Graphics _graphics;
    bool _buttonMode = false;
    bool _useHandCursor = true;
    std::weak_ptr<Sprite> _hitArea;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace platform::display
