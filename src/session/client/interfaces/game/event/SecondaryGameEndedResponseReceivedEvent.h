/*
 * Carries a shared answer model under a fixed event type, built empty and filled through the
 * setter.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/game/model/SecondaryGameEndedResponseModel.h"

#include <memory>

namespace client::interfaces::game::event {

// The answer to the end of a secondary game.
class SecondaryGameEndedResponseReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* SECONDARY_GAME_ENDED_RESPONSE_RECEIVED = "secondaryGameEndedResponse";

    SecondaryGameEndedResponseReceivedEvent() : BaseEvent(SECONDARY_GAME_ENDED_RESPONSE_RECEIVED) {}

    const std::shared_ptr<model::SecondaryGameEndedResponseModel>& secondaryGameEndedResponseModel() const {
        return _secondaryGameEndedResponseModel;
    }
    // Takes the pointer by value and moves it into the field: a caller that passes a temporary or
    // std::move gives up its share, while one that passes a named pointer keeps it. Passing null
    // clears the model.
    void secondaryGameEndedResponseModel(std::shared_ptr<model::SecondaryGameEndedResponseModel> value) {
        _secondaryGameEndedResponseModel = std::move(value);
    }

    std::string className() const override { return "SecondaryGameEndedResponseReceivedEvent"; }

private:
    std::shared_ptr<model::SecondaryGameEndedResponseModel> _secondaryGameEndedResponseModel;
};

} // namespace client::interfaces::game::event
