#pragma once

#include "mvc/online/mvc/client/interfaces/views/IDisablingGui.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"

namespace games::slot::common::views::impl {

// Elements of the generic slot views that are drawings only; their art comes with the game.

class SlotCommonReelBackground : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    std::string className() const override { return "SlotCommonReelBackground"; }
};

class SlotCommonReelForeground : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    std::string className() const override { return "SlotCommonReelForeground"; }
};

class SlotCommonInterfaceBackground : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    std::string className() const override { return "SlotCommonInterfaceBackground"; }
};

// Its mediator disables and enables it with the interface; the drawing shows no difference.
class SlotCommonInterfaceForeground : public online::mvc::client::interfaces::views::ViewBaseVexel,
                                      public online::mvc::client::interfaces::views::IDisablingGui {
public:
    void disable() override {}
    void enable() override {}
    std::string className() const override { return "SlotCommonInterfaceForeground"; }
};

class SlotCommonPosButton : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    std::string className() const override { return "SlotCommonPosButton"; }
};

class SlotCommonPos : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    std::string className() const override { return "SlotCommonPos"; }
};

class SlotCommonBonusOs : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    std::string className() const override { return "SlotCommonBonusOs"; }
};

class SlotCommonLogo : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    std::string className() const override { return "SlotCommonLogo"; }
};

// The gamble panel; the generic layer never gambles, so nothing calls its amounts.
class SlotCommonGamble : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    virtual void setWinAmount(double /*amount*/) {}
    virtual void setLooseAmount(double /*amount*/) {}
    std::string className() const override { return "SlotCommonGamble"; }
};

} // namespace games::slot::common::views::impl
