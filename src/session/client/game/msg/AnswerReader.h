#pragma once

#include "platform/Object.h"
#include "platform/xml/Node.h"
#include "session/client/interfaces/game/model/SecondaryGameInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace client::game::msg {

// Reads the attributes and parameters of one received command by the rules of the round
// answers. An absent attribute reads as the empty text, never as none.
class AnswerReader {
public:
    explicit AnswerReader(platform::xml::Node command) : _command(std::move(command)) {}

    std::string text(const std::string& name) const;
    // The number the text starts with, so "12.5EUR" gives 12.5; NaN when none starts it.
    double leadingNumber(const std::string& name) const;
    // The whole text as a number: "" gives 0, anything that is not wholly a number NaN.
    double wholeNumber(const std::string& name) const;
    // "true" or "false" in any letter case; any other text leaves the flag as it was.
    bool flag(const std::string& name, bool current) const;
    // True only for "true" in any letter case.
    bool isTrue(const std::string& name) const;
    // The direct "Parameter" children, typed by their "Type".
    std::shared_ptr<platform::List> typedParams() const;
    // A "SecondaryGameInfo" element with all six attributes and its own typed parameters.
    static interfaces::game::model::SecondaryGameInfoPtr
    secondaryGameInfo(const platform::xml::Node& element);
    // Every "SecondaryGameInfo" child read so; none when there is no such child.
    std::optional<interfaces::game::model::SecondaryGameInfoList> secondaryGameInfos() const;

private:
    platform::xml::Node _command;
};

} // namespace client::game::msg
