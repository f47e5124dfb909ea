/*
 * Drives the gamble logic by itself, with a registry double that records the raised actions and a
 * test clock in place of real time. A test hands an action to the logic and compares the actions
 * it raised in return, and often the state it is left in. The double also plays the view's part
 * when a gamble is ended, by reporting its animation done from within the same call. The later
 * tests add a service double that holds stored answers of a restored round, which the logic plays
 * back after a pause instead of waiting for the player.
 */
#include "slotgame/common/logic/BrivaneGambleLogic.h"

#include "comm/client/interfaces/models/SecondaryGameRejected.h"
#include "comm/client/interfaces/models/SecondaryWager.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/game/IGameServices.h"
#include "session/client/interfaces/game/event/SecondaryGameRejectedResponseEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/models/GambleKey.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace common::logic {
namespace {

using A = common::actions::BrivaneActionCreator;
using L = BrivaneGambleLogic;
namespace game = client::interfaces::game::model;
namespace models = common::models;

// Without the gambleSave parameter the logic does not show the offer, which
// AnOfferThatCannotBeShownChangesNothing relies on.
std::shared_ptr<game::SecondaryGameChoiceModel> choice(bool withSave = true) {
    auto info = std::make_shared<game::SecondaryGameInfo>();
    info->type("RedBlackGamble");
    info->secondaryGameId("SG1");
    // Comes back as the bet amount of the wager that a chosen colour sends.
    info->maxBetAmount(2);
    if (withSave) {
        info->AddNamedParameter("gambleSave", std::make_shared<platform::Number>(1));
    }
    auto model = std::make_shared<game::SecondaryGameChoiceModel>();
    model->gameId("G1");
    model->addSecondaryGameInfo(info);
    return model;
}

// The win amount sits on the model, while TotalWin inside the outcome text is 0. A result with a
// win of 4 therefore shows that the amount was taken from the model. The card comes from the text
// and is the same for any amount.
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
            // The call goes back into the logic while its END_GAMBLE_ACTION is still being
            // handled. The logic member is read at the time of the call, so a test that replaces
            // it needs no new callback.
            if (id == A::END_GAMBLE_IN_VIEW) {
                logic->handleAction(A::GAMBLE_ANIMATION_DONE, nullptr, nullptr);
            }
        };
    }
    std::vector<std::string> handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        // Cleared first, so that the returned ids belong to this action alone. The models stay in
        // registry.raised until the next call, where the tests read them by the same index as the
        // ids.
        registry.raised.clear();
        logic->handleAction(id, model, nullptr);
        return registry.ids();
    }
    // Leaves the logic waiting for two things: the server's answer and the end of the choice
    // animation.
    void offerAndChooseRed() {
        handle(A::START_GAMBLE_ACTION, choice());
        handle(A::GAMBLE_PLAY_RED_BLACK, key(models::GambleKey::RED));
    }

    // Declared before the logic, which is given its address: it is built first and destroyed last.
    games::common::mvc::testing::LogicFactoryDouble registry;
    std::shared_ptr<L> logic = std::make_shared<L>(&registry);
};

TEST_F(BrivaneGambleLogicTest, AnOfferIsShownAndAColourSendsTheWager) {
    EXPECT_EQ(handle(A::START_GAMBLE_ACTION, choice()), std::vector<std::string>{A::ANIMATE_GAMBLE_OFFER});
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_OFFER);
    EXPECT_EQ(handle(A::GAMBLE_PLAY_RED_BLACK, key(models::GambleKey::BLACK)),
              (std::vector<std::string>{A::ON_GAMBLE_RED_BLACK_SELECTED, A::SECONDARY_GAME_WAGER_ACTION}));
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_WAIT_FOR_RESULT);
    // Index 1 is the wager; index 0 is the selection that lights the colour.
    auto wager = std::dynamic_pointer_cast<game::SecondaryWagerModel>(registry.raised[1].second);
    ASSERT_TRUE(wager);
    EXPECT_EQ(wager->betAmount(), 2);
    auto input = std::dynamic_pointer_cast<platform::Text>(wager->GetNamedParameter("gambleInput")->value());
    EXPECT_EQ(input->value(), "BLACK");
}

