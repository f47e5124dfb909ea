/*
 * Carries a shared result model under a fixed event type. Construction sets the type and leaves
 * the model empty until the setter is called.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/game/model/SecondaryWagerResponseModel.h"

#include <memory>

namespace client::interfaces::game::event {

// The result of a secondary wager.
class SecondaryWagerResponseReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* SECONDARY_WAGER_RESPONSE_RECEIVED = "secondaryWagerResponse";

    SecondaryWagerResponseReceivedEvent() : BaseEvent(SECONDARY_WAGER_RESPONSE_RECEIVED) {}

    const std::shared_ptr<model::SecondaryWagerResponseModel>& secondaryWagerResponseModel() const {
        return _secondaryWagerResponseModel;
    }
    void secondaryWagerResponseModel(std::shared_ptr<model::SecondaryWagerResponseModel> value) {
        _secondaryWagerResponseModel = std::move(value);
    }

    std::string className() const override { return "SecondaryWagerResponseReceivedEvent"; }

private:
    // Null until set. Listeners that keep this pointer share one mutable model, so a change by one
    // of them is seen by the others.
    std::shared_ptr<model::SecondaryWagerResponseModel> _secondaryWagerResponseModel;
};

} // namespace client::interfaces::game::event
