/*
 * Supplies the slot layer's creators to the MVC content base. Loading is logged and handed on to
 * MvcContent with the three factories unchanged, while the maker overrides wrap the factory they
 * are given in a new slot creator. The result is returned as a pointer to the common base type, so
 * the caller owns it and reaches the slot definitions through virtual calls.
 */
#include "slotcommon/games/slot/common/SlotCommonContent.h"

#include "foundation/logging/Logger.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"

namespace games::slot::common {

SlotCommonContent::SlotCommonContent(
    const std::shared_ptr<platform::display::DisplayObjectContainer>& mainMovie)
    : MvcContent(mainMovie),
      _logger(logging::Logger::getLogger("net.Lumora.online.games.slot.common.SlotCommonContent")) {}

void SlotCommonContent::startLoadingGame(const LogicFactoryPtr& logicFactory,
                                         const ViewsFactoryPtr& viewsFactory,
                                         const ActionsFactoryPtr& actionsFactory) {
    _logger->fine("startLoadingGame invoked.");
    // The base does the loading itself; an override in a higher level that does not call through
    // would skip it.
    MvcContent::startLoadingGame(logicFactory, viewsFactory, actionsFactory);
}

std::unique_ptr<games::common::mvc::actions::CommonActionsCreator>
SlotCommonContent::makeActionsCreator(const ActionsFactoryPtr& actionsFactory) const {
    return std::make_unique<actions::SlotCommonActionsCreator>(actionsFactory);
}

std::unique_ptr<games::common::mvc::logic::CommonLogicCreator>
SlotCommonContent::makeLogicCreator(const LogicFactoryPtr& logicFactory) const {
    return std::make_unique<logic::SlotCommonLogicCreator>(logicFactory);
}

std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
SlotCommonContent::makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const {
    return std::make_unique<views::SlotCommonViewsCreator>(viewsFactory);
}

} // namespace games::slot::common
