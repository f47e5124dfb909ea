/*
 * Checks that the names in a GameLook lead to something real: classes in the clip library, holders
 * and clips inside a created Game, and sounds that have a length. The helper points the shared art
 * and sound folders at the test assets, loads the library and then goes through the groups of
 * names in turn. Name checks use EXPECT, so one run can report several missing names, while a
 * library that does not load or a win clip that is no MovieClip ends the helper early.
 */
#pragma once

#include "games/dravosklib/symbol/InfoText.h"
#include "games/velkara/symbol/Game.h"
#include "games/velkara/view/GameLook.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkara::testing {

using symbol::Game;
using view::GameLook;

// Everything a game view reaches in its art and sounds, by the names of its look.
inline void expectArtOf(const GameLook& look, const std::vector<std::string>& gameClips) {
    // Both folders are static settings: they must be set before the first load, and they stay set
    // after the helper returns.
    common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
    common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    std::string error;
    const auto library =
        platform::display::ClipLibrary::load(std::string(VELBROOK_ASSETS) + "/art/" + look.library, error);
    ASSERT_NE(library, nullptr) << error;
    std::vector<std::string> classes = {look.backgroundNormal, look.backgroundBonus, look.lineFill,
                                        look.lineFillDark,     look.sideButtonLeft,  look.sideButtonRight,
                                        look.scatterX2Clip,    Game::ART_CLASS};
    // A look may leave the win backgrounds empty; an empty name is skipped instead of being looked
    // up as a class.
    for (const std::string& name : {look.winBackgroundNormal, look.winBackgroundBonus}) {
        if (!name.empty()) {
            classes.push_back(name);
        }
    }
    classes.insert(classes.end(), look.pictures.begin(), look.pictures.end());
    classes.insert(classes.end(), look.winClips.begin(), look.winClips.end());
    for (const std::string& name : classes) {
        EXPECT_TRUE(library->hasClass(name)) << look.library << " lacks " << name;
    }
    for (std::size_t k = 0; k < look.winClips.size(); ++k) {
        const auto clip =
            std::dynamic_pointer_cast<platform::display::MovieClip>(library->create(look.winClips[k]));
        ASSERT_NE(clip, nullptr) << look.winClips[k];
        // A class with one frame would pass the name check above and still have no animation to
        // play.
        EXPECT_GT(clip->totalFrames(), 1) << look.winClips[k];
    }

    const auto game = Game::create(look.library);
    std::vector<std::string> holders = {look.darkLineHolder, look.lineHolder, look.sideButtonHolder,
                                        look.youWonPlaceHolder};
    holders.insert(holders.end(), look.reelHolders.begin(), look.reelHolders.end());
    holders.insert(holders.end(), look.winHolders.begin(), look.winHolders.end());
    for (const std::string& name : holders) {
        // Having a parent is what counts as present here, since an object outside the game's
        // display tree would have none.
        EXPECT_NE(game->holder(name)->parent(), nullptr) << look.library << " Game lacks " << name;
    }
    std::vector<std::string> clips = gameClips;
    for (const std::string& field : look.fields) {
        // The fields lie inside the win plan, so each is addressed by a dotted path, the win
        // plan's name first.
        clips.push_back(look.winplan + "." + field);
    }
    for (const std::string& name : clips) {
        EXPECT_NE(game->clip(name)->parent(), nullptr) << look.library << " Game lacks the clip " << name;
    }
    for (const std::string& info : {look.infoBonusGame, look.infoScatterWinX2}) {
        EXPECT_TRUE(dravosklib::symbol::InfoText::of(game->holder(look.winplan + "." + info))) << info;
    }

    std::vector<std::string> sounds = look.spinSounds;
    sounds.insert(sounds.end(), look.freeSpinSounds.begin(), look.freeSpinSounds.end());
    sounds.insert(sounds.end(), look.jokerSounds.begin(), look.jokerSounds.end());
    sounds.insert(sounds.end(), look.scatterSounds.begin(), look.scatterSounds.end());
    sounds.insert(sounds.end(), look.winSounds.begin(), look.winSounds.end());
    for (const std::string& name :
         {look.bonusStart, look.countUp, look.scatterX2, look.winX2, look.stopSound}) {
        // These five names may be empty in a look; the names from the lists above are looked up
        // without such a test.
        if (!name.empty()) {
            sounds.push_back(name);
        }
    }
    for (const std::string& name : sounds) {
        EXPECT_GT(common::view::GameSounds::get(look.library, name)->length(), 0)
            << look.library << " " << name;
    }
}

} // namespace velkara::testing
