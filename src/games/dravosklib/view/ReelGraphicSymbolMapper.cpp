/*
 * Adds the reel's index, counted from 0, to the scatter id and passes other ids through.
 */
#include "games/dravosklib/view/ReelGraphicSymbolMapper.h"

#include "games/dravosklib/model/Constants.h"

namespace dravosklib::view {

std::int32_t ReelGraphicSymbolMapper::getSymbol(std::int32_t value) const {
    return value == model::Constants::SCATTER ? value + _reelIndex : value;
}

} // namespace dravosklib::view
