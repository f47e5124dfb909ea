/*
 * Runs a clip's timeline. Steps and jumps meet in arriveAt, which clamps the frame, brings the
 * child list in line with it through showLayers, and then runs the frame's script. Building calls
 * such as addTimelineLayer refresh the children directly and run no script.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace platform::display {

MovieClip::MovieClip() = default;

std::string MovieClip::currentLabel() const {
    const FrameLabel* best = nullptr;
    for (const auto& label : _labels) {
        // With >=, the last added of several labels on one frame wins here, whereas
        // currentFrameLabel returns the first added.
        if (label.frame <= _currentFrame && (!best || label.frame >= best->frame)) {
            best = &label;
        }
    }
    return best ? best->name : "";
}

std::string MovieClip::currentFrameLabel() const {
    for (const auto& label : _labels) {
        if (label.frame == _currentFrame) {
            return label.name;
        }
    }
    return "";
}

void MovieClip::play() {
    _playing = true;
}

void MovieClip::stop() {
    _playing = false;
}

void MovieClip::gotoAndPlay(int frame) {
    // The playing flag is set before arriving, so that a stop() in the frame's script has the last
    // word.
    _playing = true;
    arriveAt(frame);
}

bool MovieClip::gotoAndPlay(const std::string& label) {
    const auto frame = frameOfLabel(label);
    if (frame) {
        gotoAndPlay(*frame);
    }
    return frame.has_value();
}

void MovieClip::gotoAndStop(int frame) {
    _playing = false;
    arriveAt(frame);
}

bool MovieClip::gotoAndStop(const std::string& label) {
    const auto frame = frameOfLabel(label);
    if (frame) {
        gotoAndStop(*frame);
    }
    return frame.has_value();
}

void MovieClip::nextFrame() {
    gotoAndStop(std::min(_currentFrame + 1, _totalFrames));
}

void MovieClip::prevFrame() {
    gotoAndStop(std::max(_currentFrame - 1, 1));
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script) {
        _scripts[frame] = std::move(script);
    } else {
        _scripts.erase(frame);
    }
}

void MovieClip::setTotalFrames(int frames) {
    _totalFrames = std::max(frames, 1);
    // Shrinking below the current frame moves the clip to the new last frame without running its
    // script. Labels and scripts keep their frame numbers.
    if (_currentFrame > _totalFrames) {
        _currentFrame = _totalFrames;
        showLayers();
    }
}

void MovieClip::addFrameLabel(const std::string& name, int frame) {
    // Clamped to the total known now, so setTotalFrames has to come first: on a clip still one
    // frame long, a label for frame 20 lands on frame 1.
    _labels.push_back({name, std::clamp(frame, 1, _totalFrames)});
    std::stable_sort(_labels.begin(), _labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
}

void MovieClip::addTimelineLayer(const DisplayObjectPtr& object, std::vector<FrameSpan> spans,
                                 std::map<int, FramePose> poses) {
    if (!object) {
        return;
    }
    _layers.push_back({object, std::move(spans), std::move(poses)});
    showLayers();
}

void MovieClip::advanceFrame() {
    if (!_playing || _totalFrames <= 1) {
        return;
    }
    arriveAt(_currentFrame == _totalFrames ? 1 : _currentFrame + 1);
}

bool MovieClip::Layer::onFrame(int frame) const {
    if (spans.empty()) {
        return true;
    }
    return std::any_of(spans.begin(), spans.end(),
                       [frame](const FrameSpan& span) { return frame >= span.first && frame <= span.last; });
}

std::optional<int> MovieClip::frameOfLabel(const std::string& label) const {
    for (const auto& entry : _labels) {
        if (entry.name == label) {
            return entry.frame;
        }
    }
    return std::nullopt;
}

void MovieClip::arriveAt(int frame) {
    frame = std::clamp(frame, 1, _totalFrames);
    // Going to the current frame neither reruns its script nor applies its poses again; only the
    // playing flag set by the caller changes.
    if (frame == _currentFrame) {
        return;
    }
    _currentFrame = frame;
    // The children are updated first, so the script finds those of its own frame.
    showLayers();
    const auto script = _scripts.find(frame);
    if (script != _scripts.end()) {
        // Copied: the script may replace itself.
        const auto run = script->second;
        run();
    }
}

void MovieClip::showLayers() {
    // Timeline children keep the layer order among themselves; code-added ones stay where they are.
    int insertAt = 0;
    // insertAt is the slot just after the last layer shown. With children A and X, X added by
    // code, a returning layer B that follows A goes to slot 1, giving A, B, X.
    for (const auto& layer : _layers) {
        const int index = getChildIndex(*layer.object);
        if (!layer.onFrame(_currentFrame)) {
            if (index >= 0) {
                removeChildAt(index);
            }
            continue;
        }
        if (index < 0) {
            // Removing a child that sat lower in the list can leave insertAt past the end, hence
            // the min.
            addChildAt(layer.object, std::min(insertAt, numChildren()));
            insertAt = getChildIndex(*layer.object) + 1;
        } else {
            insertAt = index + 1;
        }
        const auto pose = layer.poses.find(_currentFrame);
        // Poses apply on their exact frame only. A frame without one keeps the values already set,
        // and a jump does not apply the poses it passes over.
        if (pose != layer.poses.end()) {
            const FramePose& p = pose->second;
            auto& o = *layer.object;
            o.setX(p.x.value_or(o.x()));
            o.setY(p.y.value_or(o.y()));
            o.setScaleX(p.scaleX.value_or(o.scaleX()));
            o.setScaleY(p.scaleY.value_or(o.scaleY()));
            o.setRotation(p.rotation.value_or(o.rotation()));
            o.setAlpha(p.alpha.value_or(o.alpha()));
        }
    }
}

} // namespace platform::display
