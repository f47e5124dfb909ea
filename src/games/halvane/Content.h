#pragma once

#include "slotgame/common/content/BrivaneCommonContent.h"

namespace halvane {

// The Halvane game content: the library's actions and logics, the game's view creator.
class Content : public common::content::BrivaneCommonContent {
public:
    static constexpr const char* TITLE = "Halvane";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "halvane.Content"; }

protected:
    std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
    makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const override;
    std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
    makeLogicCreator(const LogicFactoryPtr& logicFactory) const override;
    std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
    makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const override;
};

} // namespace halvane
