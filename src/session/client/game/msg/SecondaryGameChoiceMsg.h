#pragma once

#include "session/client/game/msg/GameServiceMsg.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"

#include <memory>

namespace client::game::msg {

// The server's push that offers secondary games.
class SecondaryGameChoiceMsg : public GameServiceMsg {
public:
    static constexpr const char* S_GAME_CHOICE_MESSAGE_TYPE = "SecondaryGameChoice";

    explicit SecondaryGameChoiceMsg(const platform::xml::Node& command) : GameServiceMsg(command) {}

    // None when the push cannot be read.
    std::shared_ptr<interfaces::game::model::SecondaryGameChoiceModel> GetSecondaryGameChoiceModel() const;
};

} // namespace client::game::msg
