/*
 * Counts a payline win as a free-game award when the outcome lists at least one free-spin combo
 * and the win lies on payline 13; absent parts are tested before they are read.
 */
#include "games/quintel/WinAnimationLogic.h"

#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonCombo.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

namespace quintel {

bool WinAnimationLogic::checkForBonusGame(const PaylineWonCombo& win) {
    return _outcome && _outcome->FreeSpinWonComboList &&
           _outcome->FreeSpinWonComboList->NumOfFreeSpinWonCombos > 0 && win.PaylineId == BONUS_PAYLINE;
}

} // namespace quintel
