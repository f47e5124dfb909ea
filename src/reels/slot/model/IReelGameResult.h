#pragma once

#include "reels/slot/model/IReelPosition.h"
#include "reels/slot/model/IReelWindow.h"

namespace slot::model {

// A spin result as it travels from the slot game layer to the game views.
class IReelGameResult : public IReelWindow, public IReelPosition {};

} // namespace slot::model
