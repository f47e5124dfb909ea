#include "devserver/ClientSideSupport.h"
#include "devserver/game/GameSession.h"
#include "devserver/game/PasswordHash.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace devserver;
using namespace devserver::game;
using devserver::test::ClientMessages;
using devserver::test::ReceivedMessage;

namespace {

// Rounds played through sessions of one server state with one real account of 50 EUR.
class GameRoundTest : public testing::Test {
protected:
    GameRoundTest() : state(accounts(), 7, GameSettings{}) {}

    static AccountStore accounts() {
        AccountStore store;
        Account demo;
        demo.userName = "demo";
        demo.salt = "00";
        demo.iterations = 1;
        demo.passwordHash = PasswordHash::hash("x", "00", 1);
        demo.wallet.balance = 5000;
        store.add(demo);
        return store;
    }

    std::unique_ptr<GameSession> loggedInSession() {
        return sessionOf(state.accounts().openLoginSession(*state.accounts().find("demo")));
    }

    // A connection of that login session, as a client opens one again after losing the last.
    std::unique_ptr<GameSession> sessionOf(const std::string& loginSessionId) {
        auto session = std::make_unique<GameSession>(state, log, "test");
        send(*session, messages.init(loginSessionId, false));
        return session;
    }

    static std::vector<std::string> texts(GameSession& session, const std::string& text) {
        std::vector<std::string> out;
        for (const auto& message : session.handleMessage(text)) {
            out.push_back(message.text);
        }
        return out;
    }

    // The command as the client's retry queue sends it again.
    static std::string resent(std::string text) {
        const std::string first = "CommandRetry=\"0\"";
        text.replace(text.find(first), first.size(), "CommandRetry=\"1\"");
        return text;
    }

    std::vector<ReceivedMessage> send(GameSession& session, const std::string& text) {
        std::vector<ReceivedMessage> received;
        for (const auto& message : session.handleMessage(text)) {
            received.emplace_back(message.text);
        }
        return received;
    }

    ReceivedMessage answer(GameSession& session, const std::string& text) {
        return send(session, text).at(0);
    }

    Money::Cents balance() { return state.accounts().find("demo")->wallet.balance; }

    // Plays rounds of 1 EUR until one wins, collecting nothing; returns its game id and win.
    std::pair<std::string, std::string> playUntilAWin(GameSession& session) {
        for (int i = 0; i < 50; ++i) {
            auto wager = answer(session, messages.primaryWager("1"));
            const std::string gameId = wager.attribute("GameId");
            if (wager.attribute("TotalWin") != "0") {
                return {gameId, wager.attribute("TotalWin")};
            }
            answer(session, messages.primaryGameEnded(gameId));
        }
        ADD_FAILURE() << "no win in 50 rounds";
        return {};
    }

