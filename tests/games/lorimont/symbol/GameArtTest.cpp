/*
 * Checks that the art library holds what the mediator refers to by name, and that the win plan is
 * laid out evenly. The first test looks up the names from the look and the mediator's constants,
 * so a renamed clip shows up here and not first in the running view. The second measures the real
 * bounds of the fields.
 */
#include "games/velkara/symbol/DravoskArtSupport.h"

#include "games/lorimont/view/GameMediator.h"
#include "games/velkara/symbol/GameArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace lorimont::view {
namespace {

TEST(LorimontGameArtTest, EveryPictureClipHolderAndSoundTheViewNamesIsThere) {
    velkara::testing::expectArtOf(GameMediator::lorimontLook(),
                                  {"winplan", "winX2Long", GameMediator::WIN_X2_SHORT,
                                   GameMediator::LOGO_FREE_GAMES, GameMediator::LOGO,
                                   GameMediator::FREE_GAMES_TEXT, GameMediator::DONE_COUNTER,
                                   GameMediator::TOTAL_COUNTER});
    const auto game = velkara::symbol::Game::create(GameMediator::LIBRARY);
    EXPECT_EQ(game->clip(GameMediator::TOTAL_COUNTER)->totalFrames(), 101) << "a frame per number from 0 to 100";
    EXPECT_NEAR(game->getChildAt(0)->scaleX(), 0.8, 1e-9) << "authored in the larger frame";
    EXPECT_GT(velkara::symbol::GameArt::sound(GameMediator::LIBRARY, GameMediator::CLICK)->length(), 0);
}

// Each row of win plan fields stands on the backdrop, clear of its sides and centred on it.
TEST(LorimontGameArtTest, EveryRowOfTheWinPlanIsCentredOnItsBackdrop) {
    common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
    const auto game = velkara::symbol::Game::create(GameMediator::LIBRARY);
    const auto plan = game->clip(GameMediator::lorimontLook().winplan);
    // Measured in the coordinates of the plan, as the fields are below, so the two can be compared
    // directly.
    const auto backdrop = plan->getChildAt(0)->getBounds(plan.get());
    // Keyed by the whole part of a field's y; the pair holds the leftmost and rightmost edge found
    // so far in that row.
    std::map<int, std::pair<double, double>> rows;
    for (const auto& name : GameMediator::lorimontLook().fields) {
        SCOPED_TRACE(name);
        const auto field =
            game->clip(GameMediator::lorimontLook().winplan + "." + name)->getBounds(plan.get());
        EXPECT_GE(field.x, backdrop.x + 10);
        EXPECT_LE(field.x + field.width, backdrop.x + backdrop.width - 10);
        // A known row keeps its range here and is widened on the next line. Fields from 20 to 50
        // and from 100 to 140 give 20 to 140, with its middle at 80.
        auto& row = rows.try_emplace(static_cast<int>(field.y), field.x, field.x + field.width).first->second;
        row = {std::min(row.first, field.x), std::max(row.second, field.x + field.width)};
    }
    EXPECT_EQ(rows.size(), 4U);
    for (const auto& [y, row] : rows) {
        EXPECT_NEAR((row.first + row.second) / 2, backdrop.x + backdrop.width / 2, 1) << "row at " << y;
    }
}

} // namespace
} // namespace lorimont::view