// Whichever comes last of the server's answer and the choice animation shows the result.
TEST_F(BrivaneGambleLogicTest, TheResultIsShownOnlyWhenAnswerAndChoiceAnimationAreIn) {
    offerAndChooseRed();
    // The answer is in but the choice animation is still running, so nothing may be raised yet.
    // The next action completes the pair.
    EXPECT_TRUE(handle(A::SHOW_GAMBLE_RESULT_ACTION, answer(4)).empty());
    EXPECT_EQ(handle(A::GAMBLE_ANIMATION_DONE), std::vector<std::string>{A::ANIMATE_GAMBLE_RESULT});
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_ANIMATE_RESULT);
    auto result = std::dynamic_pointer_cast<models::GambleResultModel>(registry.raised[0].second);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gambleDiceOutcome(), models::GambleDiceOutcome::DIAMOND);

    // The second half takes the opposite order. A new offer is accepted straight from the shown
    // result, without the gamble being ended in between.
    offerAndChooseRed();
    EXPECT_TRUE(handle(A::GAMBLE_ANIMATION_DONE).empty());
    EXPECT_EQ(handle(A::SHOW_GAMBLE_RESULT_ACTION, answer(4)),
              std::vector<std::string>{A::ANIMATE_GAMBLE_RESULT});
}

TEST_F(BrivaneGambleLogicTest, ASecondColourOrACollectWhileTheResultIsAwaitedDoNothing) {
    offerAndChooseRed();
    // The other colour is tried on purpose: if it were taken, it would replace the red already
    // sent to the server.
    EXPECT_TRUE(handle(A::GAMBLE_PLAY_RED_BLACK, key(models::GambleKey::BLACK)).empty());
    EXPECT_TRUE(handle(A::GAMBLE_COLLECT).empty());
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_WAIT_FOR_RESULT);
}

TEST_F(BrivaneGambleLogicTest, AShownResultEndsThePresentationAndTheGambleEndsThroughTheView) {
    offerAndChooseRed();
    handle(A::SHOW_GAMBLE_RESULT_ACTION, answer(4));
    handle(A::GAMBLE_ANIMATION_DONE);
    // The same action as the line before but with another meaning: the first one ended the choice
    // animation and showed the result, and this one ends the result animation.
    EXPECT_EQ(handle(A::GAMBLE_ANIMATION_DONE), std::vector<std::string>{A::GAME_PRESENTATION_ENDED_ACTION});
    // The end of the presentation does not close the gamble. The state stays until
    // END_GAMBLE_ACTION, so that a further offer can still follow.
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_ANIMATE_RESULT);
    // The view's reply arrives between these two actions: END_GAMBLE_IN_VIEW is raised, the
    // callback from SetUp() reports the animation done, and that leads to END_GAMBLE_DONE_ACTION.
    EXPECT_EQ(handle(A::END_GAMBLE_ACTION),
              (std::vector<std::string>{A::END_GAMBLE_IN_VIEW, A::END_GAMBLE_DONE_ACTION}));
    EXPECT_EQ(logic->state(), L::STATE_NORMAL);
}

TEST_F(BrivaneGambleLogicTest, ACollectHidesTheGambleAndDeclinesAtTheServer) {
    handle(A::START_GAMBLE_ACTION, choice());
    EXPECT_EQ(handle(A::GAMBLE_COLLECT),
              (std::vector<std::string>{A::HIDE_GAMBLE, A::SECONDARY_GAME_REJECTED_ACTION}));
    // The refusal carries the game id from the offer as plain text, not a model.
    auto gameId = std::dynamic_pointer_cast<platform::Text>(registry.raised[1].second);
    EXPECT_EQ(gameId->value(), "G1");
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_WAIT_FOR_COLLECT);
    // Ending works from the wait for the collect too, with the same two actions as after a played
    // colour.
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
    // Had the earlier answer been kept, this animation's end would find both parts in and show the
    // old card for the new choice.
    EXPECT_TRUE(handle(A::GAMBLE_ANIMATION_DONE).empty());
}

