/*
 * Carries the answer to getGameConfiguration as a typed event holding a shared configuration
 * model.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"

#include <memory>

namespace client::interfaces::general::event {

// The game's configuration; the game framework hears it as "SetGameConfiguration_Response".
class SetGameConfigurationReceivedEvent : public ::client::event::BaseEvent {
public:
    // Lacks the "_Response" ending of the text the game framework hears. The two are different
    // types, so a listener has to register with the one that is raised at its level.
    static constexpr const char* SET_GAME_CONFIGURATION_RESPONSE_RECEIVED = "SetGameConfiguration";

    explicit SetGameConfigurationReceivedEvent(std::shared_ptr<model::SetGameConfigurationModel> config)
        : BaseEvent(SET_GAME_CONFIGURATION_RESPONSE_RECEIVED), _setGameConfig(std::move(config)) {}

    const std::shared_ptr<model::SetGameConfigurationModel>& SetGameConfig() const { return _setGameConfig; }

    std::string className() const override { return "SetGameConfigurationReceivedEvent"; }

private:
    std::shared_ptr<model::SetGameConfigurationModel> _setGameConfig;
};

} // namespace client::interfaces::general::event
