#pragma once

#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/events/EventDispatcher.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonLineMark.h"

#include <memory>

namespace games::slot::common::views::mediators {

// A payline marker: while the pointer rests on it, its line is drawn.
class SlotCommonLineMarkMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void destroy() override;

private:
    void pointerOver();
    void pointerOut();

    std::shared_ptr<impl::SlotCommonLineMark> _gui;
    platform::events::Subscriptions _pointer;
};

} // namespace games::slot::common::views::mediators
