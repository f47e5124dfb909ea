/*
 * Parses the text of the two bonus wheels into strips of equal length and answers symbol queries
 * on them. A comma parts the left wheel from the right, and a bar parts the symbols.
 */
#include "games/pyrelle/model/SlotCommonStaticModelBonus.h"

#include "games/pyrelle/model/Constants.h"
#include "games/pyrelle/model/WholeField.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"

namespace pyrelle::model {

using games::slot::common::logic::imp::splitText;

SlotCommonStaticModelBonus::SlotCommonStaticModelBonus(const std::string& value) {
    const auto strips = splitText(value, ',');
    const auto left = splitText(strips[0], '|');
    const auto right = strips.size() > 1 ? splitText(strips[1], '|') : std::vector<std::string>{};
    slot::model::ReelStrip leftStrip;
    slot::model::ReelStrip rightStrip;
    // The left wheel sets the length: "0|1|2,3|1" gives 0, 1, 2 and 3, 1, 0, and surplus symbols
    // on the right are dropped.
    for (std::size_t i = 0; i < left.size(); ++i) {
        leftStrip.push_back(wholeField(left[i]));
        rightStrip.push_back(i < right.size() ? wholeField(right[i]) : 0);
    }
    _strips = {std::move(leftStrip), std::move(rightStrip)};
}

std::int32_t SlotCommonStaticModelBonus::numSymbols() const {
    return _strips.empty() ? 0 : Constants::NUM_WHEEL_BONUS_SYMBOLS;
}

// Returns -1 for a wheel that does not exist or has no symbols.
std::int32_t SlotCommonStaticModelBonus::symbolAt(std::int32_t wheel, std::int32_t position) const {
    if (wheel < 0 || wheel >= numReels()) {
        return -1;
    }
    const auto& strip = _strips[static_cast<std::size_t>(wheel)];
    const auto size = static_cast<std::int32_t>(strip.size());
    if (size == 0) {
        return -1;
    }
    // Wraps both ways round the strip. The size is added because % keeps the sign: on 8 symbols,
    // position -1 gives 7 and position 9 gives 1.
    return strip[static_cast<std::size_t>(((position % size) + size) % size)];
}

} // namespace pyrelle::model
