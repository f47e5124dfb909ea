#include "mvc/games/common/mvc/logic/AwaitedAnswer.h"

namespace games::common::mvc::logic {

bool awaitsAnswer(logging::Logger& log, const std::string& answerName, const std::string& gameId,
                  bool waiting, const ::client::interfaces::game::model::PrimaryWagerResponseModel* running,
                  const std::string& state) {
    if (waiting && running && running->gameId() == gameId) {
        return true;
    }
    log.warning("Ignored " + answerName + " answer for game " + gameId + " (running game " +
                (running ? running->gameId() : std::string()) + ", state " + state + ")");
    return false;
}

} // namespace games::common::mvc::logic
