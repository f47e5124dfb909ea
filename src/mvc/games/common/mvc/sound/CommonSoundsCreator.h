#pragma once

#include "foundation/client/interfaces/util/sound/SoundsController.h"

#include <memory>
#include <optional>
#include <string>

namespace games::common::mvc::sound {

// Holds the game-play sound controller.
class CSoundsCreator {
public:
    CSoundsCreator(std::optional<std::string> url,
                   client::interfaces::util::sound::SoundsController::LibraryLoadingFunction data);
    client::interfaces::util::sound::SoundsController& SoundController() { return *_soundController; }

private:
    std::unique_ptr<client::interfaces::util::sound::SoundsController> _soundController;
};

// Makes one of the two process-wide sound controllers of the common layer, by type; the creator
// itself holds nothing. A controller stays until a creator of the same type replaces it.
class CommonSoundsCreator {
public:
    static constexpr const char* SOUND_GAME_PLAY_TYPE = "gamePlaySound";
    static constexpr const char* SOUND_AMBIENCE_TYPE = "ambiencePlaySound";

    CommonSoundsCreator(std::optional<std::string> url,
                        client::interfaces::util::sound::SoundsController::LibraryLoadingFunction data,
                        const std::string& soundType = SOUND_GAME_PLAY_TYPE);

    static std::shared_ptr<CSoundsCreator> SOUND_CONTROLLER_INSTANCE;
    static std::shared_ptr<client::interfaces::util::sound::SoundsController>
        AMBIENCE_SOUND_CONTROLLER_INSTANCE;
};

} // namespace games::common::mvc::sound
