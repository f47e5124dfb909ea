/*
 * Turns clicks on one button into the start and end of autoplay and keeps that button in step with
 * the interface and money actions. setGuiInstance supplies the button and subscribes to its
 * clicks; after that handleAction enables or disables it, and autoplayButtonInvoked switches
 * between start and end by the parity of _counter. _autoplay_active decides whether an interface
 * lock reaches the button, so it is updated before the actions are raised.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonAutoplayMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "platform/input/MouseEvent.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/views/mediators/MediatorActions.h"

namespace games::slot::common::views::mediators {

using games::common::mvc::actions::CommonActionsCreator;

SlotCommonAutoplayMediator::SlotCommonAutoplayMediator()
    : _logger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.views.mediators.SlotCommonAutoplayMediator")) {}

void SlotCommonAutoplayMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _autoplay_button = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::IButtonGui>(gui);
    if (!_autoplay_button) {
        _logger->warning("guiInstance is not of correct type. This mediator will not work properly");
        return;
    }
    addButtonsListeners();
}

void SlotCommonAutoplayMediator::handleAction(const std::string& actionId, const platform::ObjectPtr&,
                                              const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::DISABLE_INTERFACE_ACTION) {
        // The start click itself raises this action, so a running autoplay must skip it, or the
        // player could not click again to end it.
        if (!_autoplay_active) {
            disableGUI();
        }
    } else if (actionId == CommonActionsCreator::ENABLE_INTERFACE_ACTION ||
               actionId == CommonActionsCreator::ENOUGH_MONEY_ACTION) {
        enableGUI();
    } else if (actionId == CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION) {
        // Back to zero, so the next click counts 1 and starts autoplay; a counter left at 1 would
        // turn that click into 2, an end for something already ended.
        _counter = 0;
        _autoplay_active = false;
        raiseAction(*this, CommonActionsCreator::SET_AUTOPLAY_ACTION,
                    std::make_shared<platform::Flag>(false));
        disableGUI();
    } else if (actionId == actions::SlotCommonActionsCreator::DISABLE_AUTOPLAY) {
        disableGUI();
    }
}

void SlotCommonAutoplayMediator::autoplayButtonInvoked(const platform::events::EventPtr&) {
    ++_counter;
    if (_counter % 2 == 1) {
        // Set before the lock goes out, because handleAction reads it if DISABLE_INTERFACE_ACTION
        // comes back to this mediator.
        _autoplay_active = true;
        raiseAction(*this, CommonActionsCreator::SET_AUTOPLAY_ACTION, std::make_shared<platform::Flag>(true));
        raiseAction(*this, CommonActionsCreator::DISABLE_INTERFACE_ACTION);
        raiseAction(*this, CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
    } else {
        _autoplay_active = false;
        raiseAction(*this, CommonActionsCreator::SET_AUTOPLAY_ACTION,
                    std::make_shared<platform::Flag>(false));
    }
}

void SlotCommonAutoplayMediator::enableGUI() {
    if (!_autoplay_button) {
        return;
    }
    // The button may be subscribed already, from setGuiInstance or an earlier enable; a second
    // handler could count one press twice, a start and an end at once.
    removeEventListeners();
    addButtonsListeners();
    _autoplay_button->enable();
}

void SlotCommonAutoplayMediator::disableGUI() {
    if (!_autoplay_button) {
        return;
    }
    removeEventListeners();
    _autoplay_button->disable();
}

void SlotCommonAutoplayMediator::addButtonsListeners() {
    if (auto dispatcher = std::dynamic_pointer_cast<platform::events::EventDispatcher>(_autoplay_button)) {
        _click.add(*dispatcher, platform::input::MouseEvent::CLICK,
                   [this](const platform::events::EventPtr& event) { autoplayButtonInvoked(event); });
    }
}

void SlotCommonAutoplayMediator::removeEventListeners() {
    _click.clear();
}

void SlotCommonAutoplayMediator::destroyGui() {
    // The handler holds a raw this, so it is dropped before the button and the base go.
    removeEventListeners();
    _autoplay_button.reset();
    MediatorBase::destroyGui();
}

} // namespace games::slot::common::views::mediators
