// The gamble's three answers (its wager's, its end's and its refusal's) in every state of the
// round they can arrive in: each is taken only in the state that waits for it; a repeated, late,
// early or stray one is logged and ignored, the round ends with its win accounted once and the
// next spin starts.

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "session/client/interfaces/game/model/SecondaryGameEndedResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryGameRejectedResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/logic/SlotRoundSupport.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneRoundSupport.h"
#include "slotgame/common/models/GambleKey.h"
#include "slotgame/common/models/GambleResultModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace common::logic {
namespace {

using games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonGameStateModel;
using games::slot::common::testing::SlotRound;
using testing::BrivaneRound;
using A = common::actions::BrivaneActionCreator;
namespace game = ::client::interfaces::game::model;

// The state name that the ending answers carry when nothing more of the round is open.
const std::string IDLE = "GameCycleStates.GameIdleActive";
// The 99.5 credits left after the wager plus the 11 that the gamble step wins.
constexpr double FINAL = 110.5;
// Differs from both 99.5 and FINAL, so money taken over from an ignored answer would show in the
// comparisons.
constexpr double STRAY_CREDITS = 300;

enum class Answer { WAGER, END, REFUSAL };

const char* nameOf(Answer answer) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when one is added.
    switch (answer) {
    case Answer::WAGER:
        return "wager answer";
    case Answer::END:
        return "end answer";
    case Answer::REFUSAL:
        return "refusal answer";
    }
    return "";
}

// The answer as the betting or outcome logic hands it to the state logic.
std::pair<std::string, platform::ObjectPtr> answerOf(Answer answer, const std::string& gameId,
                                                     double credits) {
    // The credits go into the end's and the refusal's answers. The wager's answer carries its win
    // of 11 instead and leaves the argument unused.
    switch (answer) {
    case Answer::WAGER: {
        auto model = std::make_shared<game::SecondaryWagerResponseModel>();
        model->gameId(gameId);
        model->secondaryGameId("S1");
        model->winAmount(11);
        model->AddNamedParameter("SlotGameOutcome",
                                 std::make_shared<platform::Text>(testing::gambleOutcome("WIN", "HEARTS")));
        return {CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION, model};
    }
    case Answer::END: {
        auto model = std::make_shared<game::SecondaryGameEndedResponseModel>();
        model->gameId(gameId);
        model->secondaryGameId("S1");
        model->gameState(IDLE);
        model->finalCredits(credits);
        return {A::SECONDARY_GAME_ENDED_RESPONSE, model};
    }
    case Answer::REFUSAL: {
        auto model = std::make_shared<game::SecondaryGameRejectedResponseModel>();
        model->gameId(gameId);
        model->gameState(IDLE);
        model->finalCredits(credits);
        return {A::SECONDARY_GAME_REJECTED_RESPONSE, model};
    }
    }
    // Reached only by a value outside the enumeration, which gives an empty action id and a null
    // model.
    return {};
}

// A won round up to the gamble offer, which the stub holds (or autoplay declines at once).
void offerGamble(BrivaneRound& game, bool autoplay) {
    game.ready();
    // Set before the spin, so that it is in force when the offer comes. The stub view would
    // otherwise collect at once, and the offer could not be tested as a state of its own.
    game.view().holdGamble = true;
    // Also set ahead of the spin: with autoplay on, the refusal is already sent when this function
    // returns.
    game.state().autoplay(autoplay);
    game.spin();
    game.answerWager(testing::outcome("1", "2|3|4", testing::paylineWins({{"0", "w1", 1}})), 99.5);
    game.answerGameEnd("Finished=\"true\" GameState=\"GameCycleStates.SecondaryGameChoice\" "
                       "SecondaryGame=\"true\" FinalCredits=\"99.5\"",
                       game.gambleOffer());
}

// Where in the round an answer arrives: how the round gets there, the answer it waits for there
// (if any), and how it goes on to its end when that answer was not given.
struct Point {
    const char* name;
    bool autoplay;
    // Runs after offerGamble(), so it starts from the offer, or under autoplay from the refusal
    // already sent.
    std::function<void(BrivaneRound&)> reach;
    // Without a value no answer is in turn at this point, because an empty optional compares
    // unequal to any Answer.
    std::optional<Answer> awaited;
    // Has to lead to the win being accounted at FINAL, which the test checks in the same way for
    // each point.
    std::function<void(BrivaneRound&)> finish;
};

