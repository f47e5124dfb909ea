/*
 * Converts between text and doubles without using the locale. The readers check the text's shape
 * themselves before or after calling std::from_chars, whose grammar differs from the one wanted
 * here: it takes no leading plus and knows words such as "inf". toNumber() trims and then chooses
 * between readHex() and readDecimal(), while parseInt() cuts out the leading digits and shares
 * readDecimal() for radix 10. In the other direction, toString() takes the shortest digits from
 * std::to_chars and formatDigits() lays them out.
 */
#include "platform/number/NumberText.h"

#include "platform/number/WholeNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform::number {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr std::string_view INFINITY_WORD = "Infinity";

// The white space a number text may stand in: ASCII white space, and in UTF-8 the no-break
// space, the byte-order mark, the line and paragraph separators and the other space separators.
// Answers the length of the white space character at the start of text, 0 when there is none.
std::size_t whiteSpaceAt(std::string_view text) {
    static constexpr std::array<std::string_view, 20> WIDE = {
        "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
        "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87",
        "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9",
        "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF", "\x0B"};
    if (text.empty()) {
        return 0;
    }
    switch (text.front()) {
    case ' ':
    case '\t':
    case '\n':
    case '\f':
    case '\r':
        return 1;
    default:
        break;
    }
    // Every wide space begins with a byte outside ASCII; only the vertical tab is a narrow one.
    if (static_cast<unsigned char>(text.front()) < 0x80 && text.front() != '\x0B') {
        return 0;
    }
    for (auto space : WIDE) {
        if (text.starts_with(space)) {
            return space.size();
        }
    }
    return 0;
}

std::string_view trimStart(std::string_view text) {
    while (auto length = whiteSpaceAt(text)) {
        text.remove_prefix(length);
    }
    return text;
}

std::string_view trimEnd(std::string_view text) {
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        // No white space character in the table is longer than three bytes. A suffix counts only
        // when the character fills it exactly: for "5" followed by C2 A0, the lone A0 does not
        // match, but the two bytes together do and are removed.
        for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
            if (whiteSpaceAt(text.substr(text.size() - length)) == length) {
                text.remove_suffix(length);
                trimmed = true;
                break;
            }
        }
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal digits with an optional point, then an optional exponent, and nothing else.
bool isDecimalLiteral(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits) {
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits) {
        }
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == text.size();
}

double readHex(std::string_view digits) {
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') {
        return NOT_A_NUMBER;
    }
    double value = 0;
    auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
    // The hex format also reads a fraction and a binary exponent, so texts holding ".", "p" or "P"
    // are turned away here.
    if (end != digits.data() + digits.size() || digits.find_first_of(".pP") != std::string_view::npos) {
        return NOT_A_NUMBER;
    }
    // With no fraction or exponent, out of range can only mean too large.
    return error == std::errc::result_out_of_range ? INFINITE : value;
}

