/*
 * Turns pointer movement over a marker into actions: entering it asks for the marker's own line to
 * be shown, leaving it asks for the paylines to be hidden. setGuiInstance subscribes both handlers
 * on the element, and destroy ends the subscriptions before it calls the base class.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonLineMarkMediator.h"

#include "platform/input/MouseEvent.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonLineObjectsModel.h"
#include "slotcommon/games/slot/common/views/mediators/MediatorActions.h"

namespace games::slot::common::views::mediators {

using actions::SlotCommonActionsCreator;

void SlotCommonLineMarkMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<impl::SlotCommonLineMark>(gui);
    if (!_gui) {
        return;
    }
    // Subscribed only after the cast succeeded, because pointerOver reads the line id from _gui
    // without a check of its own.
    _pointer.add(*_gui, platform::input::MouseEvent::MOUSE_OVER,
                 [this](const platform::events::EventPtr&) { pointerOver(); });
    _pointer.add(*_gui, platform::input::MouseEvent::MOUSE_OUT,
                 [this](const platform::events::EventPtr&) { pointerOut(); });
}

// A visibility time of 0 keeps the line drawn until the pointer leaves.
void SlotCommonLineMarkMediator::pointerOver() {
    auto line = std::make_shared<actions::model::SlotCommonCustomLineObjectModel>();
    line->LineObjectType = "Line";
    line->Id = _gui->getLineId();
    line->VisabilityTime = 0;
    auto request = std::make_shared<actions::model::SlotCommonLineObjectsModel>();
    request->addLine(line);
    raiseAction(*this, SlotCommonActionsCreator::SHOW_LINES_ACTION, request);
}

void SlotCommonLineMarkMediator::pointerOut() {
    // Carries no line id: the request covers all paylines, not just the one pointerOver asked for.
    raiseAction(*this, SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION);
}

void SlotCommonLineMarkMediator::destroy() {
    _pointer.clear();
    MediatorBase::destroy();
}

} // namespace games::slot::common::views::mediators
