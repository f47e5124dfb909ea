#include "mvc/games/common/mvc/logic/AwaitedAnswer.h"

namespace games::common::mvc::logic {

bool awaitsAnswer(logging::Logger& log, const std::string& answerName, const std::string& gameId,
                  bool waiting, const ::client::interfaces::game::model::PrimaryWagerResponseModel* running,
                  const std::string& state) {
    if (waiting && running && running->gameId() == gameId) {
        return true;
    }
    // The protocol's answers within a round need not name their game (those of the gamble name
    // none), and a server that refuses a request may leave it out too: the answer is the running
    // game's.
    if (waiting && running && gameId.empty()) {
        if (log.isFineEnabled()) {
            log.fine("Took the " + answerName + " answer that names no game as the running game " +
                     running->gameId() + "'s, in state " + state);
        }
        return true;
    }
    log.warning("Ignored " + answerName + " answer for game " + gameId + " (running game " +
                (running ? running->gameId() : std::string()) + ", state " + state + ")");
    return false;
}

} // namespace games::common::mvc::logic