TEST_F(BrivaneGambleLogicTest, AnOfferThatCannotBeShownChangesNothing) {
    EXPECT_TRUE(handle(A::START_GAMBLE_ACTION, choice(false)).empty());
    EXPECT_EQ(logic->state(), L::STATE_NORMAL);
    // The state is still normal, so a collect has no offer to decline and must not send a refusal.
    EXPECT_TRUE(handle(A::GAMBLE_COLLECT).empty());
}

// The game service of a restored round: it holds the stored answers that wait for the round to
// ask again, each with the request it answered, and is asked for the next one.
class StoredAnswers : public client::interfaces::game::IGameServices {
public:
    std::string getServiceId() const override { return "GameServices"; }
    // The sending methods do nothing: what the logic asks for is read from the actions it raises,
    // not from the service.
    void primaryWager(const std::vector<client::interfaces::betting::model::BetModelPtr>&,
                      const std::optional<std::string>&,
                      const client::interfaces::general::model::GenericParamsModelPtr&) override {}
    void primaryWagerAsync(const std::shared_ptr<client::interfaces::betting::model::MakeBetModel>&,
                           const client::interfaces::general::model::GenericParamsModelPtr&, bool) override {}
    void primaryGameEnded(const std::shared_ptr<game::PrimaryGameEndedModel>&) override {}
    void secondaryWager(const std::shared_ptr<game::SecondaryWagerModel>&) override {}
    void secondaryGameRejected(const std::shared_ptr<game::SecondaryGameRejectedModel>&) override {}
    void secondaryGameEnded(const std::shared_ptr<game::SecondaryGameEndedModel>&) override {}
    bool isTournament() const override { return false; }
    client::event::BaseEventPtr nextRestoredAnswer() override {
        // The front answer is handed out but not removed, so asking twice gives the same one. A
        // test has to clear the list itself before the next offer can be the player's. Null means
        // that nothing is stored.
        return stored.empty() ? nullptr : stored.front();
    }
    void endRestoredRound() override { stored.clear(); }

    // The stored answer of a gamble step, its request naming the colour or none; with no request
    // when that could not be read.
    static client::event::BaseEventPtr step(const std::optional<std::string>& input, bool readable = true) {
        auto answer =
            std::make_shared<client::interfaces::game::event::SecondaryWagerResponseReceivedEvent>();
        // The event then has no request attached, which differs from a request that is there but
        // names no colour.
        if (!readable) {
            return answer;
        }
        auto wager = std::make_shared<client::interfaces::models::SecondaryWager>();
        wager->GameId = "G1";
        auto parameter = std::make_shared<client::interfaces::models::Parameter>();
        parameter->Name = "gambleInput";
        // Without a value the parameter is still present under its name, so the code that reads it
        // has to cope with an empty value as well as with a missing request.
        parameter->Value = input;
        wager->Parameter = std::vector{parameter};
        answer->setRequestMessageModel(wager);
        return answer;
    }
    // The stored answer of a collect, its request read or not.
    static client::event::BaseEventPtr collect(bool readable = true) {
        auto answer = std::make_shared<client::interfaces::game::event::SecondaryGameRejectedResponseEvent>();
        // A collect is recognised by the kind of its event, so it is played back the same way with
        // or without its request.
        if (readable) {
            answer->setRequestMessageModel(
                std::make_shared<client::interfaces::models::SecondaryGameRejected>());
        }
        return answer;
    }

    // Empty for a live round.
    std::deque<client::event::BaseEventPtr> stored;
};

