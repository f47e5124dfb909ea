#pragma once

#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

#include <cstdint>

namespace games::slot::common::views::mediators {

// The mediators of the small panels. They handle no action; a subclass or its element calls the
// view openers on the player's input.

class SlotCommonBonusButtonMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    void invokeShowBonusOsViewAction();
};

class SlotCommonBonusOsMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    void invokeDestroyBonusOsViewAction();
    // Shows a bonus win as the total payout.
    void invokePayoutUpdateAction(std::int32_t win);
};

class SlotCommonPosButtonMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    void invokeShowPosViewAction();
};

class SlotCommonPosMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    void invokeDestroyPosViewAction();
};

// The logo's view goes when a slot configuration arrives; its mediator does nothing.
class SlotCommonLogoMediator : public online::mvc::client::interfaces::views::MediatorBase {};

} // namespace games::slot::common::views::mediators
