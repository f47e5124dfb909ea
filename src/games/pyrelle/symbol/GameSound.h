#pragma once

#include "platform/sound/Sound.h"

#include <array>
#include <string>

namespace pyrelle::symbol {

// The sounds of the game by role, in the sound library "pyrelle". Lengths time the shaking of
// the bonus symbols.
class GameSound final {
public:
    GameSound() = delete;

    static constexpr std::array<const char*, 3> reelStarts = {"reel1", "reel2", "reel3"};
    static constexpr const char* reelstop = "reelstop";
    static constexpr const char* joker2 = "joker2";
    static constexpr const char* joker_blend = "joker_blend";
    // The line win sounds by paying symbol id − 1.
    static constexpr std::array<const char*, 9> wins = {"cherries", "lemon", "orange", "plum", "melon",
                                                        "grapes",   "bell",  "star",   "seven"};
    static constexpr const char* bonus_intro = "bonus_intro";
    static constexpr const char* bonus_reel1 = "bonus_reel1";
    static constexpr const char* bonus_reelstop = "bonus_reelstop";
    static constexpr const char* bonus_lunte = "bonus_lunte";
    static constexpr const char* bonus_fire = "bonus_fire";
    static constexpr const char* bonus_explosion = "bonus_explosion";

    static const std::array<const char*, 21>& names();

    // The shared sound of that name; one of no length when its file cannot be read.
    static const platform::sound::SoundPtr& get(const std::string& name);
};

} // namespace pyrelle::symbol
