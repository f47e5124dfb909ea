#pragma once

#include "session/client/interfaces/game/model/SecondaryGameInfo.h"

#include <string>

namespace client::interfaces::game::model {

// The secondary games offered for one game, as the game layers pass the offer around.
class SecondaryGameChoiceModel : public platform::Object, public SecondaryGameInfos {
public:
    const std::string& gameId() const { return _gameId; }
    void gameId(std::string value) { _gameId = std::move(value); }

    std::string className() const override { return "SecondaryGameChoiceModel"; }

private:
    std::string _gameId;
};

} // namespace client::interfaces::game::model
