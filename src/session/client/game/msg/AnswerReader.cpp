/*
 * Reads the attributes and child elements of an answer into the values its models need. The
 * conversions to numbers and flags all start from text, which gives an empty string for a missing
 * attribute, so absent and empty are treated alike. A nested element gets a reader of its own and
 * thus follows the same rules.
 */
#include "session/client/game/msg/AnswerReader.h"

#include "comm/client/protocol/msg/Message.h"
#include "session/client/general/msg/ReadingRules.h"

#include <algorithm>
#include <cctype>

namespace client::game::msg {

namespace {

std::string upperCase(std::string text) {
    // The parameter is an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

std::string AnswerReader::text(const std::string& name) const {
    return _command.attribute(name).value_or("");
}

double AnswerReader::leadingNumber(const std::string& name) const {
    return general::msg::ReadingRules::leadingDecimal(text(name));
}

double AnswerReader::wholeNumber(const std::string& name) const {
    return general::msg::ReadingRules::wholeDecimal(text(name));
}

// Only the two words decide, in upper or lower case: "False" gives false, while "1", an empty or a
// missing attribute leaves the value passed as current.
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
    return general::msg::ReadingRules::flag(text(name));
}

std::shared_ptr<platform::List> AnswerReader::typedParams() const {
    // A list object is created even when the command has no parameters, so callers get a non-null
    // pointer.
    return std::make_shared<platform::List>(
        protocol::msg::Message::getParams(_command.elements(protocol::msg::Message::GENERIC_PARAM)));
}

interfaces::game::model::SecondaryGameInfoPtr
AnswerReader::secondaryGameInfo(const platform::xml::Node& element) {
    // The new reader is bound to the nested element; reading through the outer one would take the
    // attributes of the whole answer.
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

std::optional<interfaces::game::model::SecondaryGameInfoList> AnswerReader::secondaryGameInfos() const {
    const auto elements = _command.elements("SecondaryGameInfo");
    // No elements give nullopt, not an empty list, so a caller can tell that the answer names no
    // secondary games. Otherwise the list has one entry per element, in document order.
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
