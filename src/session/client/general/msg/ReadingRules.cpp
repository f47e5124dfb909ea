/*
 * Implements the text-to-value conversions on top of the platform's number helpers. The whole-text
 * rules hand the entire text over, the leading rules accept a number followed by other characters,
 * and the flag rules compare with one word. No state is kept, so the order of calls does not
 * matter.
 */
#include "session/client/general/msg/ReadingRules.h"

#include "platform/number/NumberText.h"
#include "platform/number/WholeNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace client::general::msg {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

} // namespace

std::int32_t ReadingRules::wholeNumber(std::string_view text) {
    return platform::number::toInt32(text);
}

std::int32_t ReadingRules::leadingInteger(std::string_view text) {
    const double value = platform::number::parseInt(text, 10);
    // NaN has no integer form, so it is turned into 0 here: "12px" gives 12 and "px" gives 0.
    return std::isnan(value) ? 0 : platform::number::toInt32(value);
}

double ReadingRules::leadingDecimal(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    std::size_t at = start;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    // The position moves past start only when a sign was read, so this test also keeps text[start]
    // from being read on an empty text.
    const bool negative = at > start && text[start] == '-';
    if (text.substr(at).starts_with("Infinity")) {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    const std::size_t integerEnd = skipDigits(text, at);
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.') {
        end = skipDigits(text, end + 1);
    }
    // A lone sign or point is no number.
    if (end - at == 0 || (end - at == 1 && integerEnd == at)) {
        return NaN;
    }
    // An exponent counts only when digits follow it: "2e3x" gives 2000, but "2e+x" stops before
    // the "e" and gives 2.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    // from_chars takes no leading "+".
    const std::size_t from = text[start] == '+' ? start + 1 : start;
    double value = NaN;
    const auto result = std::from_chars(text.data() + from, text.data() + end, value);
    // from_chars leaves value unchanged in this case, so the same characters, without a leading
    // plus, go to toNumber instead.
    if (result.ec == std::errc::result_out_of_range) {
        return platform::number::toNumber(text.substr(from, end - from));
    }
    return result.ec == std::errc() ? value : NaN;
}

double ReadingRules::wholeDecimal(std::string_view text) {
    return platform::number::toNumber(text);
}

bool ReadingRules::flag(std::string_view text) {
    // The length is tested first, since this form of equal reads as many characters from "true" as
    // the text holds.
    return text.size() == 4 && std::equal(text.begin(), text.end(), "true", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

bool ReadingRules::exactFlag(std::string_view text) {
    return text == "true";
}

} // namespace client::general::msg
