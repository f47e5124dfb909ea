#pragma once

#include "platform/display/MovieClip.h"

#include <cstdint>

namespace forms::winform {

// The body of a framed popup: child 0 the frame graphic.
class Frame : public platform::display::MovieClip {
protected:
    void draw(std::uint32_t fill, std::uint32_t stroke);
};

// Also carries the text field "message_txt".
class NormalFrame : public Frame {
public:
    static std::shared_ptr<NormalFrame> create();
    void setMessage(const std::string& text);
    std::string className() const override { return "NormalFrame"; }
};

class ErrorFrame : public Frame {
public:
    static std::shared_ptr<ErrorFrame> create();
    std::string className() const override { return "ErrorFrame"; }
};

} // namespace forms::winform
