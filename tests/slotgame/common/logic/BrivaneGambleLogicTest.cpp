#include "slotgame/common/logic/BrivaneGambleLogic.h"

#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/models/GambleKey.h"

#include <gtest/gtest.h>

namespace common::logic {
namespace {

using A = common::actions::BrivaneActionCreator;
using L = BrivaneGambleLogic;
namespace game = client::interfaces::game::model;
namespace models = common::models;

std::shared_ptr<game::SecondaryGameChoiceModel> choice(bool withSave = true) {
    auto info = std::make_shared<game::SecondaryGameInfo>();
    info->type("RedBlackGamble");
    info->secondaryGameId("SG1");
    info->maxBetAmount(2);
    if (withSave) {
        info->AddNamedParameter("gambleSave", std::make_shared<platform::Number>(1));
    }
    auto model = std::make_shared<game::SecondaryGameChoiceModel>();
    model->gameId("G1");
    model->addSecondaryGameInfo(info);
    return model;
}

std::shared_ptr<game::SecondaryWagerResponseModel> answer(double winAmount) {
    auto model = std::make_shared<game::SecondaryWagerResponseModel>();
    model->winAmount(winAmount);
    model->AddNamedParameter(
        "SlotGameOutcome",
        std::make_shared<platform::Text>(
            "<Slot><SlotGameOutcome SlotGameId=\"1\" ReelStopPositions=\"0\" "
            "TotalWin=\"0\"><CustomParameterList "
            "NumOfParameters=\"2\"><CustomParameters Name=\"gambleResult\" Value=\"WIN\"/><CustomParameters "
            "Name=\"gambleDiceOutcome\" "
            "Value=\"DIAMONDS\"/></CustomParameterList></SlotGameOutcome></Slot>"));
    return model;
}

platform::ObjectPtr key(std::int32_t value) {
    return std::make_shared<platform::Number>(value);
}

class BrivaneGambleLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view answers END_GAMBLE_IN_VIEW inside the same dispatch, as the gamble view does.
        registry.onRaise = [this](const std::string& id, const platform::ObjectPtr&) {
            if (id == A::END_GAMBLE_IN_VIEW) {
                logic->handleAction(A::GAMBLE_ANIMATION_DONE, nullptr, nullptr);
            }
        };
    }
    std::vector<std::string> handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        registry.raised.clear();
        logic->handleAction(id, model, nullptr);
        return registry.ids();
    }
    void offerAndChooseRed() {
        handle(A::START_GAMBLE_ACTION, choice());
        handle(A::GAMBLE_PLAY_RED_BLACK, key(models::GambleKey::RED));
    }

    games::common::mvc::testing::LogicFactoryDouble registry;
    std::shared_ptr<L> logic = std::make_shared<L>(&registry);
};

TEST_F(BrivaneGambleLogicTest, AnOfferIsShownAndAColourSendsTheWager) {
    EXPECT_EQ(handle(A::START_GAMBLE_ACTION, choice()), std::vector<std::string>{A::ANIMATE_GAMBLE_OFFER});
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_OFFER);
    EXPECT_EQ(handle(A::GAMBLE_PLAY_RED_BLACK, key(models::GambleKey::BLACK)),
              (std::vector<std::string>{A::ON_GAMBLE_RED_BLACK_SELECTED, A::SECONDARY_GAME_WAGER_ACTION}));
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_WAIT_FOR_RESULT);
    auto wager = std::dynamic_pointer_cast<game::SecondaryWagerModel>(registry.raised[1].second);
    ASSERT_TRUE(wager);
    EXPECT_EQ(wager->betAmount(), 2);
    auto input = std::dynamic_pointer_cast<platform::Text>(wager->GetNamedParameter("gambleInput")->value());
    EXPECT_EQ(input->value(), "BLACK");
}

