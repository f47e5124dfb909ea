/*
 * Filters an inner walk by finding each match before it is asked for. reset() and next() both end
 * in lookAhead(), so hasNext() is a plain null test and moves nothing.
 */
#include "reels/slot/model/FilteredReelWindowSymbolIterator.h"

namespace slot::model {

FilteredReelWindowSymbolIterator::FilteredReelWindowSymbolIterator(
    std::shared_ptr<const IReelWindow> reelWindow, Predicate predicate,
    std::shared_ptr<IWinSymbolIterator> iterator)
    : _reelWindow(std::move(reelWindow)), _predicate(std::move(predicate)), _iterator(std::move(iterator)) {}

void FilteredReelWindowSymbolIterator::reset() {
    _iterator->reset();
    lookAhead();
}

bool FilteredReelWindowSymbolIterator::hasNext() {
    return _lookAhead != nullptr;
}

const SymbolPos& FilteredReelWindowSymbolIterator::next() {
    // Past the end the previous result is returned again.
    if (_lookAhead == nullptr) {
        return _result;
    }
    // Copy first: the inner walk may overwrite the record the look-ahead refers to.
    SymbolPos::copy(*_lookAhead, _result);
    lookAhead();
    return _result;
}

void FilteredReelWindowSymbolIterator::lookAhead() {
    // Cleared first, so an exhausted inner walk leaves null and ends this walk too.
    _lookAhead = nullptr;
    while (_iterator->hasNext()) {
        const SymbolPos& cell = _iterator->next();
        if (_predicate(_reelWindow->getSymbolAt(cell))) {
            _lookAhead = &cell;
            return;
        }
    }
}

} // namespace slot::model
