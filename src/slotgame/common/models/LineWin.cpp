/*
 * Works out which reels a line win covers and walks its cells in the win's direction. An iterator
 * has to be reset before its first step, which is when it takes start, direction and length from
 * the win.
 */
#include "slotgame/common/models/LineWin.h"

namespace common::models {

std::int32_t LineWin::firstReel() const {
    // A win of 3 symbols leftwards from reel 4 covers reels 4, 3 and 2: firstReel is 2 and
    // lastReel 5.
    return isFromLeft ? startReel : startReel - numberOfSymbols() + 1;
}

std::int32_t LineWin::lastReel() const {
    return isFromLeft ? startReel + numberOfSymbols() : startReel + 1;
}

std::unique_ptr<slot::model::IWinSymbolIterator> LineWin::createIterator() const {
    return std::make_unique<LineWinSymbolIterator>(*this);
}

void LineWinSymbolIterator::reset() {
    _step = _win->isFromLeft ? 1 : -1;
    // Starts one step before the first reel because next() moves before it reads. For that same
    // win _currentReel is 5 and _endReel 2; with no symbols both are equal and the walk is empty.
    _currentReel = _win->startReel - _step;
    _endReel = _currentReel + _step * _win->numberOfSymbols();
}

const slot::model::SymbolPos& LineWinSymbolIterator::next() {
    _currentReel += _step;
    _position.reel = _currentReel;
    // A reel outside the payline's floors is handed on as a cell the line does not touch.
    const auto& floors = _win->symbolPositions;
    _position.floor = _currentReel >= 0 && static_cast<std::size_t>(_currentReel) < floors.size()
                          ? floors[static_cast<std::size_t>(_currentReel)]
                          : -1;
    return _position;
}

} // namespace common::models
