/*
 * Steps floor by floor and moves to the next reel once the current one has no more floors.
 */
#include "reels/slot/model/AllReelWindowIterator.h"

namespace slot::model {

AllReelWindowIterator::AllReelWindowIterator(const IReelWindow& reelWindow) : _reelWindow(reelWindow) {}

void AllReelWindowIterator::reset() {
    _pos.reel = 0;
    // One before the first floor, because next() increments before it returns.
    _pos.floor = -1;
}

bool AllReelWindowIterator::hasNext() {
    return _pos.reel + 1 < _reelWindow.numReels() || _pos.floor + 1 < _reelWindow.getNumFloors(_pos.reel);
}

const SymbolPos& AllReelWindowIterator::next() {
    ++_pos.floor;
    if (_pos.floor >= _reelWindow.getNumFloors(_pos.reel)) {
        _pos.floor = 0;
        ++_pos.reel;
    }
    return _pos;
}

} // namespace slot::model
