/*
 * Walks the cells by index, handing each out through one reused record.
 */
#include "reel-demo/DemoCells.h"

namespace reeldemo {

// Call only while hasNext() is true; the next call overwrites the returned record.
const slot::model::SymbolPos& DemoCells::next() {
    _record = _cells[_next++];
    return _record;
}

} // namespace reeldemo
