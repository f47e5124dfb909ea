/*
 * Drives the betting handlers with service answers and checks the three places where results
 * appear: the bookkeeping in data(), the money and split-win events raised on the content, and the
 * dialogs recorded by the GUI service. Answers enter through the dispatchers held by factory, or
 * through manager() for rejections, and are handled synchronously, so assertions can follow a
 * dispatch directly. The fixture's event lists grow for the whole test, which is why setup steps
 * are followed by money.clear() before a count is taken. A game mismatch or an expired session
 * ends the listening, so later answers in that test have no effect. The last two tests call static
 * helpers and need no fixture.
 */
#include "host/client/interfaces/content/betting/ContentBetHandlers.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "host/client/interfaces/content/betting/BettingFixture.h"
#include "session/client/interfaces/betting/event/BetAnnouncementEvents.h"
#include "session/client/interfaces/betting/event/BetRejectedEvent.h"
#include "session/client/interfaces/betting/event/SplitWinEvent.h"
#include "session/client/interfaces/betting/model/BetStatusInfoModel.h"
#include "session/client/interfaces/game/event/PrimaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/general/event/MoneyInfoChangedEvent.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"

#include <gtest/gtest.h>

namespace client::interfaces::content::betting {
namespace {

namespace model = ::client::interfaces::betting::model;
namespace bettingEvents = ::client::interfaces::betting::event;
using general::event::MoneyInfoChangedEvent;
using model::BetType;

// Adds two event recorders and builders for the common answers to the shared betting fixture.
// GoogleTest creates a new instance for each test, so nothing recorded here passes from one test
// to the next.
struct ContentBetHandlersTest : BettingFixture {
    ContentBetHandlersTest() {
        content->addEventListener(MoneyInfoChangedEvent::MONEY_INFO_CHANGED, [this](const auto& event) {
            // The cast gives a null pointer for an event of another class, so such an event would
            // still count in size() but fail when its fields are read.
            money.push_back(std::dynamic_pointer_cast<MoneyInfoChangedEvent>(event));
        });
        content->addEventListener(bettingEvents::SplitWinEvent::SPLIT_WIN, [this](const auto& event) {
            splits.push_back(std::dynamic_pointer_cast<bettingEvents::SplitWinEvent>(event));
        });
    }
    // Takes the route of a real credits reply: the event goes out on the money dispatcher and the
    // handlers pick it up there, so an answer sent after the listeners were removed leaves no
    // trace.
    void creditsAnswer(double amount) {
        auto credits = std::make_shared<money::model::CreditsDataModel>();
        credits->amount = amount;
        credits->currency = "EUR";
        factory->money->dispatchEvent(
            std::make_shared<money::event::GetCurrentCreditsCompletedEvent>(credits));
    }
    // Builds the server's view of a bet. The id decides which local bet the result belongs to, so
    // tests pass the id of a placed bet to hit it, or an unknown id to get a result without a
    // local partner.
    static model::BetModelPtr result(const std::string& id, const std::string& type,
                                     const std::string& position, double win) {
        // The stake is 0 because these tests take stakes from the placed bets and from the
        // answer's totalStake, not from a result.
        auto made = bet(0, position, type);
        made->betId(id);
        made->win(win);
        made->betResult("WON");
        return made;
    }
    // Accepts a null answer as well, which gives an event without a model, as the test for missing
    // models needs.
    void wagerAnswer(const std::shared_ptr<game::model::PrimaryWagerResponseModel>& answer) {
        auto event = std::make_shared<game::event::PrimaryWagerResponseReceivedEvent>();
        event->primaryWagerResponseModel(answer);
        factory->game->dispatchEvent(event);
    }
    // Only the game id varies; the phase is fixed to OPEN, so whether it gets stored depends on
    // how gameId relates to the content's current game.
    void phaseChange(const std::string& gameId) {
        auto event = std::make_shared<bettingEvents::BetPhaseChangedEvent>();
        auto phase = std::make_shared<model::BetPhaseChangedModel>();
        phase->gameId = gameId;
        phase->phase = "OPEN";
        event->betPhaseChangedModel(phase);
        factory->betting->dispatchEvent(event);
    }

