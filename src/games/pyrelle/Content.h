#pragma once

#include "slotgame/common/content/BrivaneCommonContent.h"

namespace pyrelle {

// The Pyrelle game content: the game's action, logic and view creators.
class Content : public common::content::BrivaneCommonContent {
public:
    static constexpr const char* TITLE = "Pyrelle";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "pyrelle.Content"; }

protected:
    std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
    makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const override;
    std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
    makeLogicCreator(const LogicFactoryPtr& logicFactory) const override;
    std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
    makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const override;
};

} // namespace pyrelle
