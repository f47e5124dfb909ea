// The slot documents: a configuration or an outcome read with the slot protocol's reader, and
// each configuration variation filled into the models the reels and pay tables are made from.
#include "FuzzTarget.h"

#include "slotcommon/games/slot/common/logic/imp/GameConfigurationLogic.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaytableConfiguration.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameConfiguration.h"
#include "slotcommon/games/slot/common/protocol/SlotProtocol.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    fuzz::useManualTime();
    const auto slot = games::slot::common::protocol::SlotProtocol::xmlSerializationUtil()->readSlot(
        std::string(reinterpret_cast<const char*>(data), size));
    if (!slot || !slot->PaytableConfiguration || !slot->PaytableConfiguration->SlotGameConfiguration) {
        return 0;
    }
    // The fill operations need no factory: only the announcement of a variation does.
    games::slot::common::logic::imp::GameConfigurationLogic logic(nullptr);
    for (const auto& variation : *slot->PaytableConfiguration->SlotGameConfiguration) {
        if (variation) {
            logic.fillPaylineModel(variation->PaylineList);
            logic.fillReelModel(variation->ReelSetList);
            logic.fillSymbolModel(variation->SymbolList);
            logic.fillWinCombosModel(variation->WinComboList);
        }
    }
    return 0;
}
