#pragma once

#include "gui/client/interfaces/util/button/BaseButton.h"

namespace forms::winform {

// A message-box button that takes its looks from the skin graphic of its key where a skin has one.
class SkinnableButton : public client::interfaces::util::button::BaseButton {
protected:
    using BaseButton::BaseButton;
    // Sets the button up on its drawn looks, then puts the skin's in their place: each state the
    // skin clip has, its "text_txt", and its position where it is not 0.
    void setUp(const std::string& skinKey);

private:
    void takeState(const platform::display::DisplayObjectContainer& skin, const std::string& name,
                   platform::display::DisplayObjectPtr& state);
};

// The buttons of the normal and the error style, drawn from the library class of their name:
// enabled, selected, mouse-over and disabled looks and the label "text_txt".
class NormalButton : public SkinnableButton {
public:
    static std::shared_ptr<NormalButton> create();
    std::string className() const override { return "NormalButton"; }
};

class ErrorButton : public SkinnableButton {
public:
    static std::shared_ptr<ErrorButton> create();
    std::string className() const override { return "ErrorButton"; }
};

} // namespace forms::winform