void playRed(BrivaneRound& g) {
    g.view().playRed();
}
// Leaves the round waiting for the gamble's end: the colour is answered with a win of 11, but the
// end's answer is still to come.
void showResult(BrivaneRound& g) {
    playRed(g);
    g.answerGambleWager(11);
}
void endGamble(BrivaneRound& g) {
    g.answerGambleEnd(IDLE, FINAL);
}
void collect(BrivaneRound& g) {
    g.view().collect();
}
void answerCollect(BrivaneRound& g) {
    g.answerCollect(FINAL);
}
// Keeps the round between an ending answer and idle, so that a second answer can be delivered in
// that gap. It has to be called before the answer that starts the accounting.
void holdAccounting(BrivaneRound& g) {
    g.view().holdAccounting = true;
}
void finishAccounting(BrivaneRound& g) {
    // The hold is lifted before the held accounting is finished, so that it no longer applies to
    // what follows.
    g.view().holdAccounting = false;
    g.view().finishAccounting();
}
// Fills the reach or finish of a point where the round is already where it should be.
void nothing(BrivaneRound&) {}

const std::vector<Point>& points() {
    // The points follow the three ways through a gamble: a colour played to its end, a collect by
    // the player, and a refusal by autoplay. The points that hold the accounting have no awaited
    // answer, since the one they waited for has just been taken.
    static const std::vector<Point> all = {
        {"the offer shown", false, nothing, std::nullopt,
         [](BrivaneRound& g) {
             // No request is out while the offer is shown, so the way on is the player's collect
             // followed by its answer.
             collect(g);
             answerCollect(g);
         }},
        {"a colour picked", false, playRed, Answer::WAGER,
         [](BrivaneRound& g) {
             // Two answers are still due here: the wager's, and then that of the end which the
             // shown result asks for.
             g.answerGambleWager(11);
             endGamble(g);
         }},
        {"the result shown", false, showResult, Answer::END, endGamble},
        {"the gamble's end being accounted", false,
         [](BrivaneRound& g) {
             showResult(g);
             // Between the two answers on purpose: the hold must not come after the end's answer,
             // which starts the accounting.
             holdAccounting(g);
             endGamble(g);
         },
         std::nullopt, finishAccounting},
        {"collected", false, collect, Answer::REFUSAL, answerCollect},
        {"the refusal being accounted", false,
         [](BrivaneRound& g) {
             collect(g);
             holdAccounting(g);
             answerCollect(g);
         },
         std::nullopt, finishAccounting},
        {"declined by autoplay", true, nothing, Answer::REFUSAL, answerCollect},
        {"the autoplay refusal being accounted", true,
         [](BrivaneRound& g) {
             // No collect() here, unlike the point above: autoplay has already declined the offer
             // inside offerGamble().
             holdAccounting(g);
             answerCollect(g);
         },
         std::nullopt, finishAccounting},
        {"idle after the gamble", false,
         [](BrivaneRound& g) {
             showResult(g);
             endGamble(g);
         },
         std::nullopt, nothing},
        {"the next wager sent", false,
         [](BrivaneRound& g) {
             showResult(g);
             endGamble(g);
             // The finished round's win must stay accounted once even though the next wager is
             // already out.
             g.spin();
         },
         std::nullopt, nothing},
    };
    return all;
}

