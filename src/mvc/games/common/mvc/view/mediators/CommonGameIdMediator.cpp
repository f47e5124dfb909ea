/*
 * Keeps a text field showing the id of the latest wager response. The field starts out empty and
 * left-aligned, and each response replaces the text before it.
 */
#include "mvc/games/common/mvc/view/mediators/CommonGameIdMediator.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"

namespace games::common::mvc::view::mediators {

using actions::CommonActionsCreator;

void CommonGameIdMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    MediatorBase::setGuiInstance(gui);
    // An element of another type leaves _gui null, even if a field was set before, and
    // handleAction then ignores everything.
    _gui = std::dynamic_pointer_cast<impl::CommonDynamicTextField>(gui);
    if (_gui) {
        _gui->setTextAlign("left");
        _gui->setText("");
    }
}

void CommonGameIdMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                        const online::mvc::client::interfaces::actions::InjectedData*) {
    if (!_gui) {
        return;
    }
    if (actionId == CommonActionsCreator::FREE_PLAY_DETECTED_ACTION) {
        // Nothing here makes the field visible again, so a later wager response changes its text
        // but does not bring it back.
        _gui->textField()->setVisible(false);
        _gui->setText("");
    } else if (actionId == CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION) {
        if (auto answer =
                std::dynamic_pointer_cast<client::interfaces::game::model::PrimaryWagerResponseModel>(
                    model)) {
            _gui->setText(GAME_ID_PREFIX + answer->gameId());
        }
    }
}

} // namespace games::common::mvc::view::mediators
