#include "games/halvane/Content.h"

#include "games/halvane/view/ViewCreator.h"
#include "games/halvanelib/ActionCreator.h"
#include "games/halvanelib/LogicCreator.h"

namespace halvane {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneCommonContent(eventsMovie, TITLE) {}

std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
Content::makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const {
    return std::make_unique<halvanelib::ActionCreator>(actionsFactory);
}

std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
Content::makeLogicCreator(const LogicFactoryPtr& logicFactory) const {
    return std::make_unique<halvanelib::LogicCreator>(logicFactory);
}

std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
Content::makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const {
    return std::make_unique<view::ViewCreator>(viewsFactory);
}

} // namespace halvane
