#include "games/velkara/content/Content.h"

#include "games/dravosklib/action/ActionCreator.h"
#include "games/dravosklib/logic/LogicCreator.h"
#include "games/velkara/view/ViewCreator.h"

namespace velkara::content {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie,
                 const char* title)
    : BrivaneCommonContent(eventsMovie, title) {}

std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
Content::makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const {
    return std::make_unique<dravosklib::action::ActionCreator>(actionsFactory);
}

std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
Content::makeLogicCreator(const LogicFactoryPtr& logicFactory) const {
    return std::make_unique<dravosklib::logic::LogicCreator>(logicFactory);
}

std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
Content::makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const {
    return std::make_unique<view::ViewCreator>(viewsFactory);
}

} // namespace velkara::content
