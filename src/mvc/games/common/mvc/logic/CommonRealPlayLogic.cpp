/*
 * Offers real play to someone playing for fun, once in every so many idle games. Startup reads the
 * interval from the GUI services, the fun-play report sets a flag, and each idle game raises a
 * count that is tested against both. The offer leaves as SHOW_POPUP_ACTION and the pressed button
 * comes back as POPUP_CLOSED_ACTION, so question and answer meet only through the registry. Until
 * startup has read an interval above zero and fun play has been reported, games are counted but
 * nothing is offered.
 */
#include "mvc/games/common/mvc/logic/CommonRealPlayLogic.h"

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/enums/WinFormButtonIds.h"
#include "foundation/client/util/Utils.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/MvcContent.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageResponseModel.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;

void CommonRealPlayLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                       const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::STARTUP_ACTION) {
        loadGlobalGonfig();
    } else if (actionId == CommonActionsCreator::FREE_PLAY_DETECTED_ACTION) {
        _demoPlay = true;
    } else if (actionId == CommonActionsCreator::GAME_IDLE_ACTION) {
        handleGameIdle();
    } else if (actionId == CommonActionsCreator::POPUP_CLOSED_ACTION) {
        // A closing that carries another model, or none, is ignored.
        if (auto response = std::dynamic_pointer_cast<models::CommonPopupMessageResponseModel>(model)) {
            checkPopupDecision(response->UserDecision);
        }
    }
}

void CommonRealPlayLogic::loadGlobalGonfig() {
    auto gui = Service<client::interfaces::gui::IGuiServices>();
    // Without the service or its parameters the interval keeps its present value, which is 0 at
    // first and so offers nothing.
    auto global = gui ? gui->getGlobalParameters() : nullptr;
    if (global) {
        _offerRealPlayAfter = global->offerRealPlayAfter;
    }
}

void CommonRealPlayLogic::handleGameIdle() {
    ++_gamesPlayed;
    // With an interval of 10 the offer comes at games 10, 20 and 30. The test for a positive
    // interval has to stand before the remainder, which would otherwise divide by zero. Games that
    // ended before fun play was reported count too.
    if (_demoPlay && _offerRealPlayAfter > 0 && _gamesPlayed % _offerRealPlayAfter == 0) {
        checkPlayForReal();
    }
}

void CommonRealPlayLogic::checkPlayForReal() {
    using content::support::MvcLocalization;
    auto popup = std::make_shared<models::CommonPopupMessageModel>();
    popup->Title = MvcLocalization::getTranslation("checkRealPlayTitle",
                                                   content::MvcContent::MVC_CONTENT_LOCALIZATION_CLASS_NAME);
    popup->Body = MvcLocalization::getTranslation("checkRealPlayBody",
                                                  content::MvcContent::MVC_CONTENT_LOCALIZATION_CLASS_NAME);
    popup->OptionType = client::interfaces::enums::OptionTypes::REAL_PLAY_OPTION;
    popup->Type = client::interfaces::enums::MessageTypes::INFORMATION_MESSAGE;
    popup->Priority = client::interfaces::gui::MessageLevelsEnum::NOTIFICATION;
    popup->isModal = true;
    if (auto* registry = getLogicFactory()) {
        popup->Stage = registry->StageInstance();
    }
    // The stage has to be set first, because the lock takes its size from it; without a stage the
    // lock is 0 by 0.
    popup->ScreenLock = contentLockScreen(popup->Stage);
    raiseAction(getLogicFactory(), CommonActionsCreator::SHOW_POPUP_ACTION, popup);
}

void CommonRealPlayLogic::checkPopupDecision(const std::optional<std::string>& decision) {
    // An empty decision equals no button, so a popup closed without an answer changes nothing.
    if (decision == client::interfaces::enums::WinFormButtonIds::PLAY_FOR_REAL) {
        client::util::Utils::reloadForRealPlay();
    }
}

} // namespace games::common::mvc::logic
