/*
 * Turns clicks on one button into a bet-up or bet-down action, chosen by the button's id at the
 * moment of the click. The same class therefore serves both buttons, and an instance holds one of
 * them. setGuiInstance attaches the click handler at once; from then on the interface actions
 * detach and reattach it together with disabling and enabling the button. Other actions are
 * ignored, so the money check does not touch these buttons.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonChangeBetMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "platform/input/MouseEvent.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"
#include "slotcommon/games/slot/common/views/mediators/MediatorActions.h"

namespace games::slot::common::views::mediators {

using games::common::mvc::actions::CommonActionsCreator;

SlotCommonChangeBetMediator::SlotCommonChangeBetMediator()
    : _logger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.views.mediators.SlotCommonChangeBetMediator")) {}

void SlotCommonChangeBetMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    changeBet_button = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::IButtonGui>(gui);
    if (!changeBet_button) {
        _logger->warning("guiInstance is not of correct type. This mediator will not work properly");
        return;
    }
    // Clicks count from here on, before any ENABLE_INTERFACE_ACTION; the button's own enabled
    // state is left as it came.
    addButtonsListeners();
}

void SlotCommonChangeBetMediator::handleAction(
    const std::string& actionId, const platform::ObjectPtr&,
    const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::DISABLE_INTERFACE_ACTION) {
        disableGUI();
    } else if (actionId == CommonActionsCreator::ENABLE_INTERFACE_ACTION) {
        enableGUI();
    }
}

void SlotCommonChangeBetMediator::disableGUI() {
    if (!changeBet_button) {
        return;
    }
    removeEventListeners();
    changeBet_button->disable();
}

void SlotCommonChangeBetMediator::enableGUI() {
    if (!changeBet_button) {
        return;
    }
    // Clearing first keeps a single handler when the button was already subscribed; with two, one
    // click could move the bet by two steps.
    removeEventListeners();
    addButtonsListeners();
    changeBet_button->enable();
}

void SlotCommonChangeBetMediator::addButtonsListeners() {
    // A button that is no event dispatcher stays without a handler, and no warning is logged.
    if (auto dispatcher = std::dynamic_pointer_cast<platform::events::EventDispatcher>(changeBet_button)) {
        _click.add(*dispatcher, platform::input::MouseEvent::CLICK,
                   [this](const platform::events::EventPtr& event) { changeBetButtonInvoked(event); });
    }
}

void SlotCommonChangeBetMediator::removeEventListeners() {
    _click.clear();
}

void SlotCommonChangeBetMediator::changeBetButtonInvoked(const platform::events::EventPtr&) {
    if (!changeBet_button) {
        return;
    }
    const auto& id = changeBet_button->Id();
    if (id == SlotCommonViewsCreator::INCREASE_BET_BUTTON_ID) {
        // The sound hook runs before the action, so it cannot depend on whether the bet then
        // changed.
        betUpSound();
        invokeBetUpAction();
    } else if (id == SlotCommonViewsCreator::DECREASE_BET_BUTTON_ID) {
        betDownSound();
        invokeBetDownAction();
    }
}

void SlotCommonChangeBetMediator::invokeBetUpAction() {
    raiseAction(*this, actions::SlotCommonActionsCreator::BET_UP_ACTION);
}

void SlotCommonChangeBetMediator::invokeBetDownAction() {
    raiseAction(*this, actions::SlotCommonActionsCreator::BET_DOWN_ACTION);
}

void SlotCommonChangeBetMediator::destroyGui() {
    // Detached while the button is still held, since the handler points back at this mediator.
    removeEventListeners();
    changeBet_button.reset();
    MediatorBase::destroyGui();
}

} // namespace games::slot::common::views::mediators
