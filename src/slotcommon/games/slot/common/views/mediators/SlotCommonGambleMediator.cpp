/*
 * Answers an offered secondary game by raising a rejection at once, and lets followDisplayMode
 * keep _useCredits and _denom up to date from the remaining actions.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonGambleMediator.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "slotcommon/games/slot/common/views/mediators/MediatorActions.h"

namespace games::slot::common::views::mediators {

using games::common::mvc::actions::CommonActionsCreator;

void SlotCommonGambleMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                            const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION) {
        if (auto offer =
                std::dynamic_pointer_cast<::client::interfaces::game::model::SecondaryGameChoiceModel>(
                    model)) {
            // The rejection names the offer it answers; a model of another type gets no answer.
            raiseAction(*this, CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION,
                        std::make_shared<platform::Text>(offer->gameId()));
        }
    } else {
        // The result is ignored, so an action that is not about the display mode passes without a
        // log entry.
        followDisplayMode(actionId, model, _useCredits, _denom);
    }
}

} // namespace games::slot::common::views::mediators