    // Holds events in the order they were raised, so back() is the latest one. Clear it after the
    // setup steps, or events from placing bets may be counted too.
    std::vector<std::shared_ptr<MoneyInfoChangedEvent>> money;
    std::vector<std::shared_ptr<bettingEvents::SplitWinEvent>> splits;
};

TEST_F(ContentBetHandlersTest, ACreditsAnswerLessTheUnsentStakesIsShownOnlyWhileBetsArePlaced) {
    ASSERT_TRUE(handlers().placeBet(bets({5})));
    // From here on a placed bet stays unsent. The stake of 5 went out before this call and must
    // not be deducted again; the 2 placed after it is still unknown to the server.
    manager().startAsyncBetting();
    ASSERT_TRUE(handlers().placeBet(bets({2})));
    money.clear();

    creditsAnswer(100);
    EXPECT_DOUBLE_EQ(data().CurrentCredits, 100);
    // 100 from the server less the unsent 2 gives 98. Deducting both stakes would give 93.
    // CurrentCredits keeps the server's 100, and only the displayed amount is reduced.
    EXPECT_DOUBLE_EQ(data().CreditsAfterBet, 98);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_DOUBLE_EQ(money.back()->currentCredits, 98);
    EXPECT_TRUE(money.back()->onlyForDisplay);
    EXPECT_EQ(money.back()->currency, "EUR");

    // Stopping, resetting the counters and dropping the unsent bets together remove all trace of
    // betting, so the next answer of 50 is reported unreduced and as real credits.
    manager().stopBetting();
    data().resetBetCounters();
    data().UnsentBets.clear();
    creditsAnswer(50);
    EXPECT_FALSE(money.back()->onlyForDisplay);
    EXPECT_DOUBLE_EQ(money.back()->currentCredits, 50);
    EXPECT_DOUBLE_EQ(data().CurrentCredits, 50);
}

// Covers four kinds of result in one answer: a double-down beside another bet on its position, a
// split, a double-down on a position of several parts, and a split with no local bet.
TEST_F(ContentBetHandlersTest, WagerResultsSetWinsAndADoubleDownAddsToTheOtherBetOnItsPosition) {
    auto onThree = bet(4, "3");
    auto doubled = bet(4, "3", std::string(BetType::DOUBLE_DOWN));
    auto splitBet = bet(2, "4.1", std::string(BetType::SPLIT));
    auto longDouble = bet(2, "2.1.1", std::string(BetType::DOUBLE_DOWN));
    ASSERT_TRUE(handlers().placeBet({onThree, doubled, splitBet, longDouble}));
    // A win that exists before the answer shows that the double-down's amount is added, not
    // assigned: 1 + 20 = 21.
    onThree->win(1);
    money.clear();
    const double credits = data().CurrentCredits;

    auto answer = std::make_shared<game::model::PrimaryWagerResponseModel>();
    answer->gameId("G1");
    answer->addBetResult(result(*doubled->betId(), BetType::DOUBLE_DOWN, "3", 20));
    answer->addBetResult(result(*splitBet->betId(), BetType::SPLIT, "4.1", 6));
    answer->addBetResult(result(*longDouble->betId(), BetType::DOUBLE_DOWN, "2.1.1", 8));
    answer->addBetResult(result("elsewhere", BetType::SPLIT, "7", 1));
    // The totals match the parts: stakes 4 + 4 + 2 + 2 = 12 and wins 20 + 6 + 8 + 1 = 35.
    answer->totalStake(12);
    answer->totalWin(35);
    answer->creditsAfterBet(988);
    // Here -1 means that no final credits are given. Treating it as an amount would overwrite
    // CurrentCredits with a negative balance.
    answer->finalCredits(-1);
    answer->currency("EUR");
    wagerAnswer(answer);

    EXPECT_EQ(content->GameId(), "G1");
    EXPECT_EQ(data().CurrentGameId, "G1");
    EXPECT_DOUBLE_EQ(onThree->win(), 21);
    // The double-down's own win stays 0 because its 20 was credited to the other bet on position
    // 3. Setting both would count the same win twice. Its result text is still taken over.
    EXPECT_DOUBLE_EQ(doubled->win(), 0);
    EXPECT_EQ(doubled->betResult(), "WON");
    EXPECT_DOUBLE_EQ(splitBet->win(), 6);
    EXPECT_DOUBLE_EQ(longDouble->win(), 0) << "a double-down on a longer position sets no win";
    // Four results give three split wins: the double-down on the one-part position 3 raises none.
    // The double-down on 2.1.1 is reported under 2, the form positionIndexRemapper gives, while
    // the split keeps its full position 4.1.
    ASSERT_EQ(splits.size(), 3u);
    EXPECT_EQ(splits[0]->Position(), "4.1");
    EXPECT_EQ(splits[1]->Position(), "2");
    EXPECT_DOUBLE_EQ(splits[1]->WinAmount(), 8);
    EXPECT_EQ(splits[2]->Position(), "7") << "a result without a local bet still raises its split win";
    EXPECT_DOUBLE_EQ(data().WonAmount, 35);
    EXPECT_DOUBLE_EQ(data().CurrentCredits, credits) << "final credits of -1 change nothing";
    ASSERT_EQ(money.size(), 1u);
    // The 988 after the bet is for display only, which fits CurrentCredits staying as it was
    // before the answer.
    EXPECT_TRUE(money.back()->onlyForDisplay);
    EXPECT_DOUBLE_EQ(money.back()->currentCredits, 988);
    EXPECT_DOUBLE_EQ(money.back()->betSum, 12);
}

// A new credits request needs two things at once: every placed bet has a verdict, and money is
// short, either because a verdict says so or because the credits left are below the minimum bet.
TEST_F(ContentBetHandlersTest, VerdictsOfAWagerAnswerAskForCreditsOnceEveryBetIsHandledAndMoneyIsShort) {
    data().BetLimits = std::make_shared<model::BetLimitModel>();
    data().BetLimits->MinBet(1);
    data().BetLimits->MaxBet(1000);
    struct Case {
        const char* name;
        std::vector<std::string> statuses;
        double creditsAfterBet;
        int creditRequests;
    };
    // With a minimum bet of 1, 0.5 left is short and 500 is not. The first case asks despite 500
    // left, because the verdict alone signals the shortage. The last case has 0.5 left but one
    // verdict for two bets, so it must wait.
    const Case cases[] = {
        {"one shortage", {"OK", "INSUFFICIENT_FUNDS"}, 500, 1},
        {"below the minimum bet", {"OK", "OK"}, 0.5, 1},
        {"enough left", {"OK", "OK"}, 500, 0},
        {"a bet not yet judged", {"OK"}, 0.5, 0},
    };
    for (const auto& c : cases) {
        // All cases share one fixture, so the counters, credits and request count are put back
        // first; otherwise bets of an earlier case would affect whether all bets count as handled.
        data().resetBetCounters();
        credits(1000);
        factory->money->creditRequests = 0;
        const auto placed = bets({1, 1});
        ASSERT_TRUE(handlers().placeBet(placed));
        // Set after placing, so that the answer is judged against the case's own amount and not
        // against one worked out from the two stakes.
        data().CreditsAfterBet = c.creditsAfterBet;
        money.clear();
        auto answer = std::make_shared<game::model::PrimaryWagerResponseModel>();
        answer->gameId("G2");
        // Gives verdicts to the first bets only, as many as the case lists, matched by bet id.
        // With one status the second bet stays open.
        for (std::size_t index = 0; index < c.statuses.size(); ++index) {
            auto verdict = std::make_shared<model::BetStatusInfoModel>();
            verdict->betId(placed[index]->betId());
            verdict->betStatus(c.statuses[index]);
            answer->addBetInfo(verdict);
        }
        wagerAnswer(answer);
        EXPECT_EQ(factory->money->creditRequests, c.creditRequests) << c.name;
        EXPECT_EQ(handlers().allBetsHandled(), c.statuses.size() == 2) << c.name;
        EXPECT_EQ(content->GameId(), "G2");
        EXPECT_TRUE(money.empty()) << "verdicts alone report no money: " << c.name;
    }
}

TEST_F(ContentBetHandlersTest, ABetPhaseOfAnotherGameIsASynchronisationProblem) {
    phaseChange("G5");
    EXPECT_EQ(data().CurrentBetPhase, "OPEN") << "stored while no game runs";
    EXPECT_TRUE(dialogs().empty());

    // The same foreign phase that was accepted a moment ago becomes an error once the content has
    // a game of its own, because G5 no longer matches G1.
    content->GameId("G1");
    phaseChange("G5");
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs().back()->Title(), "error");
    EXPECT_EQ(dialogs().back()->Message(), "synchProblem");
    EXPECT_EQ(dialogs().back()->OptionType(), enums::OptionTypes::RELOAD_OPTION);
    EXPECT_EQ(dialogs().back()->MessageLevel(), gui::MessageLevelsEnum::GAME_MESSAGE);
    money.clear();
    // Sends an answer that would normally raise a money event. Silence proves that the mismatch
    // removed the money listener as well, not just the betting one.
    creditsAnswer(10);
    EXPECT_TRUE(money.empty()) << "every listener is gone";
}

// The dialog depends on the reason and on which list is filled. With both lists filled the bets
// decide: NOT_ON_TIME then gives the bets title, and the cancel title appears only when cancels
// stand alone.
TEST_F(ContentBetHandlersTest, EachRejectionReasonPicksItsDialog) {
    struct Case {
        const char* reason;
        bool bets;
        bool cancels;
        const char* title;
        const char* message;
    };
    // A null title marks a case that must open no dialog: the reason CANCEL_BET even with a
    // rejected bet, and ERROR when neither list holds anything.
    const Case cases[] = {
        {"INSUFFICIENT_FUNDS", true, false, "betsRejectedTitle", "betsRejectedInsufficientFundsMessage"},
        {"NOT_ON_TIME", true, true, "betsRejectedTitle", "betsRejectedNotOnTimeMessage"},
        {"OVERRIDE", true, false, "decisionRejectedTitle", "decisionRejectedOverrideMessage"},
        {"BET_NOT_ALLOWED", true, false, "spendingLimitReachedTitle", "spendingLimitReached"},
        {"ERROR", true, false, "betsRejectedTitle", "betsRejectedErrorMessage"},
        {"NOT_ON_TIME", false, true, "cancelBetRejectedTitle", "cancelBetRejectedNotOnTimeMessage"},
        {"ERROR", false, true, "cancelBetRejectedTitle", "cancelBetRejectedErrorMessage"},
        {"CANCEL_BET", true, false, nullptr, nullptr},
        {"ERROR", false, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Both the recorded dialogs and the last level are reset, so a dialog or level from one
        // case cannot influence the next.
        factory->guiService->requests.clear();
        factory->guiService->lastLevel = -1;
        auto rejected = std::make_shared<bettingEvents::BetRejectedEvent>();
        rejected->Reason(std::string(c.reason));
        if (c.bets) {
            rejected->UnacceptedBets({bet(1)});
        }
        if (c.cancels) {
            rejected->UnacceptedCancelBets({bet(1)});
        }
        manager().dispatchEvent(rejected);
        if (!c.title) {
            EXPECT_TRUE(dialogs().empty()) << c.reason;
            continue;
        }
        ASSERT_EQ(dialogs().size(), 1u) << c.reason;
        const auto& dialog = *dialogs().back();
        EXPECT_EQ(dialog.Title(), c.title);
        EXPECT_EQ(dialog.Message(), c.message);
        EXPECT_EQ(dialog.MessageType(), enums::MessageTypes::ERROR_MESSAGE);
        EXPECT_EQ(dialog.OptionType(), enums::OptionTypes::DEFAULT_OPTION);
        EXPECT_EQ(dialog.MessageLevel(), gui::MessageLevelsEnum::ERROR);
        ASSERT_TRUE(dialog.ScreenLocker());
        EXPECT_DOUBLE_EQ(dialog.ScreenLocker()->height(), 786);
        ASSERT_TRUE(dialog.MessageFormatting());
        EXPECT_EQ(dialog.MessageFormatting()->color, 0u);
        EXPECT_EQ(dialog.MessageFormatting()->size, 22);
    }

    // Checked after the table because it leads to the synchronisation dialog instead of a
    // rejection text. The table's last case opens no dialog, so the list is empty here and a
    // dialog found afterwards comes from this event.
    auto mismatch = std::make_shared<bettingEvents::BetRejectedEvent>();
    mismatch->Reason(std::string("GAME_ID_MISMATCH"));
    mismatch->UnacceptedBets({bet(1)});
    manager().dispatchEvent(mismatch);
    ASSERT_FALSE(dialogs().empty());
    EXPECT_EQ(dialogs().back()->Message(), "synchProblem");
}

TEST_F(ContentBetHandlersTest, AConfigurationSetsLimitsSortsPositionTypesAsTextAndCallsOnlyListedOperations) {
    std::vector<std::vector<platform::ObjectPtr>> calls;
    using Type = client::util::InvokableMethods::ParameterType;
    // Registers an operation taking two values, which is more than the configuration supplies. The
    // callback refers to the local list of calls, so it may run only within this test body.
    handlers().serverCallableMethods().add("openTable", {Type::Any, Type::Any},
                                           [&](const auto& values) { calls.push_back(values); });
    auto configuration = std::make_shared<general::model::SetGameConfigurationModel>();
    configuration->betLimits = std::make_shared<model::BetLimitModel>();
    // The list is optional and has to be created before anything can be pushed into it.
    configuration->PositionTypes.emplace();
    // These ids tell text order from number order: as text they sort to 1, 10, 2, as numbers they
    // would sort to 1, 2, 10.
    for (const int id : {2, 10, 1}) {
        auto type = std::make_shared<general::model::PositionTypesModel>();
        type->Id = id;
        configuration->PositionTypes->push_back(type);
    }
    const auto params = std::make_shared<platform::List>(
        std::vector<platform::ObjectPtr>{std::make_shared<platform::Text>("a")});
    configuration->params(params);

    client::testing::LogCapture utils("net.Lumora.online.client.util.Utils");
    // Sends the same configuration twice with different method names. Only the registered name may
    // run; the other must end in a warning, so a server cannot call arbitrary names.
    for (const char* method : {"openTable", "closeApp"}) {
        configuration->methodName(std::string(method));
        factory->general->dispatchEvent(
            std::make_shared<general::event::SetGameConfigurationReceivedEvent>(configuration));
    }
    EXPECT_EQ(data().BetLimits, configuration->betLimits);
    ASSERT_EQ(handlers().PositionTypes().size(), 3u);
    EXPECT_EQ(handlers().PositionTypes()[0]->Id, 1);
    EXPECT_EQ(handlers().PositionTypes()[1]->Id, 10);
    EXPECT_EQ(handlers().PositionTypes()[2]->Id, 2);
    ASSERT_EQ(calls.size(), 1u) << "an unlisted name calls nothing";
    EXPECT_EQ(calls.front().size(), 2u) << "padded to the operation's values";
    // One value was given and two were delivered, so the padding has to happen on a copy. Padding
    // the shared list would alter the configuration for its other users.
    EXPECT_EQ(params->items().size(), 1u) << "the configuration's own list is not padded";
    EXPECT_EQ(utils.atLevel("WARNING").size(), 1u);
}

TEST_F(ContentBetHandlersTest, GameOverEndsTheGameAndReportsNoWinAndNoBet) {
    content->GameId("G3");
    ASSERT_TRUE(handlers().placeBet(bets({5})));
    // A win left over from the round, so that the 0 reported below shows that ending the game does
    // not pass the old amount on.
    data().WonAmount = 12;
    money.clear();
    handlers().GameOver();
    ASSERT_EQ(factory->game->gamesEnded.size(), 1u);
    EXPECT_EQ(factory->game->gamesEnded.front()->gameId(), "G3");
    ASSERT_EQ(money.size(), 1u);
    EXPECT_DOUBLE_EQ(money.back()->win, 0);
    EXPECT_DOUBLE_EQ(money.back()->betSum, 0);
    EXPECT_DOUBLE_EQ(money.back()->currentCredits, data().CurrentCredits);
    // The stake disappears from the reported bet sum, but the bet itself is kept among the
    // previous bets.
    EXPECT_EQ(data().PreviousBets().size(), 1u);
}

// The event carries credits rounded to five decimals, 10.1234567 becoming 10.12346, while the
// bookkeeping keeps the exact value. A win of -1 passes through unchanged.
TEST_F(ContentBetHandlersTest, MoneyInformationIsRoundedAndOnlyCreditsNotForDisplayReachTheBookkeeping) {
    handlers().sendMoneyInfoEvent(-1, 10.1234567, -1, std::nullopt);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_DOUBLE_EQ(money.back()->currentCredits, 10.12346);
    EXPECT_DOUBLE_EQ(money.back()->win, -1);
    EXPECT_DOUBLE_EQ(data().CurrentCredits, 10.1234567);
    // The last argument marks the amount as display only, so 20 must not replace the stored
    // credits.
    handlers().sendMoneyInfoEvent(-1, 20, -1, std::nullopt, true);
    EXPECT_DOUBLE_EQ(data().CurrentCredits, 10.1234567);
}

TEST_F(ContentBetHandlersTest, TheSessionExpiredDialogHasNoButtonAndEndsTheListening) {
    // The handler works without an event object, since the dialog does not depend on one.
    handlers().sessionStatusHandler(nullptr);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs().back()->Title(), "sessionExpired");
    EXPECT_EQ(dialogs().back()->Message(), "restartClient");
    EXPECT_EQ(dialogs().back()->OptionType(), enums::OptionTypes::NO_BUTTON_OPTION);
    EXPECT_EQ(dialogs().back()->MessageLevel(), gui::MessageLevelsEnum::FATAL_ERROR);
    money.clear();
    creditsAnswer(10);
    EXPECT_TRUE(money.empty());
}

// A reader that failed leaves its event without a model: it is logged, not read.
TEST_F(ContentBetHandlersTest, EventsWithoutTheirModelAreLoggedAndIgnored) {
    client::testing::LogCapture log(Content::LOGGER_NAME);
    auto phase = std::make_shared<bettingEvents::BetPhaseChangedEvent>();
    factory->betting->dispatchEvent(phase);
    factory->betting->dispatchEvent(std::make_shared<bettingEvents::MakeBetCompletedEvent>());
    wagerAnswer(nullptr);
    factory->money->dispatchEvent(std::make_shared<money::event::GetCurrentCreditsCompletedEvent>(nullptr));
    // One warning for each of the four dispatches: phase, completed bet, wager answer and credits.
    // A smaller count would mean that a handler returned silently.
    EXPECT_EQ(log.atLevel("WARNING").size(), 4u);
    EXPECT_TRUE(dialogs().empty());
}

// Removes a trailing .1 repeatedly: 3.1.1 becomes 3.1 and then 3, whereas 2.4.1 stops at 2.4. The
// first part survives even when it is 1, so 1.1.1 ends as 1. Empty and missing positions come back
// as they are.
TEST(ContentBetHandlers, PositionIndexRemapperDropsTrailingOnesButKeepsTheFirstPart) {
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {"3.1.1", "3"}, {"2.4.1", "2.4"}, {"1.2", "1.2"}, {"1.1", "1"},
        {"5", "5"},     {"1.1.1", "1"},   {"", ""},       {std::nullopt, std::nullopt}};
    for (const auto& [position, expected] : cases) {
        EXPECT_EQ(ContentBetHandlers::positionIndexRemapper(position), expected) << position.value_or("null");
    }
}

// Cancels and bets that build on an existing one (double-down, insurance, split) are refused, and
// so is a null bet. The final check covers the fixture's default type.
TEST(ContentBetHandlers, OnlyPlainBetsAreValidBetTypes) {
    EXPECT_FALSE(ContentBetHandlers::isValidBetType(nullptr));
    for (const char* type : {BetType::CANCEL_ALL, BetType::CANCEL, BetType::CANCEL_BET, BetType::DOUBLE_DOWN,
                             BetType::INSURANCE, BetType::SPLIT}) {
        EXPECT_FALSE(ContentBetHandlers::isValidBetType(BettingFixture::bet(1, "1", std::string(type))))
            << type;
    }
    for (const char* type : {BetType::BASE, BetType::BASE_BACKBET, BetType::BET_PER_GAME}) {
        EXPECT_TRUE(ContentBetHandlers::isValidBetType(BettingFixture::bet(1, "1", std::string(type))))
            << type;
    }
    EXPECT_TRUE(ContentBetHandlers::isValidBetType(BettingFixture::bet(1)));
}

} // namespace
} // namespace client::interfaces::content::betting
