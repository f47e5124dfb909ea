#pragma once

#include "gui/forms/winForm/WinFormButton.h"

namespace forms::winform {

// The button of a custom-style popup, drawn from the library class "MenuButton": shows
// "normalUp" while enabled and "disable" while disabled, and has no pressed look.
class MenuButton : public SkinnableButton {
public:
    static std::shared_ptr<MenuButton> create();

    void enableButton() override;
    void disableButton() override;

    std::string className() const override { return "MenuButton"; }

private:
    // Whether both looks are there; warns when one is missing.
    bool hasLooks() const;
};

} // namespace forms::winform
