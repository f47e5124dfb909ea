/*
 * Drives a panel through a run of free games: the start action shows it, a next-game action raises
 * the played count by one, a win adds to the total, and the end action hides it and clears the
 * counts. The running total lives in _fgWon, since a win action carries just the newly won games.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonFreeGamesInfoMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"

namespace games::slot::common::views::mediators {

using actions::SlotCommonActionsCreator;

SlotCommonFreeGamesInfoMediator::SlotCommonFreeGamesInfoMediator()
    : _logger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.views.mediators.SlotCommonFreeGamesInfoMediator")) {}

void SlotCommonFreeGamesInfoMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::IFreeGamesInfoGui>(gui);
    if (!_gui) {
        _logger->warning("incorrect gui type received. gui = " + games::common::mvc::view::elementText(gui));
    }
}

void SlotCommonFreeGamesInfoMediator::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData*) {
    const bool known = actionId == SlotCommonActionsCreator::START_FREE_GAMES_ACTION ||
                       actionId == SlotCommonActionsCreator::END_FREE_GAMES_ACTION ||
                       actionId == SlotCommonActionsCreator::NEXT_FREE_GAME_ACTION ||
                       actionId == SlotCommonActionsCreator::FREE_GAMES_WON_ACTION;
    // Tested before the panel check, so an unsupported action is logged even without a panel.
    if (!known) {
        _logger->warning("Unsupported action " + actionId + " recevived!");
        return;
    }
    if (!_gui) {
        return;
    }
    if (actionId == SlotCommonActionsCreator::START_FREE_GAMES_ACTION) {
        _gui->show();
    } else if (actionId == SlotCommonActionsCreator::END_FREE_GAMES_ACTION) {
        _gui->hide();
        // Cleared with the panel's counters, or the next run would start from the old total.
        _fgWon = 0;
        _gui->resetCounters();
    } else if (actionId == SlotCommonActionsCreator::NEXT_FREE_GAME_ACTION) {
        _gui->incrementCurrentCount(1);
    } else if (auto won = std::dynamic_pointer_cast<platform::Number>(model)) {
        // Reached only for FREE_GAMES_WON_ACTION with a number. After 10 games won, a further 5
        // shows 5 as the new win and 15 as the total.
        const auto count = static_cast<std::int32_t>(won->value());
        _gui->showFreeGamesWon(count);
        _fgWon += count;
        _gui->setTotalCount(_fgWon);
    }
}

} // namespace games::slot::common::views::mediators
