#pragma once

#include "client/interfaces/util/button/BaseButton.h"

#include <cstdint>

namespace forms::winform {

// A message-box button drawn in code: enabled, selected, mouse-over and disabled looks and a label.
class WinFormButton : public client::interfaces::util::button::BaseButton {
protected:
    void draw(std::uint32_t fill, std::uint32_t stroke);
};

class NormalButton : public WinFormButton {
public:
    static std::shared_ptr<NormalButton> create();
    std::string className() const override { return "NormalButton"; }
};

class ErrorButton : public WinFormButton {
public:
    static std::shared_ptr<ErrorButton> create();
    std::string className() const override { return "ErrorButton"; }
};

} // namespace forms::winform
