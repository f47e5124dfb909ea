#pragma once

#include "games/vorricklib/model/Constants.h"
#include "platform/sound/Sound.h"

#include <array>
#include <string>

namespace vorrick {

// The sounds of the game by role, in the sound library "vorrick".
class Sounds final {
public:
    Sounds() = delete;

    static constexpr std::array<const char*, 3> reel = {"reel1", "reel2", "reel3"};
    static constexpr const char* stop = "stop";
    static constexpr const char* joker_bell = "joker_bell";
    // The line win of each symbol id.
    static constexpr std::array<const char*, vorricklib::model::Constants::NUM_SYMBOLS> win = {
        "win_cherry", "win_lemon", "win_orange", "win_plum", "win_melon",
        "win_grape",  "win_star",  "win_seven",  "win_joker"};

    // The shared sound of that name; one of no length when its file cannot be read.
    static const platform::sound::SoundPtr& get(const std::string& name);
};

} // namespace vorrick
