/*
 * Decides whether a key press in a given game state is the one this mapping was built for. The
 * public match compares the state first and then hands the event to a private comparison of codes
 * and modifier flags. The mapping only answers the question; raising the action is left to its
 * caller.
 */
#include "mvc/games/common/mvc/logic/model/KeyboardActionMappingModel.h"

#include "foundation/logging/Logger.h"

namespace games::common::mvc::logic::model {

KeyboardActionMappingModel::KeyboardActionMappingModel(
    std::shared_ptr<platform::input::KeyboardEvent> keyboardEvent, std::optional<std::string> gameState,
    std::string actionID, platform::ObjectPtr actionModel)
    : _keyboardEvent(std::move(keyboardEvent)), _gameState(std::move(gameState)),
      _actionID(std::move(actionID)), _actionModel(std::move(actionModel)),
      _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.logic.model.KeyboardActionMappingModel")) {
    _logger->fine("ctor invoked");
}

bool KeyboardActionMappingModel::isMatch(const platform::input::KeyboardEvent* someKeyboardEvent,
                                         const std::optional<std::string>& someGameState) const {
    _logger->fine("isMatch invoked");
    // The null test comes first because the event is dereferenced last. Two absent states compare
    // equal, while an absent state never equals a present one, not even an empty text.
    return someKeyboardEvent && someGameState == _gameState && isSameKeyboardEvent(*someKeyboardEvent);
}

bool KeyboardActionMappingModel::isSameKeyboardEvent(
    const platform::input::KeyboardEvent& someKeyboardEvent) const {
    _logger->fine("isSameKeyboardEvent invoked");
    // A mapping built without an event matches nothing. Modifiers must agree exactly: a mapping
    // with Ctrl unset rejects the same key pressed with Ctrl.
    return _keyboardEvent && someKeyboardEvent.altKey() == _keyboardEvent->altKey() &&
           someKeyboardEvent.charCode() == _keyboardEvent->charCode() &&
           someKeyboardEvent.ctrlKey() == _keyboardEvent->ctrlKey() &&
           someKeyboardEvent.keyCode() == _keyboardEvent->keyCode() &&
           someKeyboardEvent.shiftKey() == _keyboardEvent->shiftKey();
}

} // namespace games::common::mvc::logic::model
