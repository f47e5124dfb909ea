/*
 * Carries a shared wager answer under a fixed event type. The event is constructed empty and given
 * its model by the setter, so that has to happen before it is handed to listeners.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"

#include <memory>

namespace client::interfaces::game::event {

// The server's answer to a wager.
class PrimaryWagerResponseReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* PRIMARY_WAGER_RESPONSE_RECEIVED = "primaryWagerResponse";

    PrimaryWagerResponseReceivedEvent() : BaseEvent(PRIMARY_WAGER_RESPONSE_RECEIVED) {}

    const std::shared_ptr<model::PrimaryWagerResponseModel>& primaryWagerResponseModel() const {
        return _primaryWagerResponseModel;
    }
    void primaryWagerResponseModel(std::shared_ptr<model::PrimaryWagerResponseModel> value) {
        _primaryWagerResponseModel = std::move(value);
    }

    std::string className() const override { return "PrimaryWagerResponseReceivedEvent"; }

private:
    // Null until set. The getter returns a reference to this pointer, so copy the pointer if the
    // model has to outlive the event.
    std::shared_ptr<model::PrimaryWagerResponseModel> _primaryWagerResponseModel;
};

} // namespace client::interfaces::game::event
