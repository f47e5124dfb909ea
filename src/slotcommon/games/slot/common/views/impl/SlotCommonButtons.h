#pragma once

#include "mvc/online/mvc/client/interfaces/views/IButtonGui.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexelButton.h"

namespace games::slot::common::views::impl {

// A button of the generic interface that draws no state: its caption is ignored and reads as
// none, and enabling, disabling, hiding and showing change nothing. A game's button is a
// subclass that draws them.
class SlotCommonButton : public online::mvc::client::interfaces::views::ViewBaseVexelButton,
                         public online::mvc::client::interfaces::views::IButtonGui {
public:
    void setLabel(const std::string& /*label*/) override {}
    std::string label() const override { return {}; }
    void disable() override {}
    void enable() override {}
    void hide() override {}
    void show() override {}
};

class SlotCommonAutoplayButton : public SlotCommonButton {
public:
    std::string className() const override { return "SlotCommonAutoplayButton"; }
};

class SlotCommonBetButton : public SlotCommonButton {
public:
    std::string className() const override { return "SlotCommonBetButton"; }
};

class SlotCommonBonusButton : public SlotCommonButton {
public:
    std::string className() const override { return "SlotCommonBonusButton"; }
};

class SlotCommonIncreaseBetButton : public SlotCommonButton {
public:
    std::string className() const override { return "SlotCommonIncreaseBetButton"; }
};

class SlotCommonDecreaseBetButton : public SlotCommonButton {
public:
    std::string className() const override { return "SlotCommonDecreaseBetButton"; }
};

} // namespace games::slot::common::views::impl
