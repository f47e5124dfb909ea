#pragma once

#include "platform/Object.h"
#include "reels/slot/model/IReelGameResult.h"
#include "reels/slot/model/ISlotStaticModel.h"

#include <memory>

namespace common::models {

// The reels of the base game and the positions shown before the first spin.
class InitSlotGameModel : public platform::Object {
public:
    std::shared_ptr<slot::model::ISlotStaticModel> slotStaticModel;
    std::shared_ptr<slot::model::IReelGameResult> reelGameResult;

    std::string className() const override { return "InitSlotGameModel"; }
};

// Where the running reels stop: the same result object as at start, its positions overwritten;
// after a rejected wager they stay as they were.
class StopSpinningModel : public platform::Object {
public:
    std::shared_ptr<slot::model::IReelGameResult> reelGameResult;
    bool gameRejected = false;

    std::string className() const override { return "StopSpinningModel"; }
};

// Tells the views whether the coming presentation replays the wins behind the gamble.
class WinPresentationModel : public platform::Object {
public:
    bool isBackgroundWin = false;

    std::string className() const override { return "WinPresentationModel"; }
};

} // namespace common::models
