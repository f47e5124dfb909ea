/*
 * Wraps a shared answer model and a correlation object in an event whose type string is fixed by
 * the constructor. Sender and listener meet on that string; the payload is filled in through the
 * setters after construction.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedResponseModel.h"

#include <memory>

namespace client::interfaces::game::event {

// The server's answer to the end of a primary game.
class PrimaryGameEndedResponseReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* PRIMARY_GAME_ENDED_RESPONSE_RECEIVED = "primaryGameEndedResponse";

    PrimaryGameEndedResponseReceivedEvent() : BaseEvent(PRIMARY_GAME_ENDED_RESPONSE_RECEIVED) {}

    const std::shared_ptr<model::PrimaryGameEndedResponseModel>& primaryGameEndedResponseModel() const {
        return _primaryGameEndedResponseModel;
    }
    void primaryGameEndedResponseModel(std::shared_ptr<model::PrimaryGameEndedResponseModel> value) {
        _primaryGameEndedResponseModel = std::move(value);
    }
    const platform::ObjectPtr& correlation() const { return _correlation; }
    void correlation(platform::ObjectPtr value) { _correlation = std::move(value); }

    std::string className() const override { return "PrimaryGameEndedResponseReceivedEvent"; }

private:
    // Null until the setter runs, so a listener has to test it first. The model is shared, not
    // copied: a change made through one pointer shows to every holder.
    std::shared_ptr<model::PrimaryGameEndedResponseModel> _primaryGameEndedResponseModel;
    platform::ObjectPtr _correlation;
};

} // namespace client::interfaces::game::event
