/*
 * Pairs the type "GameFinishedResponse" with the model of the finished game, which is fixed at
 * construction because there is no setter.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/GameFinishedModel.h"

#include <memory>

namespace client::interfaces::general::event {

// A live game has finished.
class GameFinishedReceivedEvent : public ::client::event::BaseEvent {
public:
    // Starts with a capital and ends in Response, unlike "gameContinued" or "gamePaused", so use
    // the constant rather than a text formed by analogy.
    static constexpr const char* GAME_FINISHED_RESPONSE = "GameFinishedResponse";

    explicit GameFinishedReceivedEvent(std::shared_ptr<model::GameFinishedModel> GameFinished)
        : BaseEvent(GAME_FINISHED_RESPONSE), _GameFinished(std::move(GameFinished)) {}

    // None when the command could not be read.
    const std::shared_ptr<model::GameFinishedModel>& GameFinished() const { return _GameFinished; }

    std::string className() const override { return "GameFinishedReceivedEvent"; }

private:
    std::shared_ptr<model::GameFinishedModel> _GameFinished;
};

} // namespace client::interfaces::general::event
