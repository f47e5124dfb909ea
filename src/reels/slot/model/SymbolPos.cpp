/*
 * Copies a cell address field by field into an existing record.
 */
#include "reels/slot/model/SymbolPos.h"

namespace slot::model {

void SymbolPos::copy(const SymbolPos& source, SymbolPos& target) {
    target.reel = source.reel;
    target.floor = source.floor;
}

} // namespace slot::model
