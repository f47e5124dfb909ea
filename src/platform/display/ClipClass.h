#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"
#include "platform/display/SvgDocument.h"
#include "platform/display/TextFormat.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {

// One layer of a library class, as its description file gives it.
struct ClipLayer {
    enum class Kind { Picture, Text, Child };
    Kind kind = Kind::Picture;
    std::string name;       // the child's or text field's name; empty for anonymous pictures
    std::string className;  // a child's class, "@holder" for an empty container, "svg" for a picture
    SvgDocumentPtr picture; // for pictures and "svg" children
    Point at;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    std::vector<FrameSpan> frames; // empty: every frame
    std::map<int, FramePose> poses;
    // Text fields: the design box, format, fixed caption and input switches.
    Rectangle box;
    TextFormat format;
    std::string caption;
    bool input = false;
    bool password = false;
    bool wordWrap = false;
    std::string autoSize = "none";
    // A plate behind the box and a line around it, shown and hidden with the field.
    std::optional<std::uint32_t> background;
    std::optional<std::uint32_t> border;
    // A halo around the lettering, so that it reads on any ground; none when strength is 0.
    std::uint32_t glowColor = 0;
    double glowBlur = 0;
    double glowStrength = 0;
};

// A class of a clip library: what create() builds.
struct ClipClass {
    enum class Kind { Clip, Button8, SimpleButton, Bitmap };
    std::string name;
    Kind kind = Kind::Clip;
    double width = 0;
    double height = 0;
    int frames = 1;
    std::vector<FrameLabel> labels;
    // Turned classes: instances get this rotation and scale, and their content is moved by -origin.
    double turn = 0;
    Point origin;
    double scale = 1;
    std::vector<ClipLayer> layers;
};

} // namespace platform::display
