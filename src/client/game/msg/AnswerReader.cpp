/*
 * Reads one command element into texts, numbers, flags and secondary game records. The typed
 * readers fetch an attribute through text() and then convert it, each with its own answer to
 * unusable text: leadingNumber() gives NaN, flag() the value passed in, isTrue() false. Child
 * elements are read by a further reader made for each of them. The parser for leading numbers
 * needs no element and also serves ReadingRules.
 */
#include "client/game/msg/AnswerReader.h"

#include "client/protocol/msg/Message.h"
#include "platform/number/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace client::game::msg {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool isDigit(char c) {
    // Without the cast, a negative char would be undefined behaviour for std::isdigit.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

// Marks the span of the number after leading white space, converts that span and ignores the rest.
// For " 12.5kg" start is 1, integerEnd 3 and end 5, which gives 12.5; "abc" gives NaN.
double AnswerReader::parseLeadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    std::size_t at = start;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    const bool negative = at > start && text[start] == '-';
    // Tested before the digit scan, which would find no digit here. Case matters, and text after
    // the word is ignored.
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
        // For "-." both at and integerEnd are 1 and end is 2, so there is no digit. What passes
        // this test is not empty, which keeps the read of text[start] below in range.
        return NaN;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = skipDigits(text, exponent);
        // The exponent counts only with a digit in it: "3e5" gives 300000, while "3em" ends before
        // the "e" and gives 3.
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    // from_chars takes no leading "+".
    const std::size_t from = text[start] == '+' ? start + 1 : start;
    double value = NaN;
    const auto result = std::from_chars(text.data() + from, text.data() + end, value);
    // from_chars leaves value untouched when the number is too large or too small, so it would
    // still be NaN; toNumber() decides the result instead.
    if (result.ec == std::errc::result_out_of_range) {
        return platform::number::toNumber(text.substr(from, end - from));
    }
    return result.ec == std::errc() ? value : NaN;
}

std::string AnswerReader::text(const std::string& name) const {
    return _command.attribute(name).value_or("");
}

double AnswerReader::leadingNumber(const std::string& name) const {
    return parseLeadingNumber(text(name));
}

double AnswerReader::wholeNumber(const std::string& name) const {
    return platform::number::toNumber(text(name));
}

bool AnswerReader::flag(const std::string& name, bool current) const {
    const auto value = upperCase(text(name));
    if (value == "TRUE") {
        return true;
    }
    if (value == "FALSE") {
        return false;
    }
    return current;
}

bool AnswerReader::isTrue(const std::string& name) const {
    return upperCase(text(name)) == "TRUE";
}

std::shared_ptr<platform::List> AnswerReader::typedParams() const {
    return std::make_shared<platform::List>(
        protocol::msg::Message::getParams(_command.elements(protocol::msg::Message::GENERIC_PARAM)));
}

interfaces::game::model::SecondaryGameInfoPtr
AnswerReader::secondaryGameInfo(const platform::xml::Node& element) {
    const AnswerReader reader(element);
    auto info = std::make_shared<interfaces::game::model::SecondaryGameInfo>();
    info->secondaryGameId(reader.text("SecondaryGameId"));
    info->name(reader.text("Name"));
    info->type(reader.text("Type"));
    info->maxBetAmount(reader.wholeNumber("MaxBetAmount"));
    info->possibleWinAmount(reader.wholeNumber("PossibleWinAmount"));
    info->currency(reader.text("Currency"));
    info->params(reader.typedParams());
    return info;
}

// A returned list has at least one entry; an answer without such elements gives nullopt, so
// callers can tell the two apart.
std::optional<interfaces::game::model::SecondaryGameInfoList> AnswerReader::secondaryGameInfos() const {
    const auto elements = _command.elements("SecondaryGameInfo");
    if (elements.empty()) {
        return std::nullopt;
    }
    interfaces::game::model::SecondaryGameInfoList infos;
    for (const auto& element : elements) {
        infos.push_back(secondaryGameInfo(element));
    }
    return infos;
}

} // namespace client::game::msg
