/*
 * Answers CHECK_FREE_PLAY_ACTION by asking the general services whether the session is played for
 * fun. Fun play raises FREE_PLAY_DETECTED_ACTION with the demo text and then a popup with a
 * translated title and body. Fun or not, the handler ends by requesting the configuration, so this
 * step keeps the game start moving.
 */
#include "mvc/games/common/mvc/logic/CommonCheckFreePlayLogic.h"

#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/MvcContent.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "session/client/interfaces/general/IGeneralServices.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using content::MvcContent;

void CommonCheckFreePlayLogic::handleAction(const std::string& actionId, const platform::ObjectPtr&,
                                            const online::mvc::client::interfaces::actions::InjectedData*) {
    auto* registry = getLogicFactory();
    // The registry is tested here once for the whole chain, as showPopUpMessage dereferences it
    // without a test of its own.
    if (actionId != CommonActionsCreator::CHECK_FREE_PLAY_ACTION || !registry) {
        return;
    }
    auto general = Service<::client::interfaces::general::IGeneralServices>();
    // A missing service counts as real play: no announcement is made, but the configuration is
    // still requested below.
    if (general && general->isPlayForFun()) {
        registry->invokeAction(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION,
                               std::make_shared<platform::Text>(FREE_PLAY_TEXT));
        showPopUpMessage(content::support::MvcLocalization::getTranslation(
                             "playForFunDialogTitle", MvcContent::MVC_CONTENT_LOCALIZATION_CLASS_NAME),
                         content::support::MvcLocalization::getTranslation(
                             "playForFunDialogBody", MvcContent::MVC_CONTENT_LOCALIZATION_CLASS_NAME));
    }
    // Stays outside the condition, as a real-money session needs the configuration too.
    registry->invokeAction(CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION,
                           std::make_shared<platform::Text>(BASE_CONFIGURATION));
}

void CommonCheckFreePlayLogic::showPopUpMessage(const std::string& title, const std::string& body) {
    auto* registry = getLogicFactory();
    auto popup = std::make_shared<models::CommonPopupMessageModel>();
    popup->Title = title;
    popup->Body = body;
    popup->Priority = ::client::interfaces::gui::MessageLevelsEnum::SERVER_MESSAGE;
    popup->OptionType = ::client::interfaces::enums::OptionTypes::DEFAULT_OPTION;
    popup->Stage = registry->StageInstance();
    popup->isModal = false;
    // The lock is derived from the popup's stage, so Stage has to be assigned before this line.
    popup->ScreenLock = contentLockScreen(popup->Stage);
    registry->invokeAction(CommonActionsCreator::SHOW_POPUP_ACTION, popup);
}

} // namespace games::common::mvc::logic
