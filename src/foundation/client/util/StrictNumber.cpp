/*
 * Turns outside text into a number or refuses it, without ever adjusting a value to fit. Both read
 * forms rest on parse and differ in what a refusal yields: no value, or the caller's fallback.
 */
#include "foundation/client/util/StrictNumber.h"

#include "platform/number/NumberText.h"

#include <cmath>
#include <string>

namespace client::util {

namespace {

void warn(logging::Logger& log, std::string_view name, std::string_view text,
          const StrictNumber::Range& range, std::string_view consequence) {
    // Checked first so that no message is built when warnings are off.
    if (!log.isWarningEnabled()) {
        return;
    }
    std::string message(name);
    message += range.whole ? " is no whole number from " : " is no number from ";
    message += platform::number::toString(range.min) + " to " + platform::number::toString(range.max);
    message += consequence;
    message += ": \"";
    message += text;
    message += '"';
    log.warning(message);
}

} // namespace

std::optional<double> StrictNumber::parse(std::string_view text, const Range& range) {
    const auto value = platform::number::parseDecimal(text);
    // Both bounds are themselves allowed. With INT32, 2147483648 lies above max and 2.5 differs
    // from its truncated 2, so both are refused.
    if (!value || *value < range.min || *value > range.max || (range.whole && std::trunc(*value) != *value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> StrictNumber::read(logging::Logger& log, std::string_view name, std::string_view text,
                                         const Range& range) {
    auto value = parse(text, range);
    if (!value) {
        warn(log, name, text, range, "");
    }
    return value;
}

double StrictNumber::read(logging::Logger& log, std::string_view name, std::string_view text,
                          const Range& range, double fallback) {
    if (auto value = parse(text, range)) {
        return *value;
    }
    // The fallback is returned as given, without a check against range.
    warn(log, name, text, range, ", the default is kept");
    return fallback;
}

} // namespace client::util
