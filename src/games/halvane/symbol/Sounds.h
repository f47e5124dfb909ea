#pragma once

#include "platform/sound/Sound.h"

#include <array>
#include <string>

namespace halvane::symbol {

// The game's sounds, by the names of their files.
struct Sounds {
    // The shared sound of that name, from the sound library of the game's art; one of no length
    // when its file cannot be read.
    static const platform::sound::SoundPtr& get(const std::string& name);

    static constexpr std::array<const char*, 3> START = {"start0", "start1", "start2"};
    static constexpr const char* ROLL = "roll";
    static constexpr const char* STOP = "stop";
    // By reel 1 to 5, when it stops with a scatter in its column.
    static constexpr std::array<const char*, 5> REELSTAR = {"reelstar1", "reelstar2", "reelstar3",
                                                            "reelstar4", "reelstar5"};
    static constexpr const char* WIN_X2 = "winX2";
    static constexpr const char* INTRO = "intro";
    static constexpr const char* STEP = "step";
    static constexpr const char* WALK = "walk";
    static constexpr const char* OUTRO = "outro";
    static constexpr std::array<const char*, 15> ALL = {
        START[0],    START[1],    START[2], ROLL,  STOP, REELSTAR[0], REELSTAR[1], REELSTAR[2],
        REELSTAR[3], REELSTAR[4], WIN_X2,   INTRO, STEP, WALK,        OUTRO};
};

// The win sounds by symbol and number of symbols. Five scatters play the sound of four.
struct SoundsWinSymbol {
    static constexpr std::array<const char*, 24> ALL = {
        "winSeven3",   "winSeven4",   "winSeven5",   "winMelon31",  "winMelon41",  "winMelon51",
        "winGrape31",  "winGrape41",  "winGrape51",  "winPlum31",   "winPlum41",   "winPlum51",
        "winOrange31", "winOrange41", "winOrange51", "winLemon31",  "winLemon41",  "winLemon51",
        "winCherry21", "winCherry31", "winCherry41", "winCherry51", "winScatter3", "winScatter4"};
};

} // namespace halvane::symbol