// Ten points, three answers and two game ids make 60 rounds. Four of them deliver an answer in
// turn: the wager's after a colour, the end's after the result, and the refusal's after a collect
// by the player or by autoplay. The other 56 must leave the round as it was.
TEST(BrivaneGameStateLogicTest, EachGambleAnswerIsTakenOnlyInTheStateThatWaitsForIt) {
    for (const Point& point : points()) {
        for (const Answer answer : {Answer::WAGER, Answer::END, Answer::REFUSAL}) {
            // G1 is the game of the round. G9 belongs to no round here, so an answer for it is out
            // of turn even where its kind is awaited.
            for (const std::string gameId : {"G1", "G9"}) {
                // At "a colour picked" the wager's answer for G1 is in turn, while the same answer
                // for G9, or an end's answer for G1, is not.
                const bool inTurn = point.awaited == answer && gameId == "G1";
                const std::string name = std::string(nameOf(answer)) + " for " + gameId + " at " + point.name;
                BrivaneRound game;
                offerGamble(game, point.autoplay);
                point.reach(game);
                // Starts after the point is reached, so that the warnings counted below come from
                // the one answer raised next.
                const ::client::testing::LogCapture log(
                    "net.lumora.online.brivane.common.logic.BrivaneGameStateLogic");
                // State, current money and reported money are noted before the answer, because an
                // ignored answer must change none of them.
                const auto state = game.state().GameState();
                const double money = game.state().CurrentMoney();
                const double reported = game.state().reportedMoney();
                const auto from = game.mark();
                // An answer in turn brings the money the round should end with. One out of turn
                // brings 300, which must not turn up anywhere.
                const auto [actionId, model] = answerOf(answer, gameId, inTurn ? FINAL : STRAY_CREDITS);
                game.raise(actionId, model);
                const auto raised = game.raisedSince(from);

                if (inTurn) {
                    EXPECT_TRUE(log.atLevel("WARNING").empty()) << name;
                    // The wager's answer is the one answer in turn that does not end the gamble:
                    // its result is shown and the end is still to be answered. The end's and the
                    // refusal's answers need no further step.
                    if (answer == Answer::WAGER) {
                        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::SECONDARY_GAME_STARTED)
                            << name;
                        EXPECT_EQ(game.count(A::SHOW_GAMBLE_RESULT_ACTION), 1u) << name;
                        endGamble(game);
                    }
                } else {
                    // The list holds the test's own raise and nothing else, so the ignored answer
                    // led to no further action.
                    EXPECT_EQ(raised, std::vector<std::string>{actionId}) << name;
                    EXPECT_EQ(game.state().GameState(), state) << name;
                    EXPECT_DOUBLE_EQ(game.state().CurrentMoney(), money) << name;
                    EXPECT_DOUBLE_EQ(game.state().reportedMoney(), reported) << name;
                    // Exactly one warning: none would hide the stray answer, and two would mean it
                    // was handled twice.
                    EXPECT_EQ(log.atLevel("WARNING").size(), 1u) << name;
                    // The round goes on by its ordinary way after the stray answer, which shows
                    // that the answer did not use up the wait for the real one.
                    point.finish(game);
                }

                // The round's win is accounted once, with the gamble's final money.
                const auto accounted = game.slot.models<platform::Number>(A::ACCOUNT_WIN_ACTION);
                // Counted over the whole round, so a win accounted both by the stray answer and by
                // the real one fails here. It also guards the index below.
                ASSERT_EQ(accounted.size(), 1u) << name;
                EXPECT_DOUBLE_EQ(accounted[0]->value(), FINAL) << name;
                EXPECT_DOUBLE_EQ(game.state().CurrentMoney(), FINAL) << name;
                // Compared with the view's own count instead of a fixed number, because points
                // that collect show no result while those that play a colour do.
                EXPECT_EQ(game.count(A::SHOW_GAMBLE_RESULT_ACTION),
                          static_cast<std::size_t>(game.view().gambles))
                    << name;

                // The next spin starts: by itself under autoplay, from the spin button otherwise.
                if (game.state().GameState() == CommonGameStateModel::GAME_IDLE) {
                    // Not raised where the round has already left idle, as autoplay and the point
                    // that spins by itself do. A second start there would not test anything.
                    game.raise(A::START);
                }
                EXPECT_EQ(game.state().GameState(), CommonGameStateModel::PRIMARY_GAME_ESCROW) << name;
                EXPECT_NE(game.lastSent().find("<PrimaryWager"), std::string::npos) << name;
            }
        }
    }
}

