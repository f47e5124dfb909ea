/*
 * Converts between protocol text and typed values, with one reader per kind behind a dispatching
 * read and one visitor for write. Signed integers and reals first try a cheap exact path for short
 * plain decimals and fall back to the platform's general conversion, so both paths must agree on
 * every text the first accepts. Dates are parsed by moving one position through the text and are
 * then normalised to UTC.
 */
#include "client/serialization/XMLSerialization/ValueText.h"

#include "platform/number/NumberText.h"
#include "platform/reflect/Record.h"

#include <cctype>
#include <cstdio>

namespace client::serialization::xmlserialization {

using platform::reflect::DateTime;
using platform::reflect::Value;
using platform::reflect::ValueKind;

Value ValueText::read(ValueKind kind, std::string_view text) {
    switch (kind) {
    case ValueKind::Text:
        return std::string(text);
    case ValueKind::Integer:
        return readInteger(text);
    case ValueKind::UnsignedInteger:
        return platform::number::toUint32(text);
    case ValueKind::Real:
        return readReal(text);
    case ValueKind::Boolean:
        return readBoolean(text);
    case ValueKind::DateTime:
        // An unreadable date becomes the empty value, leaving it to the consumer to accept or
        // refuse it.
        if (auto time = readDateTime(text)) {
            return *time;
        }
        return std::monostate{};
    }
    return std::monostate{};
}

namespace {

// The value of a short plain decimal ("-12", "7.5"): at most 15 digits, so the digits and the
// power of ten are exact doubles and their quotient is the correctly rounded value the general
// reader gives. Nothing for any other text, which the general reader takes.
std::optional<double> shortPlainDecimal(std::string_view text) {
    static constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    static constexpr std::size_t MAX_DIGITS = 15;
    // The sign is taken off here and put back at the end, so "-0" keeps its negative zero.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    bool point = false;
    double mantissa = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Leading zeros count too, so a long zero-padded number takes the general route
            // although its value is small.
            if (++digits > MAX_DIGITS) {
                return std::nullopt;
            }
            mantissa = mantissa * 10 + (c - '0');
            fractionDigits += point ? 1 : 0;
        } else if (c == '.' && !point && digits > 0) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses "", "-" and "7."; ".5" was already refused in the loop, where a point needs a digit
    // before it.
    if (digits == 0 || (point && fractionDigits == 0)) {
        return std::nullopt;
    }
    // "-7.50" gathers mantissa 750 with two fraction digits: 750 / 100 = 7.5, then negated. A
    // single division rounds once, which scaling by 0.1 per digit would not.
    const double value = mantissa / POWERS_OF_TEN[fractionDigits];
    return negative ? -value : value;
}

} // namespace

std::int32_t ValueText::readInteger(std::string_view text) {
    // The bounds lie one outside the int32 range and are exclusive, so 2147483647.9 still passes
    // and is cut to 2147483647, while 2147483648 goes to the wrapping conversion.
    static constexpr double BELOW_INT32 = -2147483649.0;
    static constexpr double ABOVE_INT32 = 2147483648.0;
    if (const std::optional<double> value = shortPlainDecimal(text);
        value && *value > BELOW_INT32 && *value < ABOVE_INT32) {
        // Within the range a cast cuts toward zero as the general conversion does, without wrapping.
        return static_cast<std::int32_t>(*value);
    }
    return platform::number::toInt32(text);
}

double ValueText::readReal(std::string_view text) {
    if (const std::optional<double> value = shortPlainDecimal(text)) {
        return *value;
    }
    return platform::number::toNumber(text);
}

std::optional<std::string> ValueText::write(const Value& value) {
    struct Writer {
        std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
        std::optional<std::string> operator()(const std::string& text) const { return text; }
        std::optional<std::string> operator()(std::int32_t number) const { return std::to_string(number); }
        std::optional<std::string> operator()(std::uint32_t number) const { return std::to_string(number); }
        std::optional<std::string> operator()(double number) const {
            return platform::number::toString(number);
        }
        std::optional<std::string> operator()(bool flag) const { return flag ? "true" : "false"; }
        std::optional<std::string> operator()(DateTime time) const { return writeDateTime(time); }
        std::optional<std::string> operator()(const platform::ObjectPtr& object) const {
            // The cast gives null both for a null object and for one that is no enumeration
            // record; either way there is no text.
            auto enumeration = std::dynamic_pointer_cast<platform::reflect::EnumerationRecord>(object);
            return enumeration ? enumeration->toText() : std::nullopt;
        }
    };
    return std::visit(Writer{}, value);
}

namespace {

// Reads exactly count digits at text[at], moving at past them.
bool digits(std::string_view text, std::size_t& at, int count, int& out) {
    // On failure out holds a partial number and at stays on the offending position, so callers
    // must give up.
    out = 0;
    for (int i = 0; i < count; ++i, ++at) {
        if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) {
            return false;
        }
        out = out * 10 + (text[at] - '0');
    }
    return true;
}

// Moves at just on a match, which lets it test for optional parts such as '.' and 'Z' as well as
// required ones.
bool expect(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

} // namespace

std::optional<DateTime> ValueText::readDateTime(std::string_view text) {
    using namespace std::chrono;
    std::size_t at = 0;
    int y, mo, d, h, mi, s;
    if (!digits(text, at, 4, y) || !expect(text, at, '-') || !digits(text, at, 2, mo) ||
        !expect(text, at, '-') || !digits(text, at, 2, d) || !expect(text, at, 'T') ||
        !digits(text, at, 2, h) || !expect(text, at, ':') || !digits(text, at, 2, mi) ||
        !expect(text, at, ':') || !digits(text, at, 2, s)) {
        return std::nullopt;
    }
    int millis = 0;
    if (expect(text, at, '.')) {
        // Each digit weighs a tenth of the one before: ".25" gives 200 + 50 = 250. After three
        // digits the scale is 0, so further ones are consumed but add nothing: ".1239" gives 123.
        int scale = 100;
        std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            millis += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start) {
            return std::nullopt;
        }
    }
    int offsetMinutes = 0;
    // Z leaves the offset at 0, just as a missing zone does; the branch is empty because the test
    // itself consumes the letter.
    if (expect(text, at, 'Z')) {
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int sign = text[at++] == '-' ? -1 : 1;
        int oh, om;
        if (!digits(text, at, 2, oh) || !expect(text, at, ':') || !digits(text, at, 2, om)) {
            return std::nullopt;
        }
        offsetMinutes = sign * (oh * 60 + om);
    }
    year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // Trailing text is refused because at must have reached the end, and ok() refuses dates such
    // as 02-30. Second 60 is let through and rolls over: 23:59:60 becomes 00:00:00 of the next
    // day.
    if (at != text.size() || !date.ok() || h > 23 || mi > 59 || s > 60) {
        return std::nullopt;
    }
    // Local time minus its offset is UTC: 12:30 with +02:00 has an offset of 120 minutes and
    // becomes 10:30.
    return time_point_cast<milliseconds>(sys_days(date)) + hours(h) + minutes(mi) + seconds(s) +
           milliseconds(millis) - minutes(offsetMinutes);
}

std::string ValueText::writeDateTime(DateTime time) {
    using namespace std::chrono;
    // Using floor, not a truncating cast, keeps times before 1970 right: 1 ms before the epoch
    // falls on 1969-12-31 with 23:59:59.999 left over.
    auto day = floor<days>(time);
    year_month_day date(day);
    hh_mm_ss clock(time - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

} // namespace client::serialization::xmlserialization
