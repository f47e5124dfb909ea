#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/PlayerModel.h"

#include <vector>

#include <memory>

namespace client::interfaces::user::event {

// The players at the table, pushed by the server.
class GamePlayersReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* GAME_PLAYERS_RECEIVED_EVENT = "GamePlayersEvent";

    explicit GamePlayersReceivedEvent(std::vector<general::model::PlayerModelPtr> gamePlayers)
        : BaseEvent(GAME_PLAYERS_RECEIVED_EVENT), _gamePlayers(std::move(gamePlayers)) {}

    const std::vector<general::model::PlayerModelPtr>& gamePlayers() const { return _gamePlayers; }
    platform::ObjectPtr correlation;

    std::string className() const override { return "GamePlayersReceivedEvent"; }

private:
    std::vector<general::model::PlayerModelPtr> _gamePlayers;
};

} // namespace client::interfaces::user::event