// An answer that refuses the gamble's request, or names a state the gamble did not ask for, never
// leaves the round waiting: the round goes on from what the answer says, and the player is told
// where nothing more comes of it.
TEST(BrivaneGameStateLogicTest, NoRefusingAnswerLeavesTheGambleWaitingForGood) {
    const struct {
        const char* name;
        // Sends the request that the answer replies to: a wager for a colour, or a refusal for a
        // collect.
        std::function<void(BrivaneRound&)> choose;
        // The # holds the place of the command id, which is not known until the request has been
        // sent.
        std::string answer;
        // The offer is shown again, and collected.
        bool offeredAgain;
        // The round's next request; none: nothing follows.
        const char* next;
        std::function<void(BrivaneRound&)> finish;
        // The failures told to the player, in order. Empty means that the player must be told
        // nothing.
        std::vector<std::string> told;
        // FINAL where a later answer still brings the credit, and 99.5 where the refusing answer
        // is the last one and its own credit has to stand.
        double paid;
    } cases[] = {
        {"a colour the server refuses: the offer stands and is collected",
         playRed,
         "<SecondaryWagerResponse CommandId=\"#\" CommandType=\"Response\" GameId=\"G1\" "
         "SecondaryGame=\"false\" "
         "FinalCredits=\"99.5\"/>",
         true,
         "<SecondaryGameRejected",
         answerCollect,
         {"ERROR"},
         FINAL},
        {"a colour refused by an answer that names no game: the offer stands",
         playRed,
         "<SecondaryWagerResponse CommandId=\"#\" CommandType=\"Response\" SecondaryGame=\"false\" "
         "FinalCredits=\"99.5\"/>",
         true,
         "<SecondaryGameRejected",
         answerCollect,
         {"ERROR"},
         FINAL},
        {"a collect answered with a played step open: the step is ended",
         collect,
         "<SecondaryGameRejectedResponse CommandId=\"#\" CommandType=\"Response\" GameId=\"G1\" "
         "GameState=\"GameCycleStates.SecondaryGameActive\" FinalCredits=\"99.5\"/>",
         false,
         "<SecondaryGameEnded",
         endGamble,
         {},
         FINAL},
        {"a collect answered with a played step open, naming no game: the step is ended",
         collect,
         "<SecondaryGameRejectedResponse CommandId=\"#\" CommandType=\"Response\" "
         "GameState=\"GameCycleStates.SecondaryGameActive\" FinalCredits=\"99.5\"/>",
         false,
         "<SecondaryGameEnded",
         endGamble,
         {},
         FINAL},
        {"a collect answered in a state that nothing follows: ended at its credit",
         collect,
         "<SecondaryGameRejectedResponse CommandId=\"#\" CommandType=\"Response\" GameId=\"G1\" "
         "GameState=\"GameCycleStates.PrimaryGameActive\" FinalCredits=\"99.5\"/>",
         false,
         nullptr,
         nothing,
         {"ERROR"},
         99.5},
    };
    for (const auto& c : cases) {
        BrivaneRound game;
        offerGamble(game, false);
        // Noted before the choice, so that an offer shown again counts as exactly one more.
        const auto gambles = game.count(A::START_GAMBLE_ACTION);
        c.choose(game);
        std::string answer = c.answer;
        // Has to come after choose(), which sends the command whose id is needed. An answer text
        // without a # would make replace() throw, since find() then returns npos.
        answer.replace(answer.find('#'), 1, game.round.lastCommandId());
        game.round.receive(answer);
        if (c.offeredAgain) {
            EXPECT_EQ(game.count(A::START_GAMBLE_ACTION), gambles + 1)
                << c.name << ": the offer is not shown again";
            // The collect comes before the check of the next request, because in these cases the
            // refusal it sends is that request.
            collect(game);
        }
        if (c.next) {
            EXPECT_NE(game.lastSent().find(c.next), std::string::npos) << c.name << ": " << game.lastSent();
        }
        c.finish(game);
        // The whole list is compared, so a message told twice fails as well as one that is
        // missing.
        EXPECT_EQ(game.state().betFailed, c.told) << c.name;
        const auto accounted = game.slot.models<platform::Number>(A::ACCOUNT_WIN_ACTION);
        ASSERT_EQ(accounted.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(accounted[0]->value(), c.paid) << c.name;
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE) << c.name;
        game.raise(A::START);
        EXPECT_NE(game.lastSent().find("<PrimaryWager"), std::string::npos) << c.name;
    }
}

