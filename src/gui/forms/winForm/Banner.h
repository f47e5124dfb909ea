#pragma once

#include "platform/display/MovieClip.h"

namespace forms::winform {

// The title strips of the framed popups, drawn from the library class of their name: child 0
// the stroke, child 1 the fill.
class NormalBanner : public platform::display::MovieClip {
public:
    static std::shared_ptr<NormalBanner> create();
    std::string className() const override { return "NormalBanner"; }
};

class ErrorBanner : public platform::display::MovieClip {
public:
    static std::shared_ptr<ErrorBanner> create();
    std::string className() const override { return "ErrorBanner"; }
};

} // namespace forms::winform
