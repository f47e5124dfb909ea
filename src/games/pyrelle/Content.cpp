#include "games/pyrelle/Content.h"

#include "games/pyrelle/action/ActionCreator.h"
#include "games/pyrelle/logic/LogicCreator.h"
#include "games/pyrelle/view/ViewCreator.h"

namespace pyrelle {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneCommonContent(eventsMovie, TITLE) {}

std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
Content::makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const {
    return std::make_unique<action::ActionCreator>(actionsFactory);
}

std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
Content::makeLogicCreator(const LogicFactoryPtr& logicFactory) const {
    return std::make_unique<logic::LogicCreator>(logicFactory);
}

std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
Content::makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const {
    return std::make_unique<view::ViewCreator>(viewsFactory);
}

} // namespace pyrelle
