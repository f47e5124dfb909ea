/*
 * Lists the game's sound names in one array and fetches single sounds from the shared store under
 * the game's library name.
 */
#include "games/pyrelle/symbol/GameSound.h"

#include "games/pyrelle/symbol/ReelSymbol.h"
#include "slotgame/common/view/GameSounds.h"

namespace pyrelle::symbol {

const std::array<const char*, 21>& GameSound::names() {
    // Built once, on the first call. A new sound needs its name here and a larger size in both
    // array types.
    static const std::array<const char*, 21> all = {
        reelStarts[0], reelStarts[1], reelStarts[2],  reelstop,    joker2,      joker_blend,
        wins[0],       wins[1],       wins[2],        wins[3],     wins[4],     wins[5],
        wins[6],       wins[7],       wins[8],        bonus_intro, bonus_reel1, bonus_reelstop,
        bonus_lunte,   bonus_fire,    bonus_explosion};
    return all;
}

const platform::sound::SoundPtr& GameSound::get(const std::string& name) {
    return common::view::GameSounds::get(ReelSymbol::LIBRARY, name);
}

} // namespace pyrelle::symbol
