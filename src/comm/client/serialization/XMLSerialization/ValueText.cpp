/*
 * Converts values to and from their XML text. read picks a conversion by kind, while write picks
 * one by the alternative the value holds. The integer and real reads first try the header's short
 * decimal scan and come to readAnyInteger or readAnyReal when it gives no usable value. Dates are
 * scanned by hand, left to right, with a position that digits and expect move forward.
 */
#include "comm/client/serialization/XMLSerialization/ValueText.h"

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
        // An unreadable date becomes the empty value, whereas unreadable numbers still yield a
        // number.
        if (auto time = readDateTime(text)) {
            return *time;
        }
        return std::monostate{};
    }
    return std::monostate{};
}

// Reached for text the short scan declines and for values outside 32 bits: "4294967297" passes the
// scan, fails the range test and wraps to 1 here.
std::int32_t ValueText::readAnyInteger(std::string_view text) {
    return platform::number::toInt32(text);
}

double ValueText::readAnyReal(std::string_view text) {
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
            // The cast gives null for a null object as well as for one of another class, so both
            // end as nullopt.
            auto enumeration = std::dynamic_pointer_cast<platform::reflect::EnumerationRecord>(object);
            return enumeration ? enumeration->toText() : std::nullopt;
        }
    };
    return std::visit(Writer{}, value);
}

namespace {

// Reads exactly count digits at text[at], moving at past them.
bool digits(std::string_view text, std::size_t& at, int count, int& out) {
    out = 0;
    for (int i = 0; i < count; ++i, ++at) {
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold for bytes beyond ASCII.
        if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) {
            return false;
        }
        out = out * 10 + (text[at] - '0');
    }
    return true;
}

bool expect(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

} // namespace

// The fields are read in one short-circuiting chain, so each read starts where the one before it
// stopped, and the first mismatch ends the parse before an unset field is used.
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
        int scale = 100;
        std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // The scale runs 100, 10, 1 and then 0, so ".25" gives 250 and ".1239" gives 123:
            // digits past the third are accepted but add nothing.
            millis += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start) {
            return std::nullopt;
        }
    }
    int offsetMinutes = 0;
    // The empty branch is intended: expect has consumed the Z, and the offset stays 0.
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
    // Leftover text and impossible dates such as February 30 are refused. Second 60 is let through
    // and carries over, so 23:59:60 becomes midnight of the next day.
    if (at != text.size() || !date.ok() || h > 23 || mi > 59 || s > 60) {
        return std::nullopt;
    }
    // The offset is subtracted to reach UTC: 12:30 at +02:00 is stored as 10:30.
    return time_point_cast<milliseconds>(sys_days(date)) + hours(h) + minutes(mi) + seconds(s) +
           milliseconds(millis) - minutes(offsetMinutes);
}

std::string ValueText::writeDateTime(DateTime time) {
    using namespace std::chrono;
    // floor rounds toward the past, which keeps times before 1970 right: one millisecond before
    // the epoch falls on 1969-12-31 with the clock at 23:59:59.999. Plain truncation would give a
    // negative time of day.
    auto day = floor<days>(time);
    year_month_day date(day);
    hh_mm_ss clock(time - day);
    // A date with a four-digit year takes 24 characters and the terminator, and snprintf is held
    // to the buffer's size.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

} // namespace client::serialization::xmlserialization
