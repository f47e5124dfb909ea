#pragma once

#include "foundation/logging/Logger.h"

#include <optional>
#include <string_view>

namespace client::util {

// The bounds a number read from outside must keep.
struct NumberRange {
    double min;
    double max;
    // A fraction is refused rather than cut.
    bool whole = true;
};

// Numbers in texts from outside the app (start parameters, lobby and server answers), read
// strictly: the whole text must be a plain decimal number within the bounds its use allows, so
// that "7abc" is no 7 and " 7", "" or "1e400" are no numbers at all.
class StrictNumber {
public:
    using Range = NumberRange;

    // Every whole number a real holds exactly, so an id never rounds into another one.
    static constexpr double MAX_EXACT = 9007199254740991.0;
    static constexpr Range INT32 = {-2147483648.0, 2147483647.0};
    // An id, with -1 for none.
    static constexpr Range ID = {-1, MAX_EXACT};

    static std::optional<double> parse(std::string_view text, const Range& range);
    // The number of the text, or the WARNING that names the value, its bounds and the text.
    static std::optional<double> read(logging::Logger& log, std::string_view name, std::string_view text,
                                      const Range& range);
    // The number of the text, or the WARNING that the default is kept and the default.
    static double read(logging::Logger& log, std::string_view name, std::string_view text, const Range& range,
                       double fallback);
};

} // namespace client::util
