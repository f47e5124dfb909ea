/*
 * Serves a pair of up and down buttons that stands for the number of lines or for the bet per
 * line, depending on the element's id. A click is turned into the matching step action, and a
 * value arriving in a set action becomes the label of the element it belongs to; the new value is
 * not worked out here. Disabling the interface drops the click listeners and enabling adds them
 * again.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonUpDownMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "platform/input/MouseEvent.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"
#include "slotcommon/games/slot/common/views/mediators/MediatorActions.h"

namespace games::slot::common::views::mediators {

using actions::SlotCommonActionsCreator;
using games::common::mvc::actions::CommonActionsCreator;

SlotCommonUpDownMediator::SlotCommonUpDownMediator()
    : _logger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.views.mediators.SlotCommonLinesButtonMediator")) {}

void SlotCommonUpDownMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::IUpDownButtonGui>(gui);
    if (_gui) {
        addButtonsEventListeners();
    }
}

void SlotCommonUpDownMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                            const online::mvc::client::interfaces::actions::InjectedData*) {
    if (!_gui) {
        return;
    }
    if (actionId == CommonActionsCreator::DISABLE_INTERFACE_ACTION) {
        removeButtonsEventListeners();
        _gui->disable();
    } else if (actionId == CommonActionsCreator::ENABLE_INTERFACE_ACTION) {
        _gui->enable();
        // Enabling may come without a disabling before it. Dropping the listeners first prevents a
        // second set, with which one click would raise its action twice.
        removeButtonsEventListeners();
        addButtonsEventListeners();
    } else if (actionId == SlotCommonActionsCreator::SET_BET_PER_LINE_ACTION) {
        showLabel(SlotCommonViewsCreator::BET_PER_LINE_BUTTON_ID, model);
    } else if (actionId == SlotCommonActionsCreator::SET_BET_LINES_ACTION) {
        showLabel(SlotCommonViewsCreator::LINES_BUTTON_ID, model);
    }
}

void SlotCommonUpDownMediator::showLabel(const std::string& buttonId, const platform::ObjectPtr& model) {
    // Checked before the model, so an element with another id ignores the value without a warning
    // about its type.
    if (_gui->Id() != buttonId) {
        return;
    }
    auto text = std::dynamic_pointer_cast<platform::Text>(model);
    if (!text) {
        _logger->warning("Object null or not String, ignorring!");
        return;
    }
    _gui->setLabel(text->value());
}

bool SlotCommonUpDownMediator::isPlacedAs(const std::string& placementId) const {
    return _gui && _gui->Id() == placementId;
}

void SlotCommonUpDownMediator::upSelected(const platform::events::EventPtr&) {
    // Called before the id is looked at, so an element that matches neither configuration still
    // gets here but raises no action.
    buttonUpSound();
    const auto& lines = SlotCommonViewsCreator::LINES_BUTTON_Config;
    const auto& betPerLine = SlotCommonViewsCreator::BET_PER_LINE_Config;
    // Either configuration may be unset, hence the null check before its Id is read. Lines are
    // tested first and win if both carry the same id.
    if (lines && isPlacedAs(lines->Id)) {
        invokeLinesUp();
    } else if (betPerLine && isPlacedAs(betPerLine->Id)) {
        invokeBetUp();
    }
}

void SlotCommonUpDownMediator::downSelected(const platform::events::EventPtr&) {
    buttonDownSound();
    const auto& lines = SlotCommonViewsCreator::LINES_BUTTON_Config;
    const auto& betPerLine = SlotCommonViewsCreator::BET_PER_LINE_Config;
    if (lines && isPlacedAs(lines->Id)) {
        invokeLinesDown();
    } else if (betPerLine && isPlacedAs(betPerLine->Id)) {
        invokeBetDown();
    }
}

void SlotCommonUpDownMediator::invokeLinesUp() {
    raiseAction(*this, SlotCommonActionsCreator::LINES_UP_ACTION);
}
void SlotCommonUpDownMediator::invokeLinesDown() {
    raiseAction(*this, SlotCommonActionsCreator::LINES_DOWN_ACTION);
}
void SlotCommonUpDownMediator::invokeBetUp() {
    raiseAction(*this, SlotCommonActionsCreator::BET_UP_ACTION);
}
void SlotCommonUpDownMediator::invokeBetDown() {
    raiseAction(*this, SlotCommonActionsCreator::BET_DOWN_ACTION);
}

void SlotCommonUpDownMediator::addButtonsEventListeners() {
    auto up = std::dynamic_pointer_cast<platform::events::EventDispatcher>(_gui->UpButton());
    auto down = std::dynamic_pointer_cast<platform::events::EventDispatcher>(_gui->DownButton());
    // Both buttons are listened to or neither: if one is missing or is no event dispatcher, the
    // other gets no listener either.
    if (!up || !down) {
        return;
    }
    _clicks.add(*up, platform::input::MouseEvent::CLICK,
                [this](const platform::events::EventPtr& event) { upSelected(event); });
    _clicks.add(*down, platform::input::MouseEvent::CLICK,
                [this](const platform::events::EventPtr& event) { downSelected(event); });
}

void SlotCommonUpDownMediator::removeButtonsEventListeners() {
    _clicks.clear();
}

void SlotCommonUpDownMediator::destroyGui() {
    // The click handlers capture this and lead to code that reads _gui, so they go before the
    // element is released.
    removeButtonsEventListeners();
    _gui.reset();
    MediatorBase::destroyGui();
}

} // namespace games::slot::common::views::mediators
