#include "games/quintel/Content.h"

#include "games/quintel/LogicCreator.h"
#include "games/quintel/ViewCreator.h"
#include "games/quintellib/ActionCreator.h"

namespace quintel {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneCommonContent(eventsMovie, TITLE) {}

std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
Content::makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const {
    return std::make_unique<quintellib::ActionCreator>(actionsFactory);
}

std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
Content::makeLogicCreator(const LogicFactoryPtr& logicFactory) const {
    return std::make_unique<LogicCreator>(logicFactory);
}

std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
Content::makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const {
    return std::make_unique<ViewCreator>(viewsFactory);
}

} // namespace quintel
