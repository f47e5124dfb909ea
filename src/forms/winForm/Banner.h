#pragma once

#include "platform/display/MovieClip.h"

#include <cstdint>

namespace forms::winform {

// The title strip of a framed popup: child 0 the stroke, child 1 the fill.
class Banner : public platform::display::MovieClip {
protected:
    void draw(std::uint32_t stroke, std::uint32_t fill);
};

class NormalBanner : public Banner {
public:
    static std::shared_ptr<NormalBanner> create();
    std::string className() const override { return "NormalBanner"; }
};

class ErrorBanner : public Banner {
public:
    static std::shared_ptr<ErrorBanner> create();
    std::string className() const override { return "ErrorBanner"; }
};

} // namespace forms::winform
