#pragma once

#include "games/quintellib/Constants.h"
#include "platform/sound/Sound.h"

#include <array>
#include <string>

namespace astrevo::view {

// The sounds of the game by role, in the sound library "astrevo". The length of a win sound is
// how long its line win shows, that of joker_blend how long the joker change takes.
class GameSounds final {
public:
    GameSounds() = delete;

    static constexpr std::array<const char*, 3> slots = {"slots1", "slots2", "slots3"};
    static constexpr std::array<const char*, 3> bonusslot = {"bonusslot1", "bonusslot2", "bonusslot3"};
    static constexpr const char* reelstart = "reelstart";
    static constexpr const char* stop = "stop";
    static constexpr const char* joker_blend = "joker_blend";
    static constexpr std::array<const char*, quintellib::Constants::NUM_SYMBOLS> win = {
        "win_cherry", "win_dollar", "win_orange", "win_plum",  "win_bell",
        "win_melon",  "win_star",   "win_bar_x2", "win_bar_x3"};
    static constexpr const char* win_bonus = "win_bonus";
    static constexpr const char* bonus_count = "bonus_count";
    // In the set; no step of the view plays them.
    static constexpr std::array<const char*, 3> joker = {"joker1", "joker2", "joker3"};

    // The shared sound of that name; one of no length when its file cannot be read.
    static const platform::sound::SoundPtr& get(const std::string& name);
    // Seconds.
    static double lengthOf(const std::string& name);
};

} // namespace astrevo::view
