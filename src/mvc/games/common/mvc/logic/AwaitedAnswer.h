#pragma once

#include "foundation/logging/Logger.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"

#include <string>

namespace games::common::mvc::logic {

// Whether an answer of the round is one the round waits for: the round is in a state that waits
// for it (waiting) and the answer belongs to the running game, the game of the accepted wager, or
// names no game, which is logged at FINE. Any other is logged at WARNING and must be ignored: a
// repeated or stray answer would play its part of the round again.
bool awaitsAnswer(logging::Logger& log, const std::string& answerName, const std::string& gameId,
                  bool waiting, const ::client::interfaces::game::model::PrimaryWagerResponseModel* running,
                  const std::string& state);

} // namespace games::common::mvc::logic