// The offers of a restored round whose answers are stored: each is shown taking no input, and
// after a pause it is played as the stored round played it: the stored colour lit, the collect,
// or, where the stored request does not tell the colour, the step with none lit. The offers after
// the stored ones are the player's again.
TEST_F(BrivaneGambleLogicTest, AStoredStepIsPlayedBackAndTheViewCannotChooseMeanwhile) {
    struct Case {
        const char* name;
        client::event::BaseEventPtr stored;
        // The actions expected once the pause is over, in order.
        std::vector<std::string> played;
        // The colour lit and the one the request names; none for a collect.
        std::optional<std::int32_t> lit;
        std::optional<std::string> colour;
    };
    const Case cases[] = {
        {"a stored red",
         StoredAnswers::step("RED"),
         {A::ON_GAMBLE_RED_BLACK_SELECTED, A::SECONDARY_GAME_WAGER_ACTION},
         models::GambleKey::RED,
         "RED"},
        {"a stored black",
         StoredAnswers::step("BLACK"),
         {A::ON_GAMBLE_RED_BLACK_SELECTED, A::SECONDARY_GAME_WAGER_ACTION},
         models::GambleKey::BLACK,
         "BLACK"},
        {"a stored step whose request names no colour",
         StoredAnswers::step(std::nullopt),
         {A::ON_GAMBLE_RED_BLACK_SELECTED, A::SECONDARY_GAME_WAGER_ACTION},
         models::GambleKey::NONE,
         std::nullopt},
        {"a stored step whose request cannot be read",
         StoredAnswers::step("RED", false),
         {A::ON_GAMBLE_RED_BLACK_SELECTED, A::SECONDARY_GAME_WAGER_ACTION},
         models::GambleKey::NONE,
         std::nullopt},
        {"a stored collect",
         StoredAnswers::collect(),
         {A::HIDE_GAMBLE, A::SECONDARY_GAME_REJECTED_ACTION},
         std::nullopt,
         std::nullopt},
        {"a stored collect whose request cannot be read",
         StoredAnswers::collect(false),
         {A::HIDE_GAMBLE, A::SECONDARY_GAME_REJECTED_ACTION},
         std::nullopt,
         std::nullopt},
    };
    // The clock is shared and moves only when told to, so nothing stored is played before
    // advance() is called.
    auto& clock = client::testing::testScheduler();
    for (const auto& c : cases) {
        auto service = std::make_shared<StoredAnswers>();
        service->stored = {c.stored};
        // A new logic for each case, so that no state or pending choice is carried over from the
        // one before. The registry stays, and its callback follows the replaced member.
        logic = std::make_shared<L>(&registry);
        logic->setService(std::shared_ptr<client::interfaces::game::IGameServices>(service));

        handle(A::START_GAMBLE_ACTION, choice());
        // at() throws when no offer was raised, so the case fails there instead of reading past
        // the end.
        auto offer = std::dynamic_pointer_cast<models::GambleOfferModel>(registry.raised.at(0).second);
        ASSERT_TRUE(offer) << c.name;
        EXPECT_TRUE(offer->replayed()) << c.name << ": the offer takes input";
        // Neither a colour nor a collect may come from the view during the pause, or the round
        // would part from its stored course.
        EXPECT_TRUE(handle(A::GAMBLE_PLAY_RED_BLACK, key(models::GambleKey::BLACK)).empty()) << c.name;
        EXPECT_TRUE(handle(A::GAMBLE_COLLECT).empty()) << c.name;

        // Needed because the clock raises the actions directly and not through handle(), which
        // would have cleared the offer.
        registry.raised.clear();
        clock.advance(L::STORED_CHOICE_DELAY_MS);
        EXPECT_EQ(registry.ids(), c.played) << c.name;
        // Empty only for the collects. A step of unknown colour does have a value here, NONE,
        // since its selection is still raised but lights nothing.
        if (c.lit) {
            const auto lit = std::dynamic_pointer_cast<platform::Number>(registry.raised.at(0).second);
            ASSERT_TRUE(lit) << c.name;
            EXPECT_EQ(lit->value(), *c.lit) << c.name;
            auto wager = std::dynamic_pointer_cast<game::SecondaryWagerModel>(registry.raised.at(1).second);
            ASSERT_TRUE(wager) << c.name;
            const auto input = wager->GetNamedParameter("gambleInput");
            // A missing parameter and one that is not text both end as no colour, which is what
            // the two cases without a known colour expect.
            const auto named = input ? std::dynamic_pointer_cast<platform::Text>(input->value()) : nullptr;
            EXPECT_EQ(named ? std::optional(named->value()) : std::nullopt, c.colour) << c.name;
        }

        // The request the stored answer stood in for was taken; nothing stored is left, and the next
        // offer is the player's.
        service->stored.clear();
        // The new offer is accepted while the logic still waits for the answer to the played step
        // or collect, as this test never delivers one.
        handle(A::START_GAMBLE_ACTION, choice());
        offer = std::dynamic_pointer_cast<models::GambleOfferModel>(registry.raised.at(0).second);
        EXPECT_FALSE(offer->replayed()) << c.name;
        EXPECT_EQ(handle(A::GAMBLE_COLLECT),
                  (std::vector<std::string>{A::HIDE_GAMBLE, A::SECONDARY_GAME_REJECTED_ACTION}))
            << c.name;
    }
}

