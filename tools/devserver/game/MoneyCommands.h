#pragma once

#include "devserver/game/Player.h"
#include "devserver/game/SessionAnswers.h"

#include <pugixml.hpp>

namespace devserver::game {

// The money commands: the credit, the external account, cash in and cash out.
class MoneyCommands {
public:
    MoneyCommands(Player& player, SessionAnswers& answers) : _player(player), _answers(answers) {}

    void getCurrentCredits(const pugi::xml_node& command);
    void getExternalAccountCredits(const pugi::xml_node& command);
    void cashIn(const pugi::xml_node& command);
    void cashOut(const pugi::xml_node& command);

private:
    Player& _player;
    SessionAnswers& _answers;
};

} // namespace devserver::game
