/*
 * Keeps the two mute flags and passes them on to the shared sound controllers. The arrival of the
 * stored data starts the ambience loop, while the two mute actions change a flag and the
 * controller that belongs to it. The flags are stored even when a controller is absent, so
 * readProperty answers with the last requested state.
 */
#include "mvc/games/common/mvc/logic/CommonSoundLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/TruthValue.h"
#include "mvc/games/common/mvc/sound/CommonSoundsCreator.h"

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using sound::CommonSoundsCreator;

CommonSoundLogic::CommonSoundLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _logger(logging::Logger::getLogger("net.lumora.online.games.common.mvc.logic.CommonSoundLogic")) {}

void CommonSoundLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                    const online::mvc::client::interfaces::actions::InjectedData*) {
    _logger->fine("handleAction invoked. actionId = " + actionId);
    // Fetched again for every action, so a controller created or exchanged since the last one is
    // the one used; it may be null.
    _ambienceController = CommonSoundsCreator::AMBIENCE_SOUND_CONTROLLER_INSTANCE;
    if (actionId == CommonActionsCreator::PERSISTENT_DATA_UPDATE_ACTION) {
        // flagValue takes anything but a Boolean true as false, so a missing model means not
        // muted.
        _ambienceMuted = flagValue(model);
        if (!_ambienceController) {
            return;
        }
        // The loop is started even when it is to be muted, because the mute action below never
        // starts it and a later unmute needs it running.
        startAmbienceSound();
        if (_ambienceMuted) {
            _ambienceController->setSoundOnMute(true);
        }
    } else if (actionId == CommonActionsCreator::MUTE_AMBIENCE_SOUND_ACTION) {
        _ambienceMuted = flagValue(model);
        if (_ambienceController) {
            _ambienceController->setSoundOnMute(_ambienceMuted);
        }
    } else if (actionId == CommonActionsCreator::MUTE_GAME_PLAY_SOUNDS_ACTION) {
        _gamePlayMuted = flagValue(model);
        if (auto gamePlay = CommonSoundsCreator::SOUND_CONTROLLER_INSTANCE) {
            gamePlay->SoundController().setSoundOnMute(_gamePlayMuted);
        }
    }
}

// The caller has to check the controller first; it is used here without a test.
void CommonSoundLogic::startAmbienceSound() {
    _ambienceController->setSoundChanellVolume(_ambienceVolume);
    _ambienceController->playSound(SOUND_AMBIENCE, AMBIENCE_LOOPS, true);
}

platform::ObjectPtr CommonSoundLogic::readProperty(const std::string& name) const {
    // The value is the mute flag, so true means that the sound is muted.
    if (name == "AmbienceSound") {
        return std::make_shared<platform::Flag>(_ambienceMuted);
    }
    if (name == "GamePlaySound") {
        return std::make_shared<platform::Flag>(_gamePlayMuted);
    }
    return LogicBaseC::readProperty(name);
}

} // namespace games::common::mvc::logic
