#pragma once

#include "slotcommon/games/slot/common/logic/imp/DrawSlotLineLogic.h"

namespace common::logic {

// The slot layer's line logic without its lines: the game views draw their win lines
// themselves, so the slot layer's line display stays empty.
class BrivaneDrawLinesLogic : public games::slot::common::logic::imp::DrawSlotLineLogic {
public:
    using DrawSlotLineLogic::DrawSlotLineLogic;

protected:
    void createPaylines(
        const std::shared_ptr<games::slot::common::logic::imp::models::SlotCommonConfigModel>&) override {}
};

} // namespace common::logic
