/*
 * Carries a shared offer model under a fixed event type. The constructor sets the type alone, and
 * the model is attached afterwards through the setter.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"

#include <memory>

namespace client::interfaces::game::event {

// The server's push that offers secondary games.
class SecondaryGameChoiceReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* SECONDARY_GAME_CHOICE_RECEIVED = "secondaryGameChoice";

    SecondaryGameChoiceReceivedEvent() : BaseEvent(SECONDARY_GAME_CHOICE_RECEIVED) {}

    const std::shared_ptr<model::SecondaryGameChoiceModel>& secondaryGameChoiceModel() const {
        return _secondaryGameChoiceModel;
    }
    void secondaryGameChoiceModel(std::shared_ptr<model::SecondaryGameChoiceModel> value) {
        _secondaryGameChoiceModel = std::move(value);
    }

    std::string className() const override { return "SecondaryGameChoiceReceivedEvent"; }

private:
    // Null until set, which differs from a model whose own list of games is unset or empty: a
    // reader checks the pointer first and then the optional list inside.
    std::shared_ptr<model::SecondaryGameChoiceModel> _secondaryGameChoiceModel;
};

} // namespace client::interfaces::game::event
