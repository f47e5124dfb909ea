#pragma once

#include "platform/display/MovieClip.h"

#include <cstdint>

namespace forms::winform {

// The title strip of a framed popup: child 0 the stroke, child 1 the fill.
class Banner : public platform::display::MovieClip {
public:
    Banner(std::uint32_t stroke, std::uint32_t fill);
};

class NormalBanner : public Banner {
public:
    NormalBanner();
    std::string className() const override { return "NormalBanner"; }
};

class ErrorBanner : public Banner {
public:
    ErrorBanner();
    std::string className() const override { return "ErrorBanner"; }
};

} // namespace forms::winform
