/*
 * Keeps a button usable from two independent conditions, the interface lock and the money check,
 * and turns a click into a bet. handleAction records the conditions in _enabled and
 * _notEnoughMoney, then calls enableGUI or disableGUI where needed. Those two attach and detach
 * the click handler along with the button's own state, with _listenersRegistered guarding against
 * doing either twice.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonBetMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "platform/input/MouseEvent.h"
#include "slotcommon/games/slot/common/views/mediators/MediatorActions.h"

namespace games::slot::common::views::mediators {

using games::common::mvc::actions::CommonActionsCreator;

SlotCommonBetMediator::SlotCommonBetMediator()
    : _logger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.views.mediators.SlotCommonBetMediator")) {}

void SlotCommonBetMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    bet_button = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::IButtonGui>(gui);
    if (!bet_button) {
        _logger->warning("guiInstance is not of correct type. This mediator will not work properly");
        return;
    }
    // A new button starts locked: it stays disabled until ENABLE_INTERFACE_ACTION arrives.
    _enabled = false;
    _notEnoughMoney = false;
    _listenersRegistered = false;
    disableGUI();
}

void SlotCommonBetMediator::handleAction(const std::string& actionId, const platform::ObjectPtr&,
                                         const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::DISABLE_INTERFACE_ACTION) {
        disableGUI();
        _enabled = false;
    } else if (actionId == CommonActionsCreator::ENABLE_INTERFACE_ACTION) {
        if (!_notEnoughMoney) {
            enableGUI();
        }
        // Recorded even when money is short: after not enough money and then enable, the button
        // stays off, but _enabled is true, so ENOUGH_MONEY_ACTION alone can switch it on.
        _enabled = true;
    } else if (actionId == CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION) {
        _notEnoughMoney = true;
        if (_enabled) {
            disableGUI();
        }
    } else if (actionId == CommonActionsCreator::ENOUGH_MONEY_ACTION) {
        _notEnoughMoney = false;
        // While the interface is locked just the flag changes; the next ENABLE_INTERFACE_ACTION
        // reads it and enables the button.
        if (_enabled) {
            enableGUI();
        }
    }
}

void SlotCommonBetMediator::enableGUI() {
    if (!bet_button) {
        return;
    }
    if (!_listenersRegistered) {
        addButtonsListeners();
    }
    bet_button->enable();
}

void SlotCommonBetMediator::disableGUI() {
    if (!bet_button) {
        return;
    }
    if (_listenersRegistered) {
        removeEventListeners();
    }
    bet_button->disable();
}

void SlotCommonBetMediator::addButtonsListeners() {
    if (auto dispatcher = std::dynamic_pointer_cast<platform::events::EventDispatcher>(bet_button)) {
        _click.add(*dispatcher, platform::input::MouseEvent::CLICK,
                   [this](const platform::events::EventPtr& event) { betButtonInvoked(event); });
        // Set only once a handler is attached; for a button that is no event dispatcher it stays
        // false, and the next enableGUI tries again.
        _listenersRegistered = true;
    }
}

void SlotCommonBetMediator::removeEventListeners() {
    _click.clear();
    _listenersRegistered = false;
}

void SlotCommonBetMediator::betButtonInvoked(const platform::events::EventPtr&) {
    invokeBetAction();
}

// The interface is locked before the game starts, so no second press can reach a button.
void SlotCommonBetMediator::invokeBetAction() {
    raiseAction(*this, CommonActionsCreator::DISABLE_INTERFACE_ACTION);
    raiseAction(*this, CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
}

void SlotCommonBetMediator::destroyGui() {
    // The handler captures this, so it must be gone before the button is released and the base
    // tears down.
    if (_listenersRegistered) {
        removeEventListeners();
    }
    bet_button.reset();
    MediatorBase::destroyGui();
}

} // namespace games::slot::common::views::mediators
