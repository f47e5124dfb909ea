#pragma once

#include "platform/sound/Sound.h"

#include <array>
#include <string>

namespace cindral::symbol {

// The sounds of the game by role, in the sound library "cindral".
class Sounds final {
public:
    Sounds() = delete;

    static constexpr const char* reelStart = "reelStart";
    static constexpr const char* reelLoop = "reelLoop";
    static constexpr const char* reelStop = "reelStop";
    static constexpr const char* jokerBlend = "jokerBlend";
    static constexpr const char* winX3 = "winX3";
    static constexpr const char* count = "count";
    static constexpr const char* zwink = "zwink";
    static constexpr const char* backGr = "backGr";
    static constexpr const char* win04 = "win04";
    static constexpr const char* win04yes = "win04yes";
    static constexpr const char* win05 = "win05";
    static constexpr const char* win05yes = "win05yes";
    static constexpr const char* win06 = "win06";
    static constexpr const char* win06yes = "win06yes";
    static constexpr const char* win08 = "win08";
    static constexpr const char* win08yes = "win08yes";

    static constexpr std::array<const char*, 16> NAMES = {
        reelStart, reelLoop, reelStop, jokerBlend, winX3, count,    zwink, backGr,
        win04,     win04yes, win05,    win05yes,   win06, win06yes, win08, win08yes};

    // The shared sound of that name; one of no length when its file cannot be read.
    static const platform::sound::SoundPtr& get(const std::string& name);
};

} // namespace cindral::symbol
