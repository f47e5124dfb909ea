#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/game/model/GameIdleModel.h"

#include <memory>

namespace client::interfaces::game::event {

// The server's push that the game is idle; the client reads nothing of it, so the model stays unset.
class GameIdleEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* GAME_IDLE = "GameIdle";

    GameIdleEvent() : BaseEvent(GAME_IDLE) {}

    const std::shared_ptr<model::GameIdleModel>& GameIdle() const { return _gameIdle; }
    void GameIdle(std::shared_ptr<model::GameIdleModel> value) { _gameIdle = std::move(value); }

    std::string className() const override { return "GameIdleEvent"; }

private:
    std::shared_ptr<model::GameIdleModel> _gameIdle;
};

} // namespace client::interfaces::game::event