// Roughly where the first significant digit of a decimal literal stands (1 for "1", 0 for "0.1",
// 401 for "1e400"), to tell an overflow from an underflow.
long decimalMagnitude(std::string_view literal) {
    auto exponentAt = literal.find_first_of("eE");
    auto mantissa = literal.substr(0, exponentAt);
    long magnitude = 0;
    auto point = mantissa.find('.');
    auto integer = mantissa.substr(0, point);
    auto significant = integer.find_first_not_of('0');
    if (significant != std::string_view::npos) {
        magnitude = static_cast<long>(integer.size() - significant);
    } else if (point != std::string_view::npos) {
        auto fraction = mantissa.substr(point + 1);
        // Counts the zeros after the point as negative: "0.001e5" gives -2 here and 3 once the
        // exponent is added. The min covers a fraction of zeros alone, where the search finds
        // nothing.
        magnitude = -static_cast<long>(std::min(fraction.find_first_not_of('0'), fraction.size()));
    }
    if (exponentAt != std::string_view::npos) {
        auto exponentText = literal.substr(exponentAt + 1);
        bool negative = !exponentText.empty() && exponentText.front() == '-';
        long exponent = 0;
        for (char c : exponentText) {
            if (isDigit(c)) {
                // The cap keeps a very long exponent from overflowing; even one more step from it,
                // 1000000009, fits a 32-bit long.
                exponent = std::min(exponent * 10 + (c - '0'), 100000000L);
            }
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

double readDecimal(std::string_view text) {
    double sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        // The sign comes off before the checks, so a second one, as in "+-5", fails as no literal.
        text.remove_prefix(1);
    }
    if (text == INFINITY_WORD) {
        return sign * INFINITE;
    }
    if (!isDecimalLiteral(text)) {
        return NOT_A_NUMBER;
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports too large and too small alike and leaves the value untouched. "1e400" has
    // magnitude 401 and gives infinity; "1e-400" has -399 and gives zero.
    if (error == std::errc::result_out_of_range) {
        value = decimalMagnitude(text) > 0 ? INFINITE : 0.0;
    }
    return sign * value;
}

int digitValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    // Larger than any radix, so parseInt()'s digit test stops here without a separate check.
    return std::numeric_limits<int>::max();
}

bool hasHexPrefix(std::string_view text) {
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// Writes the shortest round-trip digits with the exponent n, so that value = 0.digits * 10^n.
std::string formatDigits(std::string_view digits, int n) {
    const int k = static_cast<int>(digits.size());
    std::string out;
    // Whole numbers, filled up with zeros: digits "12" with n = 4 give "1200".
    if (k <= n && n <= 21) {
        out.append(digits);
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: "325" with n = 1 gives "3.25".
        out.append(digits.substr(0, static_cast<std::size_t>(n)));
        out += '.';
        out.append(digits.substr(static_cast<std::size_t>(n)));
    } else if (-6 < n && n <= 0) {
        // Small fractions: 1e-6 has digits "1" and n = -5, which gives "0.000001". 1e-7 has n = -6
        // and takes the exponent form.
        out = "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out.append(digits);
    } else {
        // One digit stands before the point, so the exponent shown is n - 1: digits "15" with n =
        // -6 give "1.5e-7". The sign is written by hand because the plus must appear too.
        out += digits.front();
        if (k > 1) {
            out += '.';
            out.append(digits.substr(1));
        }
        out += 'e';
        out += n - 1 < 0 ? '-' : '+';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

} // namespace

double toNumber(std::string_view text) {
    text = trimEnd(trimStart(text));
    if (text.empty()) {
        return 0;
    }
    // Tested before any sign is removed, so "-0x10" goes to readDecimal() and gives NaN.
    if (hasHexPrefix(text)) {
        return readHex(text.substr(2));
    }
    return readDecimal(text);
}

std::optional<double> parseDecimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    if (!isDecimalLiteral(text)) {
        return std::nullopt;
    }
    double value = 0;
    // Too small counts as out of range as well: "1e-400" gives none here, though toNumber() reads
    // it as 0.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double parseInt(std::string_view text, int radix) {
    text = trimStart(text);
    double sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    if (radix == 0 || radix == 16) {
        // With radix 16 the prefix may be left out. With another radix such as 10 it is not
        // skipped, so "0x1F" reads as 0. "0x" alone leaves no digits and gives NaN.
        if (hasHexPrefix(text)) {
            text.remove_prefix(2);
            radix = 16;
        }
    }
    if (radix == 0) {
        radix = 10;
    }
    if (radix < 2 || radix > 36) {
        return NOT_A_NUMBER;
    }
    std::size_t end = 0;
    // Stops at the first character that is no digit of this radix: "129" in radix 8 reads "12",
    // which is 10.
    while (end < text.size() && digitValue(text[end]) < radix) {
        ++end;
    }
    if (end == 0) {
        return NOT_A_NUMBER;
    }
    if (radix == 10) {
        // Decimal digits go through the correctly rounded reader, so long texts lose nothing.
        return sign * readDecimal(text.substr(0, end));
    }
    // Summing in a double lets a long text round instead of wrapping.
    double value = 0;
    for (std::size_t i = 0; i < end; ++i) {
        value = value * radix + digitValue(text[i]);
    }
    return sign * value;
}

std::int32_t toInt32(std::string_view text) {
    // Calls the overload for doubles, which wraps: "4294967295" gives -1.
    return toInt32(toNumber(text));
}

std::uint32_t toUint32(std::string_view text) {
    return toUint32(toNumber(text));
}

std::string toString(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Negative zero compares equal to zero, so it loses its sign here.
    if (value == 0) {
        return "0";
    }
    // Shortest round-trip digits in scientific form: "d[.ddd]e[+-]xx".
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                      std::chars_format::scientific);
    std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    auto e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    auto exponentText = scientific.substr(e + 1);
    // from_chars does not accept the plus that to_chars writes.
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    std::string out = value < 0 ? "-" : "";
    // Scientific form has one digit before the point and formatDigits() expects none, hence the +
    // 1. For -3.25 the digits are "325" and the exponent is 0, so n is 1 and the result is
    // "-3.25".
    return out + formatDigits(digits, exponent + 1);
}

} // namespace platform::number
