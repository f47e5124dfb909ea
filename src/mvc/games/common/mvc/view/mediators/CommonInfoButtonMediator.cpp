/*
 * Holds two small mediators that each wait for one action. The first passes a list on to its info
 * button; the second turns the free play action into a call of a virtual method that games can
 * override. Both log through loggers of their own.
 */
#include "mvc/games/common/mvc/view/mediators/CommonInfoButtonMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/ElementText.h"

namespace games::common::mvc::view::mediators {

using actions::CommonActionsCreator;

CommonInfoButtonMediator::CommonInfoButtonMediator()
    : _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.view.mediators.CommonInfoButtonMediator")) {}

void CommonInfoButtonMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    MediatorBase::setGuiInstance(gui);
    _logger->fine("setGuiInstance invoked. gui = " + elementText(gui));
    // Another type of element does not clear a button remembered earlier.
    if (auto button = std::dynamic_pointer_cast<impl::CommonInfoButton>(gui)) {
        _logger->fine("correct gui received. Remembering its reference.");
        _gui = std::move(button);
    }
}

void CommonInfoButtonMediator::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    // Every action is logged, also those that the test below then ignores.
    _logger->fine("handleAction invoked. actionId = " + actionId + ", injectedData = " +
                  (injectedData ? "[object Object]" : "null") + ", model = " + elementText(model));
    if (_gui && actionId == CommonActionsCreator::UPDATE_INFO_BUTTON_ACTION) {
        // A model that is not a List, or no model at all, reaches updateData as a null pointer.
        _gui->updateData(std::dynamic_pointer_cast<platform::List>(model));
    }
}

CommonFreePlayMediator::CommonFreePlayMediator()
    : _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.view.mediators.CommonFreePlayMediator")) {}

void CommonFreePlayMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                          const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId != CommonActionsCreator::FREE_PLAY_DETECTED_ACTION) {
        return;
    }
    _logger->finest("FREE_PLAY_DETECTED_ACTION invoked");
    auto text = std::dynamic_pointer_cast<platform::Text>(model);
    // A missing or non-text model becomes an empty string, so an override of freePlayState is
    // still called and must expect empty text.
    freePlayState(text ? text->value() : std::string());
}

// The text is unused at this level; it is passed for the sake of overrides.
void CommonFreePlayMediator::freePlayState(const std::string&) {
    _logger->fine("freePlayState invoked.");
}

} // namespace games::common::mvc::view::mediators
