#pragma once

#include "platform/Object.h"
#include "session/client/interfaces/betting/model/BetType.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::betting::model {

// One bet as the client builds it, or as the server reports its result. Amounts are in
// currency units.
class BetModel : public platform::Object {
public:
    const std::optional<std::string>& betId() const { return _betId; }
    void betId(std::optional<std::string> value) { _betId = std::move(value); }
    double stake() const { return _stake; }
    void stake(double value) { _stake = value; }
    // A BetType text.
    const std::optional<std::string>& betType() const { return _betType; }
    void betType(std::optional<std::string> value) { _betType = std::move(value); }
    // "ALL" for a bet per game, the payline ids joined by "|" for a bet per payline.
    const std::optional<std::string>& position() const { return _position; }
    void position(std::optional<std::string> value) { _position = std::move(value); }
    bool accepted() const { return _accepted; }
    void accepted(bool value) { _accepted = value; }
    bool sentToServer() const { return _sentToServer; }
    void sentToServer(bool value) { _sentToServer = value; }
    // A withdrawn bet travels as a "CANCEL" bet of the same id.
    bool canceled() const { return _canceled; }
    void canceled(bool value) { _canceled = value; }
    bool handled() const { return _handled; }
    void handled(bool value) { _handled = value; }
    // "WON" for a winning bet.
    const std::optional<std::string>& betResult() const { return _betResult; }
    void betResult(std::optional<std::string> value) { _betResult = std::move(value); }
    double win() const { return _win; }
    void win(double value) { _win = value; }
    // The table decision the bet belongs to; sent only when not empty.
    const std::string& BetDecisionId() const { return _betDecisionId; }
    void BetDecisionId(std::string value) { _betDecisionId = std::move(value); }

    // What goes on the wire for the bet: a withdrawn bet as a new "CANCEL" bet of the same id, so
    // that the caller's bet keeps its own type.
    static std::shared_ptr<BetModel> asSent(const std::shared_ptr<BetModel>& bet) {
        if (!bet || !bet->canceled()) {
            return bet;
        }
        auto cancel = std::make_shared<BetModel>();
        cancel->betId(bet->betId());
        cancel->stake(bet->stake());
        cancel->position(bet->position());
        cancel->BetDecisionId(bet->BetDecisionId());
        cancel->betType(BetType::CANCEL);
        return cancel;
    }

    std::string className() const override { return "BetModel"; }

private:
    std::optional<std::string> _betId;
    double _stake = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> _betType;
    std::optional<std::string> _position;
    bool _accepted = false;
    bool _sentToServer = false;
    bool _canceled = false;
    bool _handled = false;
    std::optional<std::string> _betResult;
    double _win = std::numeric_limits<double>::quiet_NaN();
    std::string _betDecisionId;
};

using BetModelPtr = std::shared_ptr<BetModel>;

} // namespace client::interfaces::betting::model
