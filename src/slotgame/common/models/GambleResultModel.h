#pragma once

#include "platform/Object.h"
#include "session/client/interfaces/game/model/SecondaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/protocol/SlotSerializationUtil.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace common::models {

// What the server drew for a gamble step, read from the custom parameters of the answer's slot
// outcome: "gambleResult" and "gambleDiceOutcome".
class GambleResultModel : public platform::Object {
public:
    // chosenKey is the GambleKey the player staked on; it picks the card shown when the answer
    // names none that the tables know (none is known for GambleKey::NONE).
    GambleResultModel(const client::interfaces::game::model::SecondaryWagerResponseModel& answer,
                      std::int32_t chosenKey);

    // A GambleResult value.
    std::int32_t gambleResult() const { return _gambleResult; }
    // A GambleDiceOutcome value; none when neither the answer nor the colour tells the card.
    std::optional<std::int32_t> gambleDiceOutcome() const { return _gambleDiceOutcome; }
    // The win after this step, currency units; none when the answer names no amount, and the win
    // shown stays the last the server gave.
    const std::optional<double>& winAmount() const { return _winAmount; }

    // The slot protocol reader of the gamble answers, made on first use and kept for the run.
    static const std::shared_ptr<games::slot::common::protocol::SlotSerializationUtil>& serializer();

    std::string className() const override { return "GambleResultModel"; }

private:
    std::int32_t _gambleResult = 0;
    std::optional<std::int32_t> _gambleDiceOutcome;
    std::optional<double> _winAmount;
};

} // namespace common::models
