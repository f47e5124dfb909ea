#pragma once

#include "platform/Object.h"
#include "platform/input/KeyboardEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::logic::model {

// A key in a game state and the action it raises.
class KeyboardActionMappingModel {
public:
    // A game state that is none applies only while the state is unknown.
    KeyboardActionMappingModel(std::shared_ptr<platform::input::KeyboardEvent> keyboardEvent,
                               std::optional<std::string> gameState, std::string actionID,
                               platform::ObjectPtr actionModel = nullptr);

    const std::string& actionID() const { return _actionID; }
    const platform::ObjectPtr& actionModel() const { return _actionModel; }
    // The state is the same text and the event has the same key code, character code and Alt,
    // Ctrl and Shift flags.
    bool isMatch(const platform::input::KeyboardEvent* someKeyboardEvent,
                 const std::optional<std::string>& someGameState) const;

private:
    bool isSameKeyboardEvent(const platform::input::KeyboardEvent& someKeyboardEvent) const;

    std::shared_ptr<platform::input::KeyboardEvent> _keyboardEvent;
    std::optional<std::string> _gameState;
    std::string _actionID;
    platform::ObjectPtr _actionModel;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic::model
