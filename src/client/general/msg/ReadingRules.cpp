/*
 * Gathers the rules by which message texts become numbers and flags; numbers go to shared parsers,
 * flags are compared here.
 */
#include "client/general/msg/ReadingRules.h"

#include "client/game/msg/AnswerReader.h"
#include "platform/number/NumberText.h"
#include "platform/number/WholeNumber.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace client::general::msg {

std::int32_t ReadingRules::wholeNumber(std::string_view text) {
    return platform::number::toInt32(text);
}

std::int32_t ReadingRules::leadingInteger(std::string_view text) {
    const double value = platform::number::parseInt(text, 10);
    // NaN means no integer was found and becomes 0, whereas leadingDecimal() passes NaN on.
    return std::isnan(value) ? 0 : platform::number::toInt32(value);
}

double ReadingRules::leadingDecimal(std::string_view text) {
    return game::msg::AnswerReader::parseLeadingNumber(text);
}

double ReadingRules::wholeDecimal(std::string_view text) {
    return platform::number::toNumber(text);
}

bool ReadingRules::flag(std::string_view text) {
    // The size test comes first because std::equal would read past "true" for a longer text.
    // "TRUE" matches; "true " does not.
    return text.size() == 4 && std::equal(text.begin(), text.end(), "true", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

bool ReadingRules::exactFlag(std::string_view text) {
    return text == "true";
}

} // namespace client::general::msg
