/*
 * Serves the two keyboard actions that CommonLogicCreator routes here. A lock action goes straight
 * to the GUI services; an input action has the game state read from its injected data, is offered
 * to the per-state hook and is then compared with the mapping list, where a match raises the
 * mapping's own action through the logic factory.
 */
#include "mvc/games/common/mvc/logic/CommonKeyboardLogic.h"

#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/TruthValue.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;

namespace {
constexpr const char* GAME_STATE = "GameState";

// Gives no state when the data is null, the key is missing, its list is empty or the first entry
// is not a Text. Entries after the first are ignored.
std::optional<std::string>
injectedGameState(const online::mvc::client::interfaces::actions::InjectedData* data) {
    if (!data) {
        return std::nullopt;
    }
    const auto values = data->find(GAME_STATE);
    if (values == data->end() || values->second.empty()) {
        return std::nullopt;
    }
    auto state = std::dynamic_pointer_cast<platform::Text>(values->second.front());
    return state ? std::optional<std::string>(state->value()) : std::nullopt;
}
} // namespace

CommonKeyboardLogic::CommonKeyboardLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _logger(logging::Logger::getLogger("net.lumora.online.games.common.mvc.logic.CommonKeyboardLogic")) {
    _logger->fine("ctor invoked");
}

void CommonKeyboardLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    _logger->fine("handleAction invoked. actionId = " + actionId);
    if (actionId == CommonActionsCreator::SET_KEYBOARD_LOCK_ACTION) {
        if (auto gui = Service<client::interfaces::gui::IGuiServices>()) {
            gui->setKeyboardLock(flagValue(model));
        }
    } else if (actionId == CommonActionsCreator::KEYBOARD_INPUT_ACTION) {
        const auto state = injectedGameState(injectedData);
        // The cast yields null for a missing model or one of another type. That null is passed on,
        // so hook overrides and isMatch have to accept it.
        const auto* keyEvent = dynamic_cast<const platform::input::KeyboardEvent*>(model.get());
        handleKeyboardInputOnState(keyEvent, state);
        handleKeyboardActionMappings(keyEvent, state);
    }
}

void CommonKeyboardLogic::handleKeyboardInputOnState(const platform::input::KeyboardEvent*,
                                                     const std::optional<std::string>&) {
    _logger->fine("handleKeyboardInputOnState invoked");
}

// The loop goes on after a match, so two mappings that fit the same key and state raise two
// actions, the earlier in the list first.
void CommonKeyboardLogic::handleKeyboardActionMappings(const platform::input::KeyboardEvent* keyboardEvent,
                                                       const std::optional<std::string>& currentGameState) {
    for (const auto& mapping : keyboardActionMappings) {
        if (!mapping.isMatch(keyboardEvent, currentGameState)) {
            continue;
        }
        _logger->finer("keyboard mapping matched. actionID = " + mapping.actionID());
        if (auto* factory = getLogicFactory()) {
            factory->invokeAction(mapping.actionID(), mapping.actionModel());
        }
    }
}

} // namespace games::common::mvc::logic
