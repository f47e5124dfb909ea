#pragma once

#include "platform/sound/Sound.h"

#include <array>
#include <string>

namespace quintel {

// The sounds of the game, each read once from <sound folder>/<name>.wav.
class GameSounds final {
public:
    GameSounds() = delete;

    static constexpr const char* REEL_START = "reel0";
    static constexpr const char* STOP = "stop";
    static constexpr const char* JOKER_BLEND = "jokerBlend";
    static constexpr const char* WIN = "win_bells";
    static constexpr const char* BONUS = "bonus";
    static constexpr const char* BONUS_COUNT = "bonusCount";
    static constexpr const char* WIN_X2 = "winX2";
    // Reel 1, 2, 3 entering its stop swing with a joker in view.
    static constexpr std::array<const char*, 3> JOKER = {"joker0", "joker1", "joker2"};

    static const std::array<const char*, 10> NAMES;

    // The sound of that name in the current sound folder, read once; one of no length, logged,
    // when its file cannot be read.
    static platform::sound::SoundPtr get(const std::string& name);
};

} // namespace quintel
