/*
 * Wraps the notice in an event of type "gameContinued" and hands its model to listeners, sharing
 * ownership with whoever raised it.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/GameContinuedModel.h"

#include <memory>

namespace client::interfaces::general::event {

// A paused live game goes on.
class GameContinuedReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* GAME_CONTINUED_RECEIVED = "gameContinued";

    explicit GameContinuedReceivedEvent(std::shared_ptr<model::GameContinuedModel> gameContinuedModel)
        : BaseEvent(GAME_CONTINUED_RECEIVED), _gameContinuedModel(std::move(gameContinuedModel)) {}

    // None when the command could not be read.
    const std::shared_ptr<model::GameContinuedModel>& gameContinuedModel() const {
        // Returns a reference to the event's own pointer, so copy the pointer to keep the model
        // beyond the life of the event.
        return _gameContinuedModel;
    }

    std::string className() const override { return "GameContinuedReceivedEvent"; }

private:
    std::shared_ptr<model::GameContinuedModel> _gameContinuedModel;
};

} // namespace client::interfaces::general::event