// A colour's answer is the played step when it carries the step's result, whatever ids and flags
// it has or lacks: its card is shown and the gamble's end asked for. Only an answer without a
// result refuses the colour: the player is told, and the offer the server still holds stands.
TEST(BrivaneGameStateLogicTest, AColoursAnswerIsThePlayedStepWhenItCarriesTheStepsResult) {
    // The step's result as a child element of the answer. Whether it is there decides each case
    // below; the attributes vary freely around it.
    const std::string result =
        SlotRound::parameter("SlotGameOutcome", testing::gambleOutcome("WIN", "DIAMONDS"));
    const struct {
        const char* name;
        std::string attributes;
        std::string children;
        // True exactly in the cases that carry the result. The last case has both ids and the flag
        // set to true and still counts as refused, for want of a result.
        bool played;
    } cases[] = {
        {"only WinAmount and the result", "WinAmount=\"11\"", result, true},
        {"with SecondaryGameId", "SecondaryGameId=\"S1\" WinAmount=\"11\"", result, true},
        {"with SecondaryGame=\"true\"", "SecondaryGame=\"true\" WinAmount=\"11\"", result, true},
        {"the local server's refusal", "SecondaryGame=\"false\" FinalCredits=\"99.5\" Currency=\"EUR\"", "",
         false},
        {"no result and no ids", "WinAmount=\"11\"", "", false},
        {"ids and flag but no result", "GameId=\"G1\" SecondaryGameId=\"S1\" SecondaryGame=\"true\"", "",
         false},
    };
    for (const auto& c : cases) {
        BrivaneRound game;
        game.bareGambleAnswers = true;
        offerGamble(game, false);
        // The base for both outcomes: a played step leaves the count as it is, and a refused
        // colour raises it by one.
        const auto offers = game.count(A::START_GAMBLE_ACTION);
        playRed(game);
        // With no children the element is simply empty, which is how an answer without a result
        // looks.
        game.round.receive("<SecondaryWagerResponse CommandId=\"" + game.round.lastCommandId() +
                           "\" CommandType=\"Response\" " + c.attributes + ">" + c.children +
                           "</SecondaryWagerResponse>");
        const auto shown = game.slot.models<::client::interfaces::game::model::SecondaryWagerResponseModel>(
            A::SHOW_GAMBLE_RESULT_ACTION);
        if (c.played) {
            ASSERT_EQ(shown.size(), 1u) << c.name;
            // Built from the model that was raised for showing, so the check covers what reaches
            // the view and not just that something did. Red is the colour chosen above.
            const models::GambleResultModel card(*shown[0], models::GambleKey::RED);
            EXPECT_EQ(card.gambleResult(), models::GambleResult::WIN) << c.name;
            EXPECT_EQ(card.gambleDiceOutcome(), models::GambleDiceOutcome::DIAMOND) << c.name;
            EXPECT_EQ(game.state().betFailed, std::vector<std::string>{}) << c.name;
            EXPECT_EQ(game.count(A::START_GAMBLE_ACTION), offers) << c.name;
            // The request for the end goes out without further input once the result has been
            // shown.
            EXPECT_NE(game.lastSent().find("<SecondaryGameEnded"), std::string::npos) << c.name;
            endGamble(game);
        } else {
            // A refused colour must not reach the result display, as there is no card to show.
            EXPECT_TRUE(shown.empty()) << c.name;
            EXPECT_EQ(game.state().betFailed, std::vector<std::string>{"ERROR"}) << c.name;
            EXPECT_EQ(game.count(A::START_GAMBLE_ACTION), offers + 1) << c.name << ": the offer stands";
            // Collecting the repeated offer shows that it is live again and not merely displayed.
            collect(game);
            EXPECT_NE(game.lastSent().find("<SecondaryGameRejected"), std::string::npos) << c.name;
            answerCollect(game);
        }
        const auto accounted = game.slot.models<platform::Number>(A::ACCOUNT_WIN_ACTION);
        // Both branches end at FINAL, since the end's answer and the collect's answer bring the
        // same credit.
        ASSERT_EQ(accounted.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(accounted[0]->value(), FINAL) << c.name;
        EXPECT_EQ(game.state().GameState(), CommonGameStateModel::GAME_IDLE) << c.name;
    }
}

} // namespace
} // namespace common::logic
