/*
 * Splits text at a separator and reads a whole number from its start, answering unusable input
 * with empty pieces or 0.
 */
#include "games/slot/common/logic/imp/SlotLogicSupport.h"

#include "platform/number/NumberText.h"

#include <cmath>
#include <limits>

namespace games::slot::common::logic::imp {

// Empty pieces are kept: "3||10" split at "|" gives "3", "" and "10", and a trailing separator
// adds an empty last piece.
std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::int32_t leadingWholeNumber(std::string_view text) {
    const double value = platform::number::parseInt(text, 10);
    // The range is tested on the double, because casting one that does not fit is undefined.
    // "3000000000" therefore gives 0, not the largest int32.
    if (std::isnan(value) || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace games::slot::common::logic::imp
