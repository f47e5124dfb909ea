/*
 * Checks what the state logic does with a secondary game offer that arrives while a round is
 * running. An offer of another type, or one without its gambleSave parameter, must be rejected at
 * the server and the round still accounted and brought to idle; a complete red/black offer must
 * start the replay and then the gamble. Each test marks a point in the round and inspects the
 * actions raised after it.
 */
#include "slotgame/common/logic/BrivaneGameStateLogic.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace common::logic {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using testing::BrivaneRound;
using A = common::actions::BrivaneActionCreator;
namespace game = ::client::interfaces::game::model;

// Leaving out the save changes nothing else in the offer, so that case can fail for no other
// reason.
std::shared_ptr<game::SecondaryGameChoiceModel> choice(const std::string& type, bool withSave) {
    auto info = std::make_shared<game::SecondaryGameInfo>();
    info->type(type);
    info->secondaryGameId("S1");
    if (withSave) {
        info->AddNamedParameter("gambleSave", std::make_shared<platform::Text>("0.5"));
    }
    auto model = std::make_shared<game::SecondaryGameChoiceModel>();
    model->gameId("G1");
    model->addSecondaryGameInfo(info);
    return model;
}

// Matches whole entries: an action recorded with an argument, such as the rejection followed by "
// G1", is not counted under its bare id.
std::size_t countOf(const std::vector<std::string>& raised, const std::string& id) {
    return static_cast<std::size_t>(std::count(raised.begin(), raised.end(), id));
}

// An offer that the gamble cannot show could never be collected, and the round would never end:
// it is declined at the server before any replay starts, and the round is accounted.
TEST(BrivaneGameStateLogicTest, AnOfferTheGambleCannotShowIsDeclinedAndTheRoundAccounted) {
    const struct {
        const char* name;
        std::shared_ptr<game::SecondaryGameChoiceModel> offer;
    } cases[] = {
        {"no red/black gamble", choice("OtherGame", true)},
        {"no gambleSave", choice("RedBlackGamble", false)},
    };
    for (const auto& c : cases) {
        BrivaneRound game;
        game.ready();
        game.view().holdSpinning = true;
        game.spin();
        // The offer and its answers belong to the game of the accepted wager.
        game.answerWager(testing::outcome("1", "2|3|4"), 99.5);
        // Marked after the wager is answered, so the counts below cover only what the offer itself
        // sets off.
        const auto from = game.mark();
        game.raise(CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION, c.offer);
        const auto raised = game.raisedSince(from);
        EXPECT_EQ(countOf(raised, A::START_BACKGROUND_WIN_PRESENTATION_ACTION), 0u) << c.name;
        EXPECT_EQ(countOf(raised, A::START_GAMBLE_ACTION), 0u) << c.name;
        EXPECT_EQ(countOf(raised, CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION + " G1"), 1u)
            << c.name;
        // The raised action alone would not prove that the server was told, so the message sent
        // last is checked too.
        EXPECT_NE(game.lastSent().find("<SecondaryGameRejected"), std::string::npos) << c.name;

        // A second mark: the accounting and the return to idle must come after the collect answer
        // to be counted.
        const auto collected = game.mark();
        game.answerCollect(120);
        const auto ended = game.raisedSince(collected);
        EXPECT_EQ(countOf(ended, A::ACCOUNT_WIN_ACTION), 1u) << c.name;
        EXPECT_EQ(countOf(ended, CommonActionsCreator::GAME_IDLE_ACTION), 1u) << c.name;
    }
}

TEST(BrivaneGameStateLogicTest, AnOfferTheGambleCanShowStartsTheReplayAndThenTheGamble) {
    BrivaneRound game;
    game.ready();
    game.view().holdSpinning = true;
    game.spin();
    const auto from = game.mark();
    game.raise(CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION, choice("RedBlackGamble", true));
    const auto raised = game.raisedSince(from);
    const auto replay = std::find(raised.begin(), raised.end(), A::START_BACKGROUND_WIN_PRESENTATION_ACTION);
    const auto gamble = std::find(raised.begin(), raised.end(), A::START_GAMBLE_ACTION);
    EXPECT_NE(replay, raised.end());
    // Needed beside the order check: with no gamble raised, its iterator would be the end, and a
    // replay found earlier would still compare as less.
    EXPECT_NE(gamble, raised.end());
    EXPECT_LT(replay, gamble);
}

} // namespace
} // namespace common::logic
