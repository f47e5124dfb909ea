/*
 * Tests the betting bookkeeping from placing a list to the server's verdict on each bet. Lists
 * pass the credit and limit checks, enter the table and the history, and go out as wagers at once
 * or on a timer; undo, clear and repeat then work on what was recorded. BettingFixture supplies
 * the started content and the recording doubles, verdicts() plays the server's answer, and
 * BettingManagerTest collects the rejections that are reported. The last test uses BettingModel
 * alone, without a content.
 */
#include "host/client/interfaces/content/betting/BettingManager.h"

#include "foundation/client/LogCapture.h"
#include "host/client/interfaces/content/betting/BettingFixture.h"
#include "session/client/interfaces/betting/event/BetRejectedEvent.h"
#include "session/client/interfaces/betting/event/MakeBetCompletedEvent.h"
#include "session/client/interfaces/betting/model/BetStatusInfoModel.h"
#include "session/client/interfaces/money/event/NotEnoughCreditsEvent.h"

#include <gtest/gtest.h>

namespace client::interfaces::content::betting {
namespace {

namespace model = ::client::interfaces::betting::model;
namespace bettingEvents = ::client::interfaces::betting::event;
using model::BetType;

constexpr const char* MANAGER_LOGGER = "net.lumora.online.client.interfaces.content.betting.BettingManager";

// Verdicts are matched to bets by id. Placing a list is what assigns the ids, so a bet has to be
// placed, or be given an id by hand, before it can be judged here.
std::shared_ptr<bettingEvents::MakeBetCompletedEvent>
verdicts(const std::vector<std::pair<model::BetModelPtr, std::string>>& judged) {
    auto info = std::make_shared<model::BetInfoModel>();
    for (const auto& [bet, status] : judged) {
        auto verdict = std::make_shared<model::BetStatusInfoModel>();
        verdict->betId(bet->betId());
        verdict->betStatus(status);
        info->addBet(verdict);
    }
    auto event = std::make_shared<bettingEvents::MakeBetCompletedEvent>();
    event->betInfoModel(info);
    return event;
}

struct BettingManagerTest : BettingFixture {
    std::vector<std::shared_ptr<bettingEvents::BetRejectedEvent>> rejections;
    BettingManagerTest() {
        // The base fixture's constructor has already run, so the content is started and its
        // manager can take the listener before any test body begins.
        manager().addBetRejectedEventListener([this](const platform::events::EventPtr& event) {
            rejections.push_back(std::dynamic_pointer_cast<bettingEvents::BetRejectedEvent>(event));
        });
    }
};

TEST_F(BettingManagerTest, BetsGoOutInBatchesOfTheMaximumInListOrder) {
    struct Case {
        std::int32_t maxBetsPerMsg;
        std::size_t count;
        std::vector<std::size_t> batches;
    };
    // Seven bets with a maximum of 3 go out as 3, 3 and 1, while six leave no empty batch behind.
    // A maximum of 0 turns splitting off.
    for (const auto& [maxBetsPerMsg, count, batches] :
         {Case{3, 7, {3, 3, 1}}, Case{3, 6, {3, 3}}, Case{0, 7, {7}}}) {
        factory->game->wagerBets.clear();
        manager().MaxBetsPerMsg(maxBetsPerMsg);
        const auto placed = bets(std::vector<double>(count, 1));
        ASSERT_TRUE(manager().placeBet(placed, *content));
        ASSERT_EQ(wagers().size(), batches.size()) << maxBetsPerMsg << " of " << count;
        BetList sent;
        for (std::size_t index = 0; index < batches.size(); ++index) {
            EXPECT_EQ(wagers()[index].size(), batches[index]);
            sent.insert(sent.end(), wagers()[index].begin(), wagers()[index].end());
        }
        // This compares pointers, so the very same bet objects must have been sent, in the order
        // they were placed.
        EXPECT_EQ(sent, placed);
        EXPECT_TRUE(data().UnsentBets.empty());
    }
}

TEST_F(BettingManagerTest, TheCreditCeilingIsInclusiveAndAboveItEveryBetIsRefusedWithTheCreditLimitDialog) {
    // One cent below the ceiling of 1000000 still plays. Reaching exactly that amount is refused
    // below, before the list gets any ids.
    credits(999999.99);
    EXPECT_TRUE(manager().placeBet(bets({1}), *content));
    EXPECT_TRUE(dialogs().empty());

    credits(1000000.00);
    const auto refused = bets({1});
    EXPECT_FALSE(manager().placeBet(refused, *content));
    EXPECT_FALSE(refused.front()->betId()) << "a list refused at the ceiling stays untouched";
    ASSERT_EQ(dialogs().size(), 1u);
    const auto& dialog = *dialogs().back();
    EXPECT_EQ(dialog.Title(), "creditLimitReachedTitle");
    EXPECT_EQ(dialog.Message(), "widrawMoney");
    ASSERT_TRUE(dialog.ScreenLocker());
    EXPECT_DOUBLE_EQ(dialog.ScreenLocker()->width(), 1024);
    EXPECT_DOUBLE_EQ(dialog.ScreenLocker()->height(), 786);
    EXPECT_TRUE(dialog.callbackRef()) << "closing it ends the session";
    // A refusal has to release the semaphore too, or each later operation would take the manager
    // to be busy.
    EXPECT_FALSE(manager().Semaphors().SendingToServer);
}

TEST_F(BettingManagerTest, TheCreditCheckIgnoresTheStakesAlreadyPlacedAndAShortageRaisesNotEnoughCredits) {
    credits(10);
    ASSERT_TRUE(manager().placeBet(bets({8}), *content));
    // The second list passes because its 5 is compared with the 10 current credits and not with
    // the 2 left after the first bet. CreditsAfterBet may therefore go below zero: 10 - 8 - 5 =
    // -3.
    ASSERT_TRUE(manager().placeBet(bets({5}), *content));
    EXPECT_DOUBLE_EQ(data().CreditsAfterBet, -3);

    int shortages = 0;
    manager().addBManagerEventListener(money::event::NotEnoughCreditsEvent::NOT_ENOUGH_CREDITS,
                                       [&](const auto&) { ++shortages; });
    const auto refused = bets({11});
    EXPECT_FALSE(manager().placeBet(refused, *content));
    EXPECT_EQ(shortages, 1);
    // Ids and the default base type are assigned before the credit check, so a list refused here
    // is already marked, unlike one refused at the ceiling. The table itself still holds only the
    // two earlier bets.
    EXPECT_TRUE(refused.front()->betId()) << "the new id stays on a list refused for credits";
    EXPECT_EQ(refused.front()->betType(), BetType::BASE);
    EXPECT_EQ(data().Bets.size(), 2u);
    EXPECT_FALSE(manager().Semaphors().SendingToServer);
}

TEST_F(BettingManagerTest, BetLimitsAreInclusiveAndAListBeyondThemShowsTheBetLimitDialog) {
    data().BetLimits = std::make_shared<model::BetLimitModel>();
    data().BetLimits->MinBet(2);
    data().BetLimits->MaxBet(10);
    EXPECT_TRUE(manager().placeBet(bets({2}), *content));
    EXPECT_TRUE(manager().placeBet(bets({8}), *content)) << "exactly the maximum";
    EXPECT_TRUE(dialogs().empty());
    // The limit applies to the sum on the table: 2 + 8 = 10 is allowed, and another 2 would make
    // 12.
    EXPECT_FALSE(manager().placeBet(bets({2}), *content));
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs().back()->Title(), "betLimitsExceeded");
    EXPECT_EQ(dialogs().back()->Message(), "cannotPlaceTheBet");
    EXPECT_FALSE(dialogs().back()->callbackRef());
    EXPECT_FALSE(manager().placeBet(bets({1}), *content)) << "below the minimum";
    // The third argument skips the limit check. The same stake passes although it is below the
    // minimum and brings the sum to 11.
    EXPECT_TRUE(manager().placeBet(bets({1}), *content, true));
}

TEST_F(BettingManagerTest, AmountsAreKeptInWholeCents) {
    ASSERT_TRUE(manager().placeBet(bets({0.1}), *content));
    ASSERT_TRUE(manager().placeBet(bets({0.2}), *content));
    // The comparison is exact on purpose. In binary floating point 0.1 + 0.2 gives
    // 0.30000000000000004, so the test passes only if the sum is rounded to cents.
    EXPECT_EQ(data().BetAmount, 0.3);
    EXPECT_EQ(data().CreditsAfterBet, 999.7);
}

TEST_F(BettingManagerTest, UndoCancelsTheLastListInReverseOrderInOneCommand) {
    const auto placed = bets({2, 3});
    ASSERT_TRUE(manager().placeBet(placed, *content));
    const double creditsBefore = data().CreditsAfterBet;

    const auto undone = manager().undoLastBet();
    ASSERT_EQ(undone.size(), 2u);
    // The bet placed last is cancelled first, and both cancels travel in one wager, the second one
    // recorded after the placement itself.
    EXPECT_EQ(undone[0], placed[1]);
    EXPECT_EQ(undone[1], placed[0]);
    ASSERT_EQ(wagers().size(), 2u);
    ASSERT_EQ(wagers().back().size(), 2u);
    for (const auto& cancel : wagers().back()) {
        EXPECT_TRUE(cancel->canceled());
    }
    // The stakes 2 and 3 come back, taking the credits from 995 to 1000.
    EXPECT_DOUBLE_EQ(data().CreditsAfterBet, creditsBefore + 5);
    EXPECT_DOUBLE_EQ(data().BetAmount, 0);
    EXPECT_TRUE(data().BettingHistoryStack.empty());
    EXPECT_TRUE(manager().undoLastBet().empty()) << "nothing left to undo";
    EXPECT_EQ(wagers().size(), 2u);
}

// A list of which one bet has left the table (the server refused it) is left whole: no bet of it
// is cancelled or deleted, the amounts stay and the list stays in the history.
TEST_F(BettingManagerTest, AnUndoOfAListWithAMissingBetChangesNothing) {
    const auto placed = bets({2, 3});
    ASSERT_TRUE(manager().placeBet(placed, *content));
    // Erasing straight from the map leaves the amount at 5 and the history entry whole. Any
    // difference found below would therefore come from the undo.
    data().Bets.erase(*placed[0]->betId());
    const double amount = data().BetAmount;
    client::testing::LogCapture log(MANAGER_LOGGER);

    EXPECT_TRUE(manager().undoLastBet().empty());
    EXPECT_TRUE(log.contains("SEVERE Cannot cancel the bet. It does not exist"));
    EXPECT_FALSE(placed[1]->canceled());
    EXPECT_TRUE(placed[1]->sentToServer());
    EXPECT_EQ(data().Bets.count(*placed[1]->betId()), 1u);
    // The undo must find every bet of the list before it touches one. Cancelling the 3 that is
    // still there would split the list and leave the amount and the history out of step.
    EXPECT_DOUBLE_EQ(data().BetAmount, amount);
    EXPECT_EQ(data().BettingHistoryStack.size(), 1u);
    EXPECT_EQ(wagers().size(), 1u);
}

TEST_F(BettingManagerTest, CallsFromInsideAnOperationWaitAndRunAHundredMillisecondsLater) {
    ASSERT_TRUE(manager().placeBet(bets({1}), *content));
    // The first bet is picked while it is the only one in the map. The map is ordered by id, so
    // after the second placement begin() need not be the first bet.
    const auto first = data().Bets.begin()->second;
    ASSERT_TRUE(manager().placeBet(bets({2}), *content));
    BetList undoneInside;
    // The shortage event is raised from inside placeBet, so both calls in this listener meet a
    // manager that is still busy. They are put off instead of changing the data under the running
    // operation.
    manager().addBManagerEventListener(money::event::NotEnoughCreditsEvent::NOT_ENOUGH_CREDITS,
                                       [&](const auto&) {
                                           undoneInside = manager().undoLastBet();
                                           manager().handleMakeBetCompleted(verdicts({{first, "OK"}}));
                                       });
    EXPECT_FALSE(manager().placeBet(bets({5000}), *content));
    // A postponed undo cannot return its bets; the caller gets an empty list at once, just as when
    // there is nothing to undo.
    EXPECT_TRUE(undoneInside.empty());
    EXPECT_FALSE(first->accepted());

    // Nothing happens at 99 ms. At 100 ms the verdict is handled, and the undo, still held back,
    // gets its turn at 200 ms.
    advance(99);
    EXPECT_FALSE(first->handled());
    advance(1);
    EXPECT_TRUE(first->accepted());
    // The undo waited for the verdict and then for its own next try.
    EXPECT_EQ(data().BettingHistoryStack.size(), 2u);
    advance(100);
    ASSERT_EQ(data().BettingHistoryStack.size(), 1u) << "exactly one entry was undone";
    EXPECT_EQ(data().BettingHistoryStack.front().front(), first);
    // A further second without change shows that the postponed undo does not repeat itself once it
    // has succeeded.
    advance(1000);
    EXPECT_EQ(data().BettingHistoryStack.size(), 1u);
}

TEST_F(BettingManagerTest, ClearAllCancelsSentBetsWithOneCancelAllBetUnlessTheGameWasVoided) {
    manager().clearAllBets();
    EXPECT_TRUE(wagers().empty()) << "nothing to clear with a bet sum of 0";

    for (const bool voided : {true, false}) {
        factory->game->wagerBets.clear();
        const auto placed = bets({2, 3});
        ASSERT_TRUE(manager().placeBet(placed, *content));
        manager().clearAllBets(voided);
        EXPECT_DOUBLE_EQ(data().BetAmount, 0);
        // All stakes return at once, so the amount after bets equals the current credits again,
        // without waiting for the server.
        EXPECT_DOUBLE_EQ(data().CreditsAfterBet, data().CurrentCredits);
        EXPECT_TRUE(placed[0]->canceled());
        // The cancel-all is itself a bet in the table, found by its type. It is recorded in both
        // cases, but it is sent as a second wager only when the game was not voided.
        const auto cancelAll = std::find_if(data().Bets.begin(), data().Bets.end(), [](const auto& held) {
            return held.second->betType() == BetType::CANCEL_ALL;
        });
        ASSERT_NE(cancelAll, data().Bets.end());
        if (voided) {
            EXPECT_EQ(wagers().size(), 1u) << "recorded, not sent";
        } else {
            ASSERT_EQ(wagers().size(), 2u);
            EXPECT_EQ(wagers().back(), BetList{cancelAll->second});
        }
        // The table is emptied between the two passes. Otherwise the search in the second pass
        // could find the cancel-all bet of the first.
        data().resetBetCounters();
    }
}

TEST_F(BettingManagerTest, VerdictsAcceptDeleteOrRefundAndRefusalsAreReported) {
    // The stakes add up to 9, so the amounts start at 9 on the table and 991 credits after the
    // bet.
    const auto placed = bets({2, 3, 4, 0});
    ASSERT_TRUE(manager().placeBet(placed, *content));
    const auto unknown = bet(9);
    unknown->betId("not-here");
    // An id that is not on the table is passed over, and the verdicts after it are still handled.
    // The refused stake of 0 stays in the table and raises no event.
    manager().handleMakeBetCompleted(
        verdicts({{unknown, "OK"}, {placed[0], "OK"}, {placed[3], "NOT_ON_TIME"}}));
    EXPECT_TRUE(placed[0]->accepted());
    EXPECT_TRUE(rejections.empty()) << "a refusal of stakes summing to 0 is not reported";
    EXPECT_EQ(data().Bets.count(*placed[3]->betId()), 1u);

    manager().handleMakeBetCompleted(verdicts({{placed[1], "NOT_ON_TIME"}}));
    EXPECT_EQ(data().Bets.count(*placed[1]->betId()), 0u);
    // Refusing the 3 takes the table from 9 to 6 and adds 3 to both credit amounts, from 991 to
    // 994 and from 1000 to 1003.
    EXPECT_DOUBLE_EQ(data().BetAmount, 6);
    EXPECT_DOUBLE_EQ(data().CreditsAfterBet, 994);
    EXPECT_DOUBLE_EQ(data().CurrentCredits, 1003);
    ASSERT_EQ(rejections.size(), 1u);
    EXPECT_EQ(rejections.back()->UnacceptedBets(), BetList{placed[1]});
    EXPECT_EQ(rejections.back()->Reason(), "NOT_ON_TIME");

    // Only the flag is set, so the table amount stays at 6. The refused cancel then adds the stake
    // of 4 again, which explains the 10 below.
    placed[2]->canceled(true);
    manager().handleMakeBetCompleted(verdicts({{placed[2], "ERROR"}}));
    EXPECT_FALSE(placed[2]->canceled()) << "a refused cancel gives the bet back";
    EXPECT_DOUBLE_EQ(data().BetAmount, 10);
    EXPECT_EQ(rejections.back()->UnacceptedCancelBets(), BetList{placed[2]});

    placed[2]->canceled(true);
    // The flag decides what a verdict means: OK accepts an ordinary bet, but it removes one that
    // was waiting for its cancel.
    manager().handleMakeBetCompleted(verdicts({{placed[2], "OK"}}));
    EXPECT_EQ(data().Bets.count(*placed[2]->betId()), 0u) << "its cancel went through";
}

TEST_F(BettingManagerTest, RepeatPlacesThePreviousBaseBetsRebetTypeTimesEach) {
    EXPECT_FALSE(manager().repeatLastBet(*content)) << "no previous bets";
    BetList previous = bets({2, 3});
    for (const char* type :
         {BetType::SPLIT, BetType::DOUBLE_DOWN, BetType::INSURANCE, BetType::BASE_BACKBET}) {
        // These four types carry a stake of 7 each and must not be repeated. Any that slipped
        // through would show in the count and in the total.
        previous.push_back(bet(7, "9", std::string(type)));
    }
    ASSERT_TRUE(manager().placeBet(previous, *content));
    // The reset turns the current bets into the previous ones, which is where the repeat takes its
    // list from.
    data().resetBetCounters();
    factory->game->wagerBets.clear();

    // Two rounds of the base bets 2 and 3 give four bets with a total of 10, all sent in one
    // wager.
    ASSERT_TRUE(manager().repeatLastBet(*content, 2));
    ASSERT_EQ(wagers().size(), 1u);
    ASSERT_EQ(wagers().front().size(), 4u);
    double total = 0;
    for (const auto& repeated : wagers().front()) {
        EXPECT_EQ(repeated->betType(), BetType::BASE);
        total += repeated->stake();
    }
    EXPECT_DOUBLE_EQ(total, 10);
}

TEST_F(BettingManagerTest, TimedSendingGathersBetsUntilTheTickAndStopBettingSendsWhatWaits) {
    manager().startAsyncBetting();
    // While timed sending runs, true means the bet was taken into the books, not that it was sent.
    // Both lists wait and then leave together in one wager at the tick.
    ASSERT_TRUE(manager().placeBet(bets({1}), *content));
    ASSERT_TRUE(manager().placeBet(bets({2}), *content));
    EXPECT_TRUE(wagers().empty());
    advance(AsyncBettingModel::ASYNC_BETTING_INTERVAL);
    ASSERT_EQ(wagers().size(), 1u);
    EXPECT_EQ(wagers().front().size(), 2u);

    // With this flag set the tick passes without sending, so the bet of 3 waits until stopBetting,
    // which sends it and ends the timer.
    manager().BettingAsyncData().IgnoreServerUntilStopBetting = true;
    ASSERT_TRUE(manager().placeBet(bets({3}), *content));
    advance(AsyncBettingModel::ASYNC_BETTING_INTERVAL);
    EXPECT_EQ(wagers().size(), 1u);
    manager().stopBetting();
    EXPECT_EQ(wagers().size(), 2u);
    EXPECT_FALSE(manager().BettingAsyncData().AsyncBettingInProgress());
}

// Bets left waiting when timed sending stopped are not dropped by the next send of another list.
TEST_F(BettingManagerTest, ASendTakesOnlyTheBetsSentOutOfTheUnsentList) {
    manager().startAsyncBetting();
    const auto waiting = bets({1});
    ASSERT_TRUE(manager().placeBet(waiting, *content));
    // Stopping the timer alone sends nothing, unlike stopBetting. The first bet stays in the
    // unsent list, while the next list goes out at once because timed sending is off.
    manager().stopAsyncBetting();
    const auto later = bets({2});
    ASSERT_TRUE(manager().placeBet(later, *content));
    ASSERT_EQ(wagers().size(), 1u);
    EXPECT_EQ(wagers().front(), later);
    EXPECT_EQ(data().UnsentBets, waiting);
    manager().sendUnsentBets(nullptr);
    ASSERT_EQ(wagers().size(), 2u);
    EXPECT_EQ(wagers().back(), waiting);
}

TEST(BettingModelTest, PreviousBetsOnAPositionAndRejectedBetsInTheHistoryAreForgotten) {
    BettingModel data;
    // Position "3.1" counts as position 3 when the previous bets there are forgotten, so the
    // amount drops from 7 to 5 and only the bet on 4 is left.
    const auto onThree = BettingFixture::bet(2, "3.1");
    const auto onFour = BettingFixture::bet(5, "4");
    onThree->betId("a");
    onFour->betId("b");
    data.Bets = {{"a", onThree}, {"b", onFour}};
    data.BetAmount = 7;
    data.BettingHistoryStack = {{onThree}, {onFour, onThree}};
    data.resetBetCounters();
    data.resetPreviousBetCounterOnPosition(3);
    EXPECT_EQ(data.PreviousBets().size(), 1u);
    EXPECT_DOUBLE_EQ(data.PreviousBetAmount(), 5);

    data.BettingHistoryStack = {{onThree}, {onFour, onThree}};
    // Both entries hold the rejected bet, but it is taken out of the oldest one only. That entry
    // becomes empty and goes, while the newer one keeps both bets.
    data.removeRejectedBetsFromHistory(BettingModel::BetList{onThree});
    ASSERT_EQ(data.BettingHistoryStack.size(), 1u) << "the emptied oldest entry is dropped";
    EXPECT_EQ(data.BettingHistoryStack.front(), (BettingModel::BetList{onFour, onThree}));
    // Without a list of rejected bets the history stays as it is.
    data.removeRejectedBetsFromHistory(std::nullopt);
    EXPECT_EQ(data.BettingHistoryStack.size(), 1u);
}

} // namespace
} // namespace client::interfaces::content::betting