// A step shown with no colour lit takes its card from the answer alone; "no colour" is no choice
// the player can make at a live offer.
TEST_F(BrivaneGambleLogicTest, AStepWithNoColourShowsTheAnswersCardAndNoColourIsNoLiveChoice) {
    auto& clock = client::testing::testScheduler();
    auto service = std::make_shared<StoredAnswers>();
    service->stored = {StoredAnswers::step(std::nullopt)};
    logic->setService(std::shared_ptr<client::interfaces::game::IGameServices>(service));
    handle(A::START_GAMBLE_ACTION, choice());
    clock.advance(L::STORED_CHOICE_DELAY_MS);
    // Emptied before the second offer further down, which has to be a live one for its check to
    // mean anything.
    service->stored.clear();
    // The played step goes on like a live one: the answer is kept until the choice animation ends,
    // even though no colour was lit.
    handle(A::SHOW_GAMBLE_RESULT_ACTION, answer(4));
    ASSERT_EQ(handle(A::GAMBLE_ANIMATION_DONE), std::vector<std::string>{A::ANIMATE_GAMBLE_RESULT});
    const auto result = std::dynamic_pointer_cast<models::GambleResultModel>(registry.raised[0].second);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gambleDiceOutcome(), models::GambleDiceOutcome::DIAMOND);
    EXPECT_EQ(result->winAmount(), 4);

    handle(A::START_GAMBLE_ACTION, choice());
    EXPECT_TRUE(handle(A::GAMBLE_PLAY_RED_BLACK, key(models::GambleKey::NONE)).empty());
    // The refused choice leaves the offer open, so the player can still pick red or black or
    // collect.
    EXPECT_EQ(logic->state(), L::STATE_GAMBLE_OFFER);
}

// A restored round that ends while a stored step waits for its turn (the client ended it on an
// error) sends nothing more of it.
TEST_F(BrivaneGambleLogicTest, AStoredStepWhoseRoundEndedMeanwhileIsNotPlayed) {
    auto& clock = client::testing::testScheduler();
    auto service = std::make_shared<StoredAnswers>();
    service->stored = {StoredAnswers::step("RED")};
    logic->setService(std::shared_ptr<client::interfaces::game::IGameServices>(service));
    handle(A::START_GAMBLE_ACTION, choice());
    // Falls between the offer and the end of the pause: the choice is already scheduled, but its
    // stored answer is gone when its time comes. The logic has to ask the service again at that
    // moment instead of relying on what it saw at the offer.
    service->endRestoredRound();
    // Removes the offer itself from the record, so that an empty list means nothing was played.
    registry.raised.clear();
    clock.advance(L::STORED_CHOICE_DELAY_MS);
    EXPECT_TRUE(registry.raised.empty());
}

// The logic's end takes its pending stored choice with it.
TEST_F(BrivaneGambleLogicTest, NoStoredChoiceIsPlayedOnceTheLogicIsGone) {
    auto& clock = client::testing::testScheduler();
    auto service = std::make_shared<StoredAnswers>();
    service->stored = {StoredAnswers::step("RED")};
    logic->setService(std::shared_ptr<client::interfaces::game::IGameServices>(service));
    handle(A::START_GAMBLE_ACTION, choice());
    registry.raised.clear();
    // Ends the logic before the last reference held here is dropped. The shared clock lives on, so
    // a choice left scheduled on it would still come due.
    logic->destroy();
    logic.reset();
    // The full pause is let pass, which is when a choice left behind would raise its selection and
    // its wager.
    clock.advance(L::STORED_CHOICE_DELAY_MS);
    EXPECT_TRUE(registry.raised.empty());
}

} // namespace
} // namespace common::logic
