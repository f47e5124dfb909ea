#include "mvc/games/common/mvc/logic/AwaitedAnswer.h"

namespace games::common::mvc::logic {

bool awaitsAnswer(logging::Logger& log, const std::string& answerName, const std::string& gameId,
                  bool waiting, const ::client::interfaces::game::model::PrimaryWagerResponseModel* running,
                  const std::string& state) {
    if (waiting && running && running->gameId() == gameId) {
        return true;
    }
    // A server that refuses a request may name no game in its answer; left unanswered, the round
    // would wait for good, so the answer is taken for the running game.
    if (waiting && running && gameId.empty()) {
        log.warning("Took the " + answerName + " answer that names no game as the running game " +
                    running->gameId() + "'s, in state " + state);
        return true;
    }
    log.warning("Ignored " + answerName + " answer for game " + gameId + " (running game " +
                (running ? running->gameId() : std::string()) + ", state " + state + ")");
    return false;
}

} // namespace games::common::mvc::logic
