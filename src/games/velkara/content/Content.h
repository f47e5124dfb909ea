#pragma once

#include "slotgame/common/content/BrivaneCommonContent.h"

namespace velkara::content {

// The Velkara game content: the Dravosk library's action and logic creators, the game's views.
class Content : public common::content::BrivaneCommonContent {
public:
    static constexpr const char* TITLE = "Velkara";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie,
                     const char* title = TITLE);

    std::string className() const override { return "velkara.Content"; }

protected:
    std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
    makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const override;
    std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
    makeLogicCreator(const LogicFactoryPtr& logicFactory) const override;
    std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
    makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const override;
};

} // namespace velkara::content
