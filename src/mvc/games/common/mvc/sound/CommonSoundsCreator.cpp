/*
 * Creates the sound controllers and publishes them in two static pointers, one for game play and
 * one for ambience. The constructor works through this side effect: the object built is only a
 * means to fill a pointer, which other code such as ExternalOptionsLogic then reads. Both pointers
 * are null until then.
 */
#include "mvc/games/common/mvc/sound/CommonSoundsCreator.h"

#include "foundation/logging/Logger.h"

namespace games::common::mvc::sound {

using client::interfaces::util::sound::SoundsController;

std::shared_ptr<CSoundsCreator> CommonSoundsCreator::SOUND_CONTROLLER_INSTANCE;
std::shared_ptr<SoundsController> CommonSoundsCreator::AMBIENCE_SOUND_CONTROLLER_INSTANCE;

CSoundsCreator::CSoundsCreator(std::optional<std::string> url,
                               SoundsController::LibraryLoadingFunction data) {
    logging::Logger::getLogger("net.lumora.online.client.interfaces.sounds.SoundsCreator")
        ->fine("SoundsCreator invoked.");
    _soundController = std::make_unique<SoundsController>(std::move(url), std::move(data));
}

CommonSoundsCreator::CommonSoundsCreator(std::optional<std::string> url,
                                         SoundsController::LibraryLoadingFunction data,
                                         const std::string& soundType) {
    auto logger = logging::Logger::getLogger("net.lumora.online.games.common.mvc.sound.CommonSoundLogic");
    // An unknown type changes neither pointer. Repeating a known type replaces the shared
    // instance, while code that still holds the old pointer keeps the old controller.
    if (soundType == SOUND_GAME_PLAY_TYPE) {
        logger->fine("creating " + soundType + " instance");
        SOUND_CONTROLLER_INSTANCE = std::make_shared<CSoundsCreator>(std::move(url), std::move(data));
    } else if (soundType == SOUND_AMBIENCE_TYPE) {
        logger->fine("creating " + soundType + " instance");
        AMBIENCE_SOUND_CONTROLLER_INSTANCE =
            std::make_shared<SoundsController>(std::move(url), std::move(data));
    }
}

} // namespace games::common::mvc::sound
