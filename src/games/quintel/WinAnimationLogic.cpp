#include "quintel/WinAnimationLogic.h"

#include "games/slot/common/logic/imp/xmlModels/FreeSpinWonComboList.h"
#include "games/slot/common/logic/imp/xmlModels/PaylineWonCombo.h"
#include "games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"

namespace quintel {

bool WinAnimationLogic::checkForBonusGame(const PaylineWonCombo& win) {
    return _outcome && _outcome->FreeSpinWonComboList &&
           _outcome->FreeSpinWonComboList->NumOfFreeSpinWonCombos > 0 && win.PaylineId == BONUS_PAYLINE;
}

} // namespace quintel
