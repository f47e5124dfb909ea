/*
 * Carries a shared answer model under a fixed event type, with the model attached after
 * construction.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/game/model/SecondaryGameRejectedResponseModel.h"

#include <memory>

namespace client::interfaces::game::event {

// The answer to a declined secondary game.
class SecondaryGameRejectedResponseEvent : public ::client::event::BaseEvent {
public:
    // The constant's name has no "RESPONSE", but its text does; code that matches on the string
    // needs "secondaryGameRejectedResponse".
    static constexpr const char* SECONDARY_GAME_REJECTED_RECEIVED = "secondaryGameRejectedResponse";

    SecondaryGameRejectedResponseEvent() : BaseEvent(SECONDARY_GAME_REJECTED_RECEIVED) {}

    const std::shared_ptr<model::SecondaryGameRejectedResponseModel>&
    secondaryGameRejectedResonseModel() const {
        return _secondaryGameRejectedResonseModel;
    }
    // Getter, setter and field all share the spelling "Resonse", so callers have to use it as it
    // stands. The model is null until this runs.
    void secondaryGameRejectedResonseModel(std::shared_ptr<model::SecondaryGameRejectedResponseModel> value) {
        _secondaryGameRejectedResonseModel = std::move(value);
    }

    std::string className() const override { return "SecondaryGameRejectedResponseEvent"; }

private:
    std::shared_ptr<model::SecondaryGameRejectedResponseModel> _secondaryGameRejectedResonseModel;
};

} // namespace client::interfaces::game::event
