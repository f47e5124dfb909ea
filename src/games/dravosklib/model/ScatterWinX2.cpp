/*
 * Turns one server combo into a window cell: reel "3" with floor -1 becomes reel 2, row 0, and a
 * reel text without a number becomes reel -1.
 */
#include "games/dravosklib/model/ScatterWinX2.h"

#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/FreeSpinBonusWonCombo.h"

namespace dravosklib::model {

ScatterWinX2::ScatterWinX2(const games::slot::common::logic::imp::xmlmodels::FreeSpinBonusWonCombo& combo)
    : symbolId(games::slot::common::logic::imp::leadingWholeNumber(combo.SymbolId)),
      reelId(games::slot::common::logic::imp::leadingWholeNumber(combo.ReelId) - 1),
      reelFloor(combo.ReelFloor + 1) {}

} // namespace dravosklib::model