    std::ostringstream logText;
    CommandLog log{logText, false};
    ServerState state;
    ClientMessages messages;
};

TEST_F(GameRoundTest, TakesTheStakeAtTheWagerAndPaysTheWinAtIdle) {
    auto session = loggedInSession();
    bool sawLoss = false;
    bool sawWin = false;
    for (int i = 0; i < 40; ++i) {
        const Money::Cents before = balance();
        auto wager = answer(*session, messages.primaryWager("1"));
        EXPECT_EQ(std::string(wager.command().child("BetInfo").attribute("Status").value()), "OK");
        EXPECT_EQ(wager.attribute("CreditsAfterBet"), Money::format(before - 100));
        EXPECT_EQ(wager.attribute("GameState"), "GameCycleStates.PrimaryGameActive");
        const auto win = *Money::parse(wager.attribute("TotalWin"));
        auto ended = send(*session, messages.primaryGameEnded(wager.attribute("GameId")));
        EXPECT_EQ(ended.at(0).attribute("Finished"), "true");
        if (win == 0) {
            sawLoss = true;
            EXPECT_EQ(ended.at(0).attribute("GameState"), "GameCycleStates.GameIdleActive");
            EXPECT_EQ(ended.at(0).attribute("FinalCredits"), Money::format(before - 100));
            EXPECT_EQ(ended.at(1).name(), "GameIdle");
        } else {
            sawWin = true;
            EXPECT_EQ(ended.at(0).attribute("SecondaryGame"), "true");
            EXPECT_EQ(ended.at(0).attribute("GameState"), "GameCycleStates.SecondaryGameChoice");
            auto offer = ended.at(0).command().child("SecondaryGameInfo");
            EXPECT_STREQ(offer.attribute("Type").value(), "RedBlackGamble");
            EXPECT_EQ(offer.attribute("MaxBetAmount").value(), Money::format(win));
            auto collected = send(*session, messages.secondaryGameRejected(wager.attribute("GameId")));
            EXPECT_EQ(collected.at(0).attribute("FinalCredits"), Money::format(before - 100 + win));
            EXPECT_EQ(collected.at(1).name(), "GameIdle");
        }
        EXPECT_EQ(state.openRound("demo"), nullptr);
    }
    EXPECT_TRUE(sawLoss);
    EXPECT_TRUE(sawWin);
}

// Bare, the step of a round of no slot game keeps its drawn colour, the one result it has.
TEST_F(GameRoundTest, GamblesTheWinOnRedOrBlack) {
    for (const bool bare : {false, true}) {
        state.settings().bareGamble = bare;
        auto session = loggedInSession();
        const auto [gameId, winText] = playUntilAWin(*session);
        const Money::Cents win = *Money::parse(winText);
        auto offer = answer(*session, messages.primaryGameEnded(gameId));
        const std::string secondaryGameId =
            offer.command().child("SecondaryGameInfo").attribute("SecondaryGameId").value();
        const Money::Cents before = balance();

        auto result = answer(*session, messages.secondaryWager(gameId, secondaryGameId, "RED", winText));
        const std::string drawn = result.command().child("Parameter").attribute("Value").value();
        ASSERT_TRUE(drawn == "RED" || drawn == "BLACK") << "bare " << bare << ": " << drawn;
        const bool won = drawn == "RED";
        EXPECT_EQ(result.attribute("WinAmount"), Money::format(won ? 2 * win : 0));
        auto ended = answer(*session, messages.secondaryGameEnded(gameId, secondaryGameId));
        if (won) {
            EXPECT_EQ(ended.attribute("GameState"), "GameCycleStates.SecondaryGameChoice");
            answer(*session, messages.secondaryGameRejected(gameId));
            EXPECT_EQ(balance(), before + 2 * win);
        } else {
            EXPECT_EQ(ended.attribute("GameState"), "GameCycleStates.GameIdleActive");
            EXPECT_EQ(balance(), before);
        }
        EXPECT_EQ(state.openRound("demo"), nullptr);
    }
}

TEST_F(GameRoundTest, RefusesWagersItCannotAccept) {
    auto session = loggedInSession();
    struct Case {
        const char* amount;
        const char* verdict;
    };
    for (const Case c : {Case{"60", "INSUFFICIENT_FUNDS"}, Case{"0", "ERROR"}, Case{"-1", "ERROR"},
                         Case{"abc", "ERROR"}, Case{"200", "ERROR"}, Case{"inf", "ERROR"}}) {
        auto wager = answer(*session, messages.primaryWager(c.amount));
        EXPECT_STREQ(wager.command().child("BetInfo").attribute("Status").value(), c.verdict) << c.amount;
        EXPECT_EQ(wager.attribute("GameId"), "");
    }
    EXPECT_EQ(balance(), 5000);
    answer(*session, messages.primaryWager("1"));
    EXPECT_STREQ(
        answer(*session, messages.primaryWager("1")).command().child("BetInfo").attribute("Status").value(),
        "ERROR");
}

TEST_F(GameRoundTest, OutOfOrderRoundCommandsChangeNothing) {
    auto session = loggedInSession();
    auto ended = answer(*session, messages.primaryGameEnded("nothing"));
    EXPECT_EQ(ended.attribute("GameState"), "GameCycleStates.GameIdleActive");
    answer(*session, messages.secondaryWager("nothing", "x", "RED", "1"));
    answer(*session, messages.secondaryGameEnded("nothing", "x"));
    answer(*session, messages.secondaryGameRejected("nothing"));
    EXPECT_EQ(balance(), 5000);
}

TEST_F(GameRoundTest, LetsANewSessionRestoreAndFinishAnUnfinishedRound) {
    std::string gameId;
    std::string firstContentSession;
    {
        auto first = loggedInSession();
        gameId = answer(*first, messages.primaryWager("1")).attribute("GameId");
    }
    ASSERT_NE(state.openRound("demo"), nullptr);
    const std::string login = state.accounts().openLoginSession(*state.accounts().find("demo"));
    GameSession second(state, log, "second");
    auto listed = answer(second, messages.init(login, false));
    auto restoreData = listed.command().child("RestoreData");
    ASSERT_TRUE(restoreData);
    const std::string contentSession = restoreData.attribute("ContentSessionId").value();
    EXPECT_STREQ(restoreData.attribute("ContentId").value(), "7");

    auto restored = answer(second, messages.init(login, false, contentSession, true));
    EXPECT_EQ(restored.attribute("ContentSessionId"), contentSession);
    EXPECT_FALSE(restored.command().child("RestoreData"));

    auto configuration = answer(second, messages.getGameConfiguration());
    auto stored = configuration.command().child("ContentRestoreData");
    ASSERT_TRUE(stored);
    EXPECT_STREQ(stored.attribute("Restore").value(), "true");
    auto exchange = stored.child("Request");
    ReceivedMessage request(exchange.attribute("Request").value());
    ReceivedMessage response(exchange.attribute("Response").value());
    EXPECT_EQ(request.name(), "PrimaryWager");
    EXPECT_EQ(response.name(), "PrimaryWagerResponse");
    EXPECT_EQ(response.attribute("GameId"), gameId);

    auto ended = answer(second, messages.primaryGameEnded(gameId));
    if (ended.attribute("SecondaryGame") == "true") {
        answer(second, messages.secondaryGameRejected(gameId));
    }
    EXPECT_EQ(state.openRound("demo"), nullptr);
}

// The first answer was lost with the link; the client sends the command again on a new
// connection of the same login. Running it again would take the stake twice, or refuse the wager
// because its own round is open, and the refusal would reach the game as the wager's answer.
TEST_F(GameRoundTest, AResentMoneyCommandGetsItsFirstAnswerAgainAndDoesNotRunTwice) {
    const std::string login = state.accounts().openLoginSession(*state.accounts().find("demo"));
    auto first = sessionOf(login);
    const std::string wager = messages.primaryWager("1");
    const auto wagered = texts(*first, wager);
    const std::string gameId = ReceivedMessage(wagered.at(0)).attribute("GameId");
    ASSERT_FALSE(gameId.empty());
    const std::string ended = messages.primaryGameEnded(gameId);
    const auto endedAnswers = texts(*first, ended);
    const std::string cashIn = messages.cashIn("2");
    const auto cashedIn = texts(*first, cashIn);
    const Money::Cents settled = balance();

    struct Case {
        const char* name;
        const std::string& command;
        const std::vector<std::string>& firstAnswers;
    };
    auto second = sessionOf(login);
    for (const Case& c : {Case{"PrimaryWager", wager, wagered}, Case{"PrimaryGameEnded", ended, endedAnswers},
                          Case{"CashIn", cashIn, cashedIn}}) {
        EXPECT_EQ(texts(*second, resent(c.command)), c.firstAnswers) << c.name;
        EXPECT_EQ(balance(), settled) << c.name;
    }
    EXPECT_EQ(state.openRound("demo"), nullptr);
}

TEST_F(GameRoundTest, AResendRunsWhenNoAnswerToItIsKnown) {
    auto session = loggedInSession();
    const std::string lost = messages.cashIn("2");
    const auto overtaking = texts(*session, resent(lost));
    EXPECT_EQ(ReceivedMessage(overtaking.at(0)).attribute("NewAmount"), "52");
    // Over HTTP the first send can arrive after its resend.
    EXPECT_EQ(texts(*session, lost), overtaking);
    // The same CommandId for another command is not a resend of the first.
    std::string other = messages.cashIn("3");
    const std::string id = "CommandId=\"" + std::to_string(messages.lastCommandId()) + "\"";
    other.replace(other.find(id), id.size(),
                  "CommandId=\"" + std::to_string(messages.lastCommandId() - 1) + "\"");
    EXPECT_EQ(answer(*session, resent(other)).attribute("NewAmount"), "55");
    // Another login of the account has its own resends.
    auto elsewhere = loggedInSession();
    EXPECT_EQ(answer(*elsewhere, resent(lost)).attribute("NewAmount"), "57");
    EXPECT_EQ(balance(), 5700);
}

TEST_F(GameRoundTest, AContentSessionThatEndsWithItsConnectionIsContinuedOnlyByTheRestore) {
    state.settings().contentSessionPerConnection = true;
    const std::string login = state.accounts().openLoginSession(*state.accounts().find("demo"));
    GameSession first(state, log, "first");
    const std::string opened = answer(first, messages.init(login, false)).attribute("ContentSessionId");
    EXPECT_EQ(answer(first, messages.init(login, false, opened)).attribute("ContentSessionId"), opened);
    answer(first, messages.primaryWager("1"));

    GameSession second(state, log, "second");
    auto elsewhere = answer(second, messages.init(login, false, opened));
    EXPECT_NE(elsewhere.attribute("ContentSessionId"), opened);
    EXPECT_EQ(std::string(elsewhere.command().child("RestoreData").attribute("ContentSessionId").value()),
              opened);
    EXPECT_EQ(answer(second, messages.init(login, false, opened, true)).attribute("ContentSessionId"),
              opened);
}

TEST_F(GameRoundTest, AnswersTheChosenCommandWithItsErrorForm) {
    struct Case {
        const char* command;
        std::string message;
        const char* answer;
        const char* attribute;
        const char* value;
    };
    for (const Case& c :
         {Case{"Init", messages.init("null", true), "InitData", "ContentSessionStatus", "ERROR"},
          Case{"CashIn", messages.cashIn("5"), "CashInResponse", "Status", "ERROR"},
          Case{"LoginUser", messages.loginUser("demo", "x"), "LoginData", "LoginStatusCode",
               "LOGIN_EXCEPTION"},
          Case{"GetCurrentCredits", messages.getCurrentCredits(), "ShowMessage", "Key", "GENERAL_EXCEPTION"},
          Case{"SecondaryWager", messages.secondaryWager("G1", "G1-G0", "RED", "0.10"),
               "SecondaryWagerResponse", "SecondaryGame", "false"}}) {
        state.settings().errorCommand = c.command;
        GameSession session(state, log, "test");
        auto received = answer(session, c.message);
        EXPECT_EQ(received.name(), c.answer) << c.command;
        EXPECT_EQ(received.attribute(c.attribute), c.value) << c.command;
    }
}

TEST_F(GameRoundTest, PushesAShowMessageAfterNCommands) {
    state.settings().showMessageAfter = 2;
    GameSession session(state, log, "test");
    EXPECT_EQ(send(session, messages.getCurrentCredits()).size(), 1u);
    auto second = send(session, messages.getCurrentCredits());
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1].name(), "ShowMessage");
    EXPECT_EQ(second[1].attribute("CommandType"), "Request");
    EXPECT_EQ(send(session, messages.getCurrentCredits()).size(), 1u);
}

} // namespace
