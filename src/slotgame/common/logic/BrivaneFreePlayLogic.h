#pragma once

#include "mvc/games/common/mvc/logic/CommonCheckFreePlayLogic.h"

namespace common::logic {

// The common free-play check without its popup: the layer's idle dialog chain tells the player
// about fun play instead.
class BrivaneFreePlayLogic : public games::common::mvc::logic::CommonCheckFreePlayLogic {
public:
    using CommonCheckFreePlayLogic::CommonCheckFreePlayLogic;

protected:
    void showPopUpMessage(const std::string&, const std::string&) override {}
};

} // namespace common::logic
