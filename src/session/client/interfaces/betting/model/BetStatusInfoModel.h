/*
 * Pairs a bet's id and position with the status text the server gave it. All three are optional,
 * so an absent value stays distinct from an empty text. Objects of this class travel in the bet
 * list of a BetInfoModel.
 */
#pragma once

#include "platform/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::betting::model {

// The server's verdict on one bet.
class BetStatusInfoModel : public platform::Object {
public:
    const std::optional<std::string>& betId() const { return _betId; }
    void betId(std::optional<std::string> value) { _betId = std::move(value); }
    // A BetStatus text.
    const std::optional<std::string>& betStatus() const { return _betStatus; }
    void betStatus(std::optional<std::string> value) { _betStatus = std::move(value); }
    const std::optional<std::string>& position() const { return _position; }
    void position(std::optional<std::string> value) { _position = std::move(value); }

    std::string className() const override { return "BetStatusInfoModel"; }

private:
    std::optional<std::string> _betId;
    // Compare by content with the BetStatus constants; a status of none equals none of them, so it
    // does not count as OK.
    std::optional<std::string> _betStatus;
    std::optional<std::string> _position;
};

using BetStatusInfoModelPtr = std::shared_ptr<BetStatusInfoModel>;

} // namespace client::interfaces::betting::model
