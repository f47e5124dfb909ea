/*
 * Turns down an offered secondary game as soon as the offer arrives, and keeps the player's
 * credits or currency setting and the denomination as their actions come in. Actions with other
 * ids are ignored.
 */
#include "games/slot/common/views/mediators/SlotCommonGambleMediator.h"

#include "client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "games/common/mvc/actions/CommonActionsCreator.h"
#include "games/slot/common/views/mediators/MediatorActions.h"

namespace games::slot::common::views::mediators {

using games::common::mvc::actions::CommonActionsCreator;

void SlotCommonGambleMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                            const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION) {
        // The cast gives null for a missing model or one of another class, and then no rejection
        // is raised. Otherwise the rejection names the offer by its game id, wrapped as Text
        // because an action's model must be a platform object.
        if (auto offer =
                std::dynamic_pointer_cast<::client::interfaces::game::model::SecondaryGameChoiceModel>(
                    model)) {
            raiseAction(*this, CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION,
                        std::make_shared<platform::Text>(offer->gameId()));
        }
    } else if (actionId == CommonActionsCreator::USE_CREDITS_ACTION) {
        _useCredits = true;
    } else if (actionId == CommonActionsCreator::USE_CURRENCY_ACTION) {
        _useCredits = false;
    } else if (actionId == CommonActionsCreator::SET_DENOMINATION_ACTION) {
        // A model that is no Number leaves the last denomination in place.
        if (auto denomination = std::dynamic_pointer_cast<platform::Number>(model)) {
            _denom = denomination->value();
        }
    }
}

} // namespace games::slot::common::views::mediators