// Whichever comes last of the server's answer and the choice animation shows the result.
TEST_F(BrivaneGambleLogicTest, TheResultIsShownOnlyWhenAnswerAndChoiceAnimationAreIn) {
    offerAndChooseRed();
    EXPECT_TRUE(handle(A::SHOW_GAMBLE_RESULT_ACTION, answer(4)).empty());
    EXPECT_EQ(handle(A::GAMBLE_ANIMATION_DONE), std::vector<std::string>{A::ANIMATE_GAMBLE_RESULT});
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_ANIMATE_RESULT);
    auto result = std::dynamic_pointer_cast<models::GambleResultModel>(registry.raised[0].second);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gambleDiceOutcome(), models::GambleDiceOutcome::DIAMOND);

    offerAndChooseRed();
    EXPECT_TRUE(handle(A::GAMBLE_ANIMATION_DONE).empty());
    EXPECT_EQ(handle(A::SHOW_GAMBLE_RESULT_ACTION, answer(4)),
              std::vector<std::string>{A::ANIMATE_GAMBLE_RESULT});
}

TEST_F(BrivaneGambleLogicTest, ASecondColourOrACollectWhileTheResultIsAwaitedDoNothing) {
    offerAndChooseRed();
    EXPECT_TRUE(handle(A::GAMBLE_PLAY_RED_BLACK, key(models::GambleKey::BLACK)).empty());
    EXPECT_TRUE(handle(A::GAMBLE_COLLECT).empty());
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_WAIT_FOR_RESULT);
}

TEST_F(BrivaneGambleLogicTest, AShownResultEndsThePresentationAndTheGambleEndsThroughTheView) {
    offerAndChooseRed();
    handle(A::SHOW_GAMBLE_RESULT_ACTION, answer(4));
    handle(A::GAMBLE_ANIMATION_DONE);
    EXPECT_EQ(handle(A::GAMBLE_ANIMATION_DONE), std::vector<std::string>{A::GAME_PRESENTATION_ENDED_ACTION});
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_ANIMATE_RESULT);
    EXPECT_EQ(handle(A::END_GAMBLE_ACTION),
              (std::vector<std::string>{A::END_GAMBLE_IN_VIEW, A::END_GAMBLE_DONE_ACTION}));
    EXPECT_EQ(logic->state(), L::STATE_NORMAL);
}

TEST_F(BrivaneGambleLogicTest, ACollectHidesTheGambleAndDeclinesAtTheServer) {
    handle(A::START_GAMBLE_ACTION, choice());
    EXPECT_EQ(handle(A::GAMBLE_COLLECT),
              (std::vector<std::string>{A::HIDE_GAMBLE, A::SECONDARY_GAME_REJECTED_ACTION}));
    auto gameId = std::dynamic_pointer_cast<platform::Text>(registry.raised[1].second);
    EXPECT_EQ(gameId->value(), "G1");
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_WAIT_FOR_COLLECT);
    EXPECT_EQ(handle(A::END_GAMBLE_ACTION),
              (std::vector<std::string>{A::END_GAMBLE_IN_VIEW, A::END_GAMBLE_DONE_ACTION}));
}

TEST_F(BrivaneGambleLogicTest, ANewOfferAfterAWinStartsFreshWithTheResultCleared) {
    offerAndChooseRed();
    handle(A::SHOW_GAMBLE_RESULT_ACTION, answer(4));
    handle(A::GAMBLE_ANIMATION_DONE);
    EXPECT_EQ(handle(A::START_GAMBLE_ACTION, choice()), std::vector<std::string>{A::ANIMATE_GAMBLE_OFFER});
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_OFFER);
    // The old result is gone: the next choice's animation waits for the next answer.
    handle(A::GAMBLE_PLAY_RED_BLACK, key(models::GambleKey::RED));
    EXPECT_TRUE(handle(A::GAMBLE_ANIMATION_DONE).empty());
}

TEST_F(BrivaneGambleLogicTest, AnOfferThatCannotBeShownChangesNothing) {
    EXPECT_TRUE(handle(A::START_GAMBLE_ACTION, choice(false)).empty());
    EXPECT_EQ(logic->state(), L::STATE_NORMAL);
    EXPECT_TRUE(handle(A::GAMBLE_COLLECT).empty());
}

} // namespace
} // namespace common::logic
