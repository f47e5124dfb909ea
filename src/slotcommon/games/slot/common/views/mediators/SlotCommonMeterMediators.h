#pragma once

#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/games/common/mvc/view/mediators/CommonAnimatedMeter.h"

namespace games::slot::common::views::mediators {

// The interface's credit meter: follows the credit meter's models.
class SlotCommonCreditMeterMediator : public games::common::mvc::view::mediators::CommonAnimatedMeter {
public:
    SlotCommonCreditMeterMediator() { setType(games::common::mvc::models::CommonMeterModel::CREDIT_METER); }
};

// The interface's win meter: follows the win meter's models.
class SlotCommonWinMeterMediator : public games::common::mvc::view::mediators::CommonAnimatedMeter {
public:
    SlotCommonWinMeterMediator() { setType(games::common::mvc::models::CommonMeterModel::WIN_METER); }
};

} // namespace games::slot::common::views::mediators
