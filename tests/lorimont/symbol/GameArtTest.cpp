/*
 * Looks up each picture, clip, holder and sound that GameMediator names in the game's art library,
 * so that a renamed or missing symbol fails here and not when the view is built.
 */
#include "../../velkara/symbol/DravoskArtSupport.h"

#include "lorimont/view/GameMediator.h"
#include "velkara/symbol/GameArt.h"

#include <gtest/gtest.h>

namespace lorimont::view {
namespace {

TEST(LorimontGameArtTest, EveryPictureClipHolderAndSoundTheViewNamesIsThere) {
    velkara::testing::expectArtOf(GameMediator::lorimontLook(),
                                  {"winplan", "winX2Long", GameMediator::WIN_X2_SHORT,
                                   GameMediator::LOGO_FREE_GAMES, GameMediator::LOGO,
                                   GameMediator::FREE_GAMES_TEXT, GameMediator::DONE_COUNTER,
                                   GameMediator::TOTAL_COUNTER});
    const auto game = velkara::symbol::Game::create(GameMediator::LIBRARY);
    // With the first frame standing for 0, 100 frames cover the numbers 0 to 99.
    EXPECT_EQ(game->clip(GameMediator::TOTAL_COUNTER)->totalFrames(), 100) << "a frame per number from 0";
    EXPECT_NEAR(game->getChildAt(0)->scaleX(), 0.8, 1e-9) << "authored in the larger frame";
    EXPECT_GT(velkara::symbol::GameArt::sound(GameMediator::LIBRARY, GameMediator::CLICK)->length(), 0);
}

} // namespace
} // namespace lorimont::view
