/*
 * Receives a placeholder from the view layer and fills it when COMPONENT_LOADED_ACTION brings a
 * display object. handleAction checks the action and the model's type, then leaves the placing to
 * the virtual componentLoaded.
 */
#include "mvc/games/common/mvc/view/mediators/CommonComponentMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/ElementText.h"

namespace games::common::mvc::view::mediators {

CommonComponentMediator::CommonComponentMediator()
    : _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.view.mediators.CommonComponentMediator")) {}

void CommonComponentMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    auto placeHolder = std::dynamic_pointer_cast<impl::CommonComponentPlaceHolder>(gui);
    // A wrong element is only logged, and a placeholder accepted earlier stays in use.
    if (!placeHolder) {
        _logger->warning("Gui isn't of correct type. gui=" + elementText(gui) +
                         ", expected=CommonComponentPlaceHolder");
        return;
    }
    _gui = std::move(placeHolder);
    _gui->createMovie();
}

void CommonComponentMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                           const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId != actions::CommonActionsCreator::COMPONENT_LOADED_ACTION) {
        return;
    }
    _logger->fine("handleAction invoked. actionId = " + actionId + ", model = " + elementText(model));
    // A model that is not a display object, null included, is skipped without a warning.
    if (auto component = std::dynamic_pointer_cast<platform::display::DisplayObject>(model)) {
        componentLoaded(component);
    }
}

void CommonComponentMediator::componentLoaded(const platform::display::DisplayObjectPtr& component) {
    if (_gui) {
        _gui->addChild(component);
    }
    // Remembered even when there is no placeholder, but a placeholder that arrives later does not
    // pick it up.
    _component = component;
}

void CommonComponentMediator::destroy() {
    MediatorBase::destroy();
    // A component loaded after this is remembered but no longer placed.
    _gui.reset();
}

} // namespace games::common::mvc::view::mediators
