#pragma once

#include "devserver/CommandLog.h"
#include "devserver/game/Player.h"
#include "devserver/game/SessionAnswers.h"

#include <pugixml.hpp>

#include <string>

namespace devserver::game {

// The commands of a round: the wager, the end of the primary game and the red/black gamble.
// Every exchange of a round is kept with it, so that a later session can replay it.
class RoundCommands {
public:
    RoundCommands(ServerState& state, CommandLog& log, const std::string& name, Player& player,
                  SessionAnswers& answers);

    void primaryWager(const pugi::xml_node& command, const RoundOrigin& origin);
    void primaryGameEnded(const pugi::xml_node& command);
    void secondaryWager(const pugi::xml_node& command);
    void secondaryGameEnded(const pugi::xml_node& command);
    void secondaryGameRejected(const pugi::xml_node& command);

private:
    void recordExchange(const pugi::xml_node& request, Round& round);
    // At idle the round is closed and GameIdle is pushed.
    void finishRoundIfOver(Round& round);
    void addSecondaryGameInfo(pugi::xml_node answer, const Round& round);
    // An answer of the gamble's exchange, played: bare under the test switch.
    void answerTheGamble(pugi::xml_node answer);
    void addRoundState(pugi::xml_node answer, const std::string& gameState);

    ServerState& _state;
    CommandLog& _log;
    const std::string& _name;
    Player& _player;
    SessionAnswers& _answers;
};

} // namespace devserver::game
