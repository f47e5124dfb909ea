#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

#include <memory>
#include <string>

namespace client::interfaces::util::sound {
class SoundsController;
}

namespace logging {
class Logger;
}

namespace games::common::mvc::logic {

// Starts the looping ambience sound when the stored mute flag arrives, and mutes or unmutes the
// ambience and the game-play sounds on request, through the process-wide controllers.
class CommonSoundLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    static constexpr const char* SOUND_AMBIENCE = "soundAmbience";
    static constexpr double AMBIENCE_VOLUME = 0.5;
    static constexpr std::int32_t AMBIENCE_LOOPS = 999;

    explicit CommonSoundLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    platform::ObjectPtr readProperty(const std::string& name) const override;
    bool AmbienceSound() const { return _ambienceMuted; }
    bool GamePlaySound() const { return _gamePlayMuted; }

private:
    void startAmbienceSound();

    bool _ambienceMuted = false;
    bool _gamePlayMuted = false;
    double _ambienceVolume = AMBIENCE_VOLUME;
    std::shared_ptr<client::interfaces::util::sound::SoundsController> _ambienceController;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic
