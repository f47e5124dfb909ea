#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {

struct FrameLabel {
    std::string name;
    int frame;
};

// Frames first..last, both counted from 1.
struct FrameSpan {
    int first;
    int last;
};

// Placement values a timeline sets for one frame; unset ones stay as they are.
struct FramePose {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

// A sprite with a timeline of numbered frames from 1. Timeline layers are children that the
// timeline shows on their frames (one instance for all of them, so its state survives frame
// changes) and takes out of the child list on the others; children added by code stay. A
// playing clip moves on one frame each stage frame and wraps from the last to the first.
// Arriving at a frame runs its frame script, which may stop or move the clip again.
class MovieClip : public Sprite {
public:
    MovieClip();

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const { return _totalFrames; }
    bool isPlaying() const { return _playing; }
    // The label of the nearest labelled frame at or before the current one, or "".
    std::string currentLabel() const;
    // The label of exactly the current frame, or "".
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const { return _labels; }

    void play();
    void stop();
    // Frame numbers are clamped to 1..totalFrames; an unknown label leaves the clip as it is
    // and answers false.
    void gotoAndPlay(int frame);
    bool gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    bool gotoAndStop(const std::string& label);
    // Move one frame (not past the ends) and stop.
    void nextFrame();
    void prevFrame();

    // The function runs each time the clip arrives at the frame; null removes it.
    void addFrameScript(int frame, std::function<void()> script);

    // Building the timeline (the clip library does this).
    void setTotalFrames(int frames);
    void addFrameLabel(const std::string& name, int frame);
    // An empty span list puts the object on every frame; poses animate it frame by frame.
    void addTimelineLayer(const DisplayObjectPtr& object, std::vector<FrameSpan> spans = {},
                          std::map<int, FramePose> poses = {});

    // One step of a playing clip; the stage calls it every frame.
    void advanceFrame();

    std::string className() const override { return "MovieClip"; }

private:
    struct Layer {
        DisplayObjectPtr object;
        std::vector<FrameSpan> spans;
        std::map<int, FramePose> poses;
        bool onFrame(int frame) const;
    };

    std::optional<int> frameOfLabel(const std::string& label) const;
    void arriveAt(int frame);
    void showLayers();

    int _currentFrame = 1;
    int _totalFrames = 1;
    bool _playing = true;
    std::vector<FrameLabel> _labels;
    std::map<int, std::function<void()>> _scripts;
    std::vector<Layer> _layers;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

} // namespace platform::display
