#pragma once

#include "platform/display/MovieClip.h"

namespace forms::winform {

// The bodies of the framed popups, drawn from the library class of their name: child 0 the
// frame graphic.
class NormalFrame : public platform::display::MovieClip {
public:
    static std::shared_ptr<NormalFrame> create();
    // Sets the text of the frame's own field "message_txt".
    void setMessage(const std::string& text);
    std::string className() const override { return "NormalFrame"; }
};

class ErrorFrame : public platform::display::MovieClip {
public:
    static std::shared_ptr<ErrorFrame> create();
    std::string className() const override { return "ErrorFrame"; }
};

} // namespace forms::winform
