#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

// The root of the shown tree: its size in pixels, frame rate, background and focus. Each
// frame pulse moves playing clips on and then sends the enter-frame event through the tree.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    void setSize(int width, int height);
    double frameRate() const { return _frameRate; }
    void setFrameRate(double fps);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { _color = rgb; }
    const std::string& scaleMode() const { return _scaleMode; }
    void setScaleMode(std::string mode) { _scaleMode = std::move(mode); }
    const std::string& align() const { return _align; }
    void setAlign(std::string align) { _align = std::move(align); }
    const std::string& displayState() const { return _displayState; }
    void setDisplayState(std::string state) { _displayState = std::move(state); }
    // The degrees (0 or 90) by which the content draws itself turned on the stage, for a game
    // that a phone shows in landscape: a desktop window turns the stage back by them, as a
    // player turns the phone. Pictures of the stage stay as it is drawn.
    int contentTurn() const { return _contentTurn; }
    void setContentTurn(int degrees) { _contentTurn = degrees == 90 ? 90 : 0; }

    // The object receiving key input, or null.
    DisplayObjectPtr focus() const { return _focus.lock(); }
    // Sends focus-out to the object losing the focus and focus-in to the one gaining it.
    void setFocus(const DisplayObjectPtr& object);

    // One frame: every playing clip in the tree steps, then enter-frame listeners run.
    void advanceFrame();

    std::string className() const override { return "Stage"; }

private:
    int _width;
    int _height;
    double _frameRate = 60;
    std::uint32_t _color = 0xFFFFFF;
    std::string _scaleMode = "showAll";
    std::string _align;
    std::string _displayState = "normal";
    int _contentTurn = 0;
    std::weak_ptr<DisplayObject> _focus;
    std::vector<DisplayObjectPtr> _frameNodes;
    events::EventPtr _enterFrame;
};

using StagePtr = std::shared_ptr<Stage>;

} // namespace platform::display
