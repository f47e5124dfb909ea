#pragma once

#include "slotgame/common/content/BrivaneCommonContent.h"

namespace astrevo {

// The Astrevo game content: its actions, logics and views.
class Content : public common::content::BrivaneCommonContent {
public:
    static constexpr const char* TITLE = "Astrevo";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "astrevo.Content"; }

protected:
    std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
    makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const override;
    std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
    makeLogicCreator(const LogicFactoryPtr& logicFactory) const override;
    std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
    makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const override;
};

} // namespace astrevo
