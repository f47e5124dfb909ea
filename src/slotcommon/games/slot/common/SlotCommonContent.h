#pragma once

#include "mvc/games/common/mvc/content/MvcContent.h"

#include <memory>

namespace games::slot::common {

// The base content of every slot game: its registries are filled by the slot layer's action,
// logic and view creators. A level above replaces a creator by overriding its maker.
class SlotCommonContent : public games::common::mvc::content::MvcContent {
public:
    explicit SlotCommonContent(const std::shared_ptr<platform::display::DisplayObjectContainer>& mainMovie);
    std::string className() const override { return "SlotCommonContent"; }

protected:
    void startLoadingGame(const LogicFactoryPtr& logicFactory, const ViewsFactoryPtr& viewsFactory,
                          const ActionsFactoryPtr& actionsFactory) override;
    std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
    makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const override;
    std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
    makeLogicCreator(const LogicFactoryPtr& logicFactory) const override;
    std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
    makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const override;

private:
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common
