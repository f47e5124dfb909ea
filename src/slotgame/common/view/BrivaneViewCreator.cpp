#include "slotgame/common/view/BrivaneViewCreator.h"

namespace common::view {

const std::string BrivaneViewCreator::GAME_VIEW = "GameView";

void BrivaneViewCreator::configureViews() {
    configureBackground();
}

void BrivaneViewCreator::defineGameView(
    const std::string& viewId, const online::mvc::client::interfaces::views::GuiClassPtr& guiClass,
    const std::string& mediatorId,
    const online::mvc::client::interfaces::views::MediatorClassPtr& mediatorClass,
    const online::mvc::client::interfaces::views::GuiConfigModel& config,
    const std::vector<const std::string*>& routes) {
    _viewsFactory->defineMediator(mediatorId, mediatorClass);
    _viewsFactory->defineView(viewId, guiClass, mediatorId, config);
    for (const auto* action : routes) {
        _viewsFactory->defineMediatorAction(*action, mediatorId);
    }
}

} // namespace common::view
