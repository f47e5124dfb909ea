#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/GamePausedModel.h"

#include <memory>

namespace client::interfaces::general::event {

// A live game is paused.
class GamePausedReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* GAME_PAUSED_RECEIVED = "gamePaused";
    // The pause types the server sends.
    static constexpr const char* GAME_PAUSED_TYPE_GENERAL = "GENERAL";
    static constexpr const char* GAME_PAUSED_TYPE_OVERRIDE = "OVERRIDE";
    static constexpr const char* GAME_PAUSED_TYPE_GAME_ERROR = "GAME_ERROR";
    static constexpr const char* GAME_PAUSED_TYPE_LOW_PROBABILITY_CARD = "LOW_PROBABILITY_CARD";

    explicit GamePausedReceivedEvent(std::shared_ptr<model::GamePausedModel> gamePausedModel)
        : BaseEvent(GAME_PAUSED_RECEIVED), _gamePausedModel(std::move(gamePausedModel)) {}

    // None when the command could not be read.
    const std::shared_ptr<model::GamePausedModel>& gamePausedModel() const { return _gamePausedModel; }

    std::string className() const override { return "GamePausedReceivedEvent"; }
    // The event as it appears in log lines.
    std::string toString() const {
        return std::string("GamePausedReceivedEvent : ") +
               (_gamePausedModel ? _gamePausedModel->toString() : "null");
    }

private:
    std::shared_ptr<model::GamePausedModel> _gamePausedModel;
};

} // namespace client::interfaces::general::event
