/*
 * Writes one line of text chosen by the incoming action: the caller's own text, an empty one, or
 * one of two fixed messages about money. The texts go through show, which replaces the previous
 * one, so the last message wins.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonGameInfoMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/ElementText.h"

namespace games::slot::common::views::mediators {

using games::common::mvc::actions::CommonActionsCreator;

SlotCommonGameInfoMediator::SlotCommonGameInfoMediator()
    : _logger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.views.mediators.SlotCommonGameInfoMediator")) {}

void SlotCommonGameInfoMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::ITextGui>(gui);
    // With a wrong element _gui is null; the mediator keeps taking actions, but show drops the
    // text.
    if (!_gui) {
        _logger->warning("incorrect gui type received. gui = " + games::common::mvc::view::elementText(gui));
    }
}

void SlotCommonGameInfoMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                              const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::SHOW_GAME_INFO_ACTION) {
        // Only a Text model is shown; for anything else, null included, the old line stays and the
        // mistake is logged.
        if (auto text = std::dynamic_pointer_cast<platform::Text>(model)) {
            show(text->value());
        } else {
            _logger->severe("Passed model is not String!");
        }
    } else if (actionId == CommonActionsCreator::HIDE_GAME_INFO_ACTION) {
        show("");
    } else if (actionId == CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION) {
        // The model is not read here; the action alone picks the message.
        show(NOT_ENOUGH_CREDITS_TEXT);
    } else if (actionId == CommonActionsCreator::ENOUGH_MONEY_ACTION) {
        show(PRESS_SPIN_TEXT);
    } else {
        _logger->severe("Unsupported action " + actionId + " recevived!");
    }
}

void SlotCommonGameInfoMediator::show(const std::string& text) {
    if (_gui) {
        _gui->setText(text);
    }
}

} // namespace games::slot::common::views::mediators
