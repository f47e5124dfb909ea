#include "games/vorrick/Content.h"

#include "games/vorrick/view/ViewCreator.h"
#include "games/vorricklib/action/ActionCreator.h"
#include "games/vorricklib/logic/LogicCreator.h"

namespace vorrick {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneCommonContent(eventsMovie, TITLE) {}

std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
Content::makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const {
    return std::make_unique<vorricklib::action::ActionCreator>(actionsFactory);
}

std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
Content::makeLogicCreator(const LogicFactoryPtr& logicFactory) const {
    return std::make_unique<vorricklib::logic::LogicCreator>(logicFactory);
}

std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
Content::makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const {
    return std::make_unique<view::ViewCreator>(viewsFactory);
}

} // namespace vorrick
