#pragma once

#include "platform/reflect/Value.h"

#include <cstddef>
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

    // The reads of single kinds, as read gives them. Short plain decimals, which nearly every
    // number of a message is, are read here without the general number reader.
    static std::int32_t readInteger(std::string_view text) {
        return integerOf(shortPlainDecimal<false>(text.data(), text.data() + text.size()), text);
    }
    static double readReal(std::string_view text) {
        return realOf(shortPlainDecimal<false>(text.data(), text.data() + text.size()), text);
    }
    // The same reads of a text that ends at its first NUL, measured only when it is no short
    // plain decimal.
    static std::int32_t readInteger(const char* text) {
        return integerOf(shortPlainDecimal<true>(text, nullptr), text);
    }
    static double readReal(const char* text) { return realOf(shortPlainDecimal<true>(text, nullptr), text); }
    static bool readBoolean(std::string_view text) { return text == "true"; }
    static std::optional<platform::reflect::DateTime> readDateTime(std::string_view text);
    static std::string writeDateTime(platform::reflect::DateTime time);

private:
    static constexpr double BELOW_INT32 = -2147483649.0;
    static constexpr double ABOVE_INT32 = 2147483648.0;

    static std::int32_t integerOf(std::optional<double> shortValue, std::string_view text) {
        if (shortValue && *shortValue > BELOW_INT32 && *shortValue < ABOVE_INT32) {
            // Within the range a cast cuts toward zero as the general conversion does, without wrapping.
            return static_cast<std::int32_t>(*shortValue);
        }
        return readAnyInteger(text);
    }
    static double realOf(std::optional<double> shortValue, std::string_view text) {
        return shortValue ? *shortValue : readAnyReal(text);
    }

    // The value of a short plain decimal ("-12", "7.5"): at most 15 digits, so the digits and the
    // power of ten are exact doubles and their quotient is the correctly rounded value the general
    // reader gives. Nothing for any other text, which the general reader takes. The text runs to
    // end, or, Terminated, to its first NUL.
    template <bool Terminated>
    static std::optional<double> shortPlainDecimal(const char* text, const char* end) {
        static constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        static constexpr std::size_t MAX_DIGITS = 15;
        const auto atEnd = [end](const char* at) { return Terminated ? *at == '\0' : at == end; };
        const bool negative = !atEnd(text) && *text == '-';
        if (negative) {
            ++text;
        }
        std::size_t digits = 0;
        std::size_t fractionDigits = 0;
        bool point = false;
        double mantissa = 0;
        for (; !atEnd(text); ++text) {
            const char c = *text;
            if (c >= '0' && c <= '9') {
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
        if (digits == 0 || (point && fractionDigits == 0)) {
            return std::nullopt;
        }
        const double value = mantissa / POWERS_OF_TEN[fractionDigits];
        return negative ? -value : value;
    }
    static std::int32_t readAnyInteger(std::string_view text);
    static double readAnyReal(std::string_view text);
};

} // namespace client::serialization::xmlserialization
