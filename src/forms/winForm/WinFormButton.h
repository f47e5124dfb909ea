#pragma once

#include "client/interfaces/util/button/BaseButton.h"

namespace forms::winform {

// The buttons of the normal and the error style, drawn from the library class of their name:
// enabled, selected, mouse-over and disabled looks and the label "text_txt".
class NormalButton : public client::interfaces::util::button::BaseButton {
public:
    static std::shared_ptr<NormalButton> create();
    std::string className() const override { return "NormalButton"; }
};

class ErrorButton : public client::interfaces::util::button::BaseButton {
public:
    static std::shared_ptr<ErrorButton> create();
    std::string className() const override { return "ErrorButton"; }
};

} // namespace forms::winform
