/*
 * Lets the small panels open and close their views by raising framework actions. Showing and
 * destroying wrap the same view id in a ViewModel, so the button's mediator opens the very view
 * that the panel's mediator takes down. A bonus win takes another path: it goes out as a slot
 * action with the amount as its model.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonPanelMediators.h"

#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"
#include "slotcommon/games/slot/common/views/mediators/MediatorActions.h"

#include <string>

namespace games::slot::common::views::mediators {

using online::mvc::client::interfaces::actions::FrameworkActionsEnum;
using online::mvc::client::interfaces::views::ViewModel;

// Both panels are shown in front of every view.
void SlotCommonBonusButtonMediator::invokeShowBonusOsViewAction() {
    raiseAction(*this, FrameworkActionsEnum::SHOW_VIEW,
                std::make_shared<ViewModel>(SlotCommonViewsCreator::BONUSOS_VIEW));
}

void SlotCommonBonusOsMediator::invokeDestroyBonusOsViewAction() {
    raiseAction(*this, FrameworkActionsEnum::DESTROY_VIEW,
                std::make_shared<ViewModel>(SlotCommonViewsCreator::BONUSOS_VIEW));
}

void SlotCommonBonusOsMediator::invokePayoutUpdateAction(std::int32_t win) {
    // The amount travels as plain decimal text: a win of 250 is sent as "250", with no scaling and
    // no currency format applied here.
    raiseAction(*this, actions::SlotCommonActionsCreator::SET_TOTAL_PAYOUT_ACTION,
                std::make_shared<platform::Text>(std::to_string(win)));
}

void SlotCommonPosButtonMediator::invokeShowPosViewAction() {
    raiseAction(*this, FrameworkActionsEnum::SHOW_VIEW,
                std::make_shared<ViewModel>(SlotCommonViewsCreator::POS_VIEW));
}

void SlotCommonPosMediator::invokeDestroyPosViewAction() {
    raiseAction(*this, FrameworkActionsEnum::DESTROY_VIEW,
                std::make_shared<ViewModel>(SlotCommonViewsCreator::POS_VIEW));
}

} // namespace games::slot::common::views::mediators
