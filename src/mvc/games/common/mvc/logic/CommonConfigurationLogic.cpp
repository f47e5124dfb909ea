/*
 * Carries a game start from the configuration request to the published configuration. The request
 * goes to the general services, and the model that the answer is to fill is noted in a slot shared
 * by all instances, where the constructor of a later instance finds it. The answer first signals a
 * restore, then fills the model, sets the denomination, asks for the credits and publishes the
 * model as SET_GAME_CONFIGURATION. That last action is handled here as well and takes down the
 * loading view.
 */
#include "mvc/games/common/mvc/logic/CommonConfigurationLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/view/CommonViewsCreator.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"

#include <cmath>

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using online::mvc::client::interfaces::actions::InjectedData;

namespace {

// The model that a request named for its answer, kept for the registry of the game start that
// made the request; held weakly, as its source logic owns it.
struct KeptConfigModel {
    // Serves only as an identity to compare with; nothing is called through it here.
    const online::mvc::client::interfaces::logic::ILogicFactory* registry = nullptr;
    std::weak_ptr<platform::Object> model;
};

// One slot serves all instances, so a new request replaces what an earlier one left, also when
// that came from another registry.
KeptConfigModel& kept() {
    static KeptConfigModel model;
    return model;
}

} // namespace

CommonConfigurationLogic::CommonConfigurationLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory), _logger(logging::Logger::getLogger(
                                    "net.lumora.online.games.common.mvc.logic.ComonConfigurationLogic")) {
    // An instance of another registry starts without a model. The same holds when the owner has
    // already released it, since lock() then gives null; the answer handler falls back to the
    // server's configuration in both cases.
    if (kept().registry == logicFactory) {
        _gameConfigModel = kept().model.lock();
    }
}

void CommonConfigurationLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                            const InjectedData* injectedData) {
    if (actionId == CommonActionsCreator::GET_GAME_CONFIGURATION_ACTION) {
        handleGetGameConfigurationAction(model, injectedData);
    } else if (actionId == CommonActionsCreator::GET_GAME_CONFIGURATION_RESPONSE_ACTION) {
        // A model of another type becomes a null event, which both calls below accept. The restore
        // check comes first so that RESTORE_STARTED_ACTION is raised ahead of the actions that set
        // up the game.
        auto event = std::dynamic_pointer_cast<
            ::client::interfaces::general::event::SetGameConfigurationReceivedEvent>(model);
        checkGameRestore(event);
        handleGetGameConfigurationResponse(event);
    } else if (actionId == CommonActionsCreator::SET_GAME_CONFIGURATION) {
        handleSetGameConfiguration();
    }
}

void CommonConfigurationLogic::handleGetGameConfigurationAction(const platform::ObjectPtr& model,
                                                                const InjectedData* injectedData) {
    auto parameters = std::make_shared<::client::interfaces::general::model::GenericParamsModel>();
    // The action's model names the wanted configuration, for example the text "base" from
    // CommonCheckFreePlayLogic, and is passed on unchanged.
    parameters->AddParameter(model);
    if (auto general = Service<::client::interfaces::general::IGeneralServices>()) {
        general->getGameConfiguration(parameters);
    } else {
        _logger->severe("no general service: the game configuration cannot be requested");
    }
    if (injectedData) {
        auto data = injectedData->find(CommonActionsCreator::GET_GAME_CONFIGURATION_CONFIG_MODEL_ID);
        // Only the first injected object is used. A missing entry, an empty list or a null object
        // leaves the model as the constructor set it.
        if (data != injectedData->end() && !data->second.empty() && data->second.front()) {
            _gameConfigModel = data->second.front();
            _logger->fine("base configuration model to fill: " + _gameConfigModel->className());
        }
    }
    kept() = {getLogicFactory(), _gameConfigModel};
}

void CommonConfigurationLogic::checkGameRestore(const ConfigurationEventPtr& event) {
    const auto* config = event ? event->SetGameConfig().get() : nullptr;
    // A null event, an answer without configuration and absent or empty restore details all mean a
    // normal start.
    if (!config || !config->RestoreDetails || config->RestoreDetails->empty()) {
        _logger->fine("no game to restore");
        return;
    }
    raiseAction(getLogicFactory(), CommonActionsCreator::RESTORE_STARTED_ACTION,
                std::make_shared<platform::Number>(event->RestoreMsgCounter()));
}

void CommonConfigurationLogic::handleGetGameConfigurationResponse(const ConfigurationEventPtr& event) {
    // Without a model named by a level, the server's own configuration is what the game gets.
    if (!_gameConfigModel && event) {
        _gameConfigModel = event->SetGameConfig();
    }
    // Filling comes before publishing, because SET_GAME_CONFIGURATION hands out this same object.
    // The base hook does nothing, so without an override an injected model is published as it was.
    loadGameConfigurationData(_gameConfigModel, event);
    // A server value of 1000 gives 1000 / 100000 = 0.01 currency units per point; an unreadable
    // one is replaced by 100000 and gives 1.
    setDenomination(serverDenomination(event) / DENOM_G2S_FACTOR);
    raiseAction(getLogicFactory(), CommonActionsCreator::GET_GAME_CREDITS_ACTION, nullptr);
    raiseAction(getLogicFactory(), CommonActionsCreator::SET_GAME_CONFIGURATION, _gameConfigModel);
}

double CommonConfigurationLogic::serverDenomination(const ConfigurationEventPtr& event) const {
    const auto* config = event ? event->SetGameConfig().get() : nullptr;
    // Zero, negative and NaN values fail the comparison with 0; isfinite is what also keeps out
    // infinity.
    if (config && std::isfinite(config->Denomination) && config->Denomination > 0) {
        return config->Denomination;
    }
    // The cast to int makes the log show 100000 instead of 100000.000000.
    _logger->severe("the denomination of the game configuration cannot be read; " +
                    std::to_string(static_cast<int>(DENOM_G2S_FACTOR)) + " is used");
    return DENOM_G2S_FACTOR;
}

void CommonConfigurationLogic::setDenomination(double value) {
    raiseAction(getLogicFactory(), CommonActionsCreator::SET_DENOMINATION_ACTION,
                std::make_shared<platform::Number>(value));
}

// Runs on the action that handleGetGameConfigurationResponse raises last, so the loading view
// stays until the configuration is published.
void CommonConfigurationLogic::handleSetGameConfiguration() {
    raiseAction(getLogicFactory(),
                online::mvc::client::interfaces::actions::FrameworkActionsEnum::DESTROY_VIEW,
                std::make_shared<online::mvc::client::interfaces::views::ViewModel>(
                    view::CommonViewsCreator::LOADING_VIEW));
}

} // namespace games::common::mvc::logic
