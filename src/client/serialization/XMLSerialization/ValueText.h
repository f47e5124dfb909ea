#pragma once

#include "platform/reflect/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace client::serialization::xmlserialization {

// The text forms of the value kinds in both directions, as the protocol's XML carries them.
class ValueText {
public:
    // Text unchanged; integers read as a number, cut toward zero and wrapped to 32 bits ("" and
    // junk give 0); a real read as a number ("" gives 0, junk NaN); a boolean true exactly for
    // "true"; a date and time from ISO 8601 ("2024-05-01T12:30:00.250Z", a missing zone is UTC),
    // none when unreadable.
    static platform::reflect::Value read(platform::reflect::ValueKind kind, std::string_view text);

    // The text form of a plain value or of an enumeration record; nullopt for none, for an
    // enumeration record without a value and for any other object. Reals are written as the
    // shortest text that reads back the same; dates as UTC with milliseconds.
    static std::optional<std::string> write(const platform::reflect::Value& value);

    // The reads of single kinds, as read gives them.
    static std::int32_t readInteger(std::string_view text);
    static double readReal(std::string_view text);
    static bool readBoolean(std::string_view text) { return text == "true"; }
    static std::optional<platform::reflect::DateTime> readDateTime(std::string_view text);
    static std::string writeDateTime(platform::reflect::DateTime time);
};

} // namespace client::serialization::xmlserialization
