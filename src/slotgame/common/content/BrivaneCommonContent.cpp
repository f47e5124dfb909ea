/*
 * Brings a game's content up in a fixed order: the log gets its content name, the base start-up
 * runs, four views are shown from back to front, and INIT_VIEWS then starts their set-up. The text
 * table "games" is added next to the base's own localization entries, under the class name by
 * which BrivaneLocalization later looks its texts up. The view shown first comes from
 * gameViewId(), which the game's own content class supplies.
 */
#include "slotgame/common/content/BrivaneCommonContent.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/content/support/LocalizationLanguageModel.h"
#include "mvc/games/common/mvc/view/CommonViewsCreator.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/actions/IActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/BrivaneLocalization.h"

namespace common::content {

namespace {

// Names the logging content before the base constructors write their first line.
const std::shared_ptr<platform::display::DisplayObjectContainer>&
withContentName(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie,
                const std::string& loggerId) {
    // Called while the base constructor's argument is evaluated; the constructor body or a member
    // initialiser would run only after the whole base had been built.
    logging::Logger::ContentName(loggerId);
    return eventsMovie;
}

} // namespace

BrivaneCommonContent::BrivaneCommonContent(
    const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie,
    const std::string& loggerId)
    : SlotCommonContent(withContentName(eventsMovie, loggerId)) {}

void BrivaneCommonContent::startLoadingGame(const LogicFactoryPtr& logicFactory,
                                            const ViewsFactoryPtr& viewsFactory,
                                            const ActionsFactoryPtr& actionsFactory) {
    SlotCommonContent::startLoadingGame(logicFactory, viewsFactory, actionsFactory);
    // Each view goes in front of those shown before it. The gamble view must exist before the
    // panel's set-up, which INIT_VIEWS starts, hands it the panel's button.
    for (const std::string& view : {gameViewId(), std::string(GAMBLE_VIEW), std::string(PANEL_VIEW),
                                    games::common::mvc::view::CommonViewsCreator::POPUP_VIEW}) {
        actionsFactory->invokeAction(
            online::mvc::client::interfaces::actions::FrameworkActionsEnum::SHOW_VIEW,
            std::make_shared<online::mvc::client::interfaces::views::ViewModel>(view));
    }
    actionsFactory->invokeAction(actions::BrivaneActionCreator::INIT_VIEWS, nullptr);
}

void BrivaneCommonContent::addLocalizationFiles() {
    SlotCommonContent::addLocalizationFiles();
    // The entry starts from the shared LocalizationLanguage() and only its class name and path are
    // replaced, so whatever else it carries stays as the framework set it.
    games::common::mvc::content::support::LocalizationLanguageModel entry(
        games::common::mvc::content::support::MvcLocalization::LocalizationLanguage());
    entry.LocalizationClassName = localization::BrivaneLocalization::LOCALIZATION_CLASS_NAME;
    entry.LocalizationPath = localization::BrivaneLocalization::LOCALIZATION_PATH;
    // Appended behind the entries the base has just added, so theirs keep their places.
    _mvcLocalization.LocalizationModels().push_back(std::move(entry));
}

} // namespace common::content
