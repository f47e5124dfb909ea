/*
 * Turns clicks on the meter button into TOGGLE_METER_ACTION, raised through the views factory
 * without a model. setGuiInstance subscribes to the click, and destroy ends the subscription if
 * the flag says there is one.
 */
#include "mvc/games/common/mvc/view/mediators/CommonMeterToggleMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/input/MouseEvent.h"

namespace games::common::mvc::view::mediators {

CommonMeterToggleMediator::CommonMeterToggleMediator()
    : _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.view.mediators.CommonMeterToggleMediator")) {}

CommonMeterToggleMediator::~CommonMeterToggleMediator() = default;

void CommonMeterToggleMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    auto button = std::dynamic_pointer_cast<impl::CommonToggleMeterButton>(gui);
    // An object of the wrong type is logged and changes nothing, so a button set earlier keeps its
    // listener.
    if (!button) {
        _logger->warning("CommonToggleMeterButton not provided as gui object. gui = " + elementText(gui));
        return;
    }
    _gui = std::move(button);
    // The listener captures this, so it must not fire once the mediator is gone.
    _click.add(*_gui, platform::input::MouseEvent::CLICK,
               [this](const platform::events::EventPtr& event) { buttonClicked(event); });
    _listenersRegistered = true;
}

void CommonMeterToggleMediator::buttonClicked(const platform::events::EventPtr&) {
    _logger->fine("Toggle cash display buttonClicked.");
    playClickSound();
    // Without a factory the click still makes its sound but raises no action.
    if (auto* factory = ViewFactory()) {
        factory->invokeAction(actions::CommonActionsCreator::TOGGLE_METER_ACTION, nullptr);
    }
}

void CommonMeterToggleMediator::destroy() {
    if (_listenersRegistered) {
        // Cleared while _gui still holds the button the listener was added to.
        _click.clear();
        _listenersRegistered = false;
    }
    MediatorBase::destroy();
    _gui.reset();
}

} // namespace games::common::mvc::view::mediators
