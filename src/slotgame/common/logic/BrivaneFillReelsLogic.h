#pragma once

#include "slotcommon/games/slot/common/logic/imp/FillReelsLogic.h"

namespace common::logic {

// Fills the reels at configuration only: the game views build their reels themselves, so the
// start and end of free games refill nothing.
class BrivaneFillReelsLogic : public games::slot::common::logic::imp::FillReelsLogic {
public:
    using FillReelsLogic::FillReelsLogic;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
};

} // namespace common::logic
