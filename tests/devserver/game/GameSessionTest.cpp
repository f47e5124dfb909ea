/*
 * Feeds GameSession the text of client messages and checks the answers, the log and the account
 * behind them. The fixture holds what the sessions of a test share: the accounts, the log text,
 * the message builder and the agreed key. A message goes in through answer, which calls send and
 * keeps the first reply. While the key is empty, send expects plain replies; once agreeKey has
 * filled it, encrypted ones, so the key agreement has to come before the messages that rely on it.
 */
#include "devserver/game/GameSession.h"
#include "devserver/ClientSideSupport.h"
#include "devserver/game/PasswordHash.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace devserver;
using namespace devserver::game;
using devserver::test::ClientCodec;
using devserver::test::ClientDiffieHellman;
using devserver::test::ClientMessages;
using devserver::test::ReceivedMessage;

namespace {

// Builds the store with its single account. The hash is made from the salt and iteration count set
// just before it, so these have to be assigned first; otherwise the password "secret" would not
// match at login.
AccountStore demoAccounts() {
    AccountStore store;
    Account demo;
    demo.userName = "demo";
    demo.nickname = "Demo";
    demo.salt = "00112233445566778899aabbccddeeff";
    demo.iterations = 1000;
    demo.passwordHash = PasswordHash::hash("secret", demo.salt, demo.iterations);
    // Cents: the session reports this balance as "50".
    demo.wallet.balance = 5000;
    store.add(demo);
    return store;
}

// One client talking to one session of a shared server state, encrypting once a key is agreed.
class SessionFixture : public testing::Test {
protected:
    // The default argument lets TEST_F build the fixture, which needs a constructor callable
    // without arguments.
    explicit SessionFixture(GameSettings settings = {}) : state(demoAccounts(), 42, std::move(settings)) {}

    std::vector<ReceivedMessage> send(GameSession& session, const std::string& text) {
        std::vector<ReceivedMessage> received;
        for (const auto& message : session.handleMessage(text)) {
            // The flag is only compared, and the text is parsed as it comes, so tests can read an
            // answer that is marked for encryption without decrypting it.
            EXPECT_EQ(message.encrypted, !key.empty());
            received.emplace_back(message.text);
        }
        return received;
    }

    // Replies after the first are dropped here, though send has checked their flags too. Use send
    // directly when a test cares about the whole list.
    ReceivedMessage answer(GameSession& session, const std::string& text) {
        auto received = send(session, text);
        EXPECT_FALSE(received.empty());
        return received.front();
    }

    // Plays the client's half of the exchange: INIT brings P, G and the server's public value, KEY
    // returns the client's own. ASSERT macros need a function that returns void, so this helper
    // hands its result over in the key member.
    void agreeKey(GameSession& session) {
        auto offer = answer(session, messages.keyExchange("INIT"));
        ASSERT_EQ(offer.attribute("Status"), "KEY");
        ClientDiffieHellman client(offer.attribute("P"), offer.attribute("G"));
        auto end = answer(session, messages.keyExchange("KEY", client.publicKeyHex()));
        ASSERT_EQ(end.attribute("Status"), "END");
        // Set only after the END answer has passed through send, because that answer still has to
        // arrive plain.
        key = client.keyFor(offer.attribute("PublicKey"));
        ASSERT_TRUE(session.secretKey());
        EXPECT_EQ(*session.secretKey(), key);
    }

    // Opens a login session directly in the store, without a password, and returns its id. Each
    // call opens another one.
    std::string login() {
        Account* demo = state.accounts().find("demo");
        return state.accounts().openLoginSession(*demo);
    }

    std::ostringstream logText;
    // Built on logText, which therefore has to be declared first: members are initialised in the
    // order of their declaration.
    CommandLog log{logText, true};
    ServerState state;
    ClientMessages messages;
    test::Bytes key;
};

TEST_F(SessionFixture, OpensASessionWithKeyAgreementAndEncryptedInit) {
    GameSession session(state, log, "test");
    agreeKey(session);
    auto initData = answer(session, messages.init("null", true));
    EXPECT_EQ(initData.name(), "InitData");
    // The answer carries the id of the command it belongs to.
    EXPECT_EQ(initData.attribute("CommandId"), std::to_string(messages.lastCommandId()));
    EXPECT_EQ(initData.attribute("CommandType"), "Response");
    EXPECT_EQ(initData.attribute("ContentSessionStatus"), "OK");
    EXPECT_EQ(initData.attribute("LoginSessionStatus"), "OK");
    EXPECT_FALSE(initData.attribute("ContentSessionId").empty());
}

TEST_F(SessionFixture, TellsLoginStatusesApart) {
    struct Case {
        std::string loginSessionId;
        bool playForFun;
        const char* loginStatus;
        const char* contentStatus;
    };
    // One login serves the case that needs it. An id that was never opened counts as EXPIRED,
    // while "null" is NONE, or OK when playing for fun.
    const std::string valid = login();
    for (const auto& c : {Case{valid, false, "OK", "OK"}, Case{"null", true, "OK", "OK"},
                          Case{"null", false, "NONE", "RESERVED_FOR_LOGGED_IN"},
                          Case{"0123456789", false, "EXPIRED", "RESERVED_FOR_LOGGED_IN"}}) {
        GameSession session(state, log, "test");
        auto initData = answer(session, messages.init(c.loginSessionId, c.playForFun));
        EXPECT_EQ(initData.attribute("LoginSessionStatus"), c.loginStatus) << c.loginSessionId;
        EXPECT_EQ(initData.attribute("ContentSessionStatus"), c.contentStatus) << c.loginSessionId;
    }
}

TEST_F(SessionFixture, RefusesAKeyAgreementWithABadPublicValue) {
    GameSession session(state, log, "test");
    // The offer has to exist first, so that the refusal below is about the value: a public value
    // of 1 would make the shared secret 1 whatever the server's exponent.
    answer(session, messages.keyExchange("INIT"));
    EXPECT_EQ(answer(session, messages.keyExchange("KEY", "01")).attribute("Status"), "ERROR");
    EXPECT_FALSE(session.secretKey());
    // A KEY step without an INIT before it is refused as well, on a session of its own so that no
    // earlier offer counts.
    GameSession withoutOffer(state, log, "test");
    EXPECT_EQ(answer(withoutOffer, messages.keyExchange("KEY", "abcdef")).attribute("Status"), "ERROR");
}

TEST_F(SessionFixture, DropsMessagesThatAreNoEnvelope) {
    GameSession session(state, log, "test");
    for (const char* text : {"", "not xml", "<Other/>", "<Message><Broken></Message>"}) {
        // Calls handleMessage directly, since answer expects a reply and here silence is the right
        // result.
        EXPECT_TRUE(session.handleMessage(text).empty()) << text;
    }
    EXPECT_NE(logText.str().find("dropped a message"), std::string::npos);
}

TEST_F(SessionFixture, LaunchesTheContentOnThisServer) {
    // Set before the session is created; the port has to show up in the launch answer.
    state.settings().socketPort = 4711;
    GameSession session(state, log, "test");
    auto launch = answer(session, messages.launchContent(12));
    EXPECT_EQ(launch.name(), "ContentLaunchConfiguration");
    EXPECT_EQ(launch.attribute("CommunicationSettings"), "127.0.0.1:4711");
    EXPECT_EQ(launch.attribute("Failover"), "false");
    EXPECT_EQ(std::string(launch.command().child("ContentInfo").attribute("ContentId").value()), "12");
}

TEST_F(SessionFixture, SendsTheGameConfiguration) {
    GameSession session(state, log, "test");
    answer(session, messages.init("null", true));
    auto configuration = answer(session, messages.getGameConfiguration());
    EXPECT_EQ(configuration.name(), "SetGameConfiguration");
    auto limits = configuration.command().child("BetLimit");
    EXPECT_STREQ(limits.attribute("MinBet").value(), "0.01");
    EXPECT_STREQ(limits.attribute("MaxBet").value(), "100");
    EXPECT_EQ(std::distance(limits.child("ChipValues").children().begin(),
                            limits.child("ChipValues").children().end()),
              4);
    EXPECT_STREQ(configuration.command().child("Denomination").text().get(), "1000");
    EXPECT_FALSE(configuration.command().child("ContentRestoreData"));
}

TEST_F(SessionFixture, MovesMoneyWithCashInAndCashOut) {
    GameSession session(state, log, "test");
    // A real login, not play for fun, so that the amounts move the wallet of the demo account.
    answer(session, messages.init(login(), false));
    EXPECT_EQ(answer(session, messages.getCurrentCredits()).attribute("Amount"), "50");
    auto in = answer(session, messages.cashIn("12.5"));
    EXPECT_EQ(in.attribute("Status"), "OK");
    EXPECT_EQ(in.attribute("NewAmount"), "62.5");
    // The refused requests in between must leave the balance alone: 5000 + 1250 - 250 = 6000
    // cents, which the last answer gives as "60".
    EXPECT_EQ(answer(session, messages.cashOut("100")).attribute("Status"), "NOT_ENOUGH_FUNDS");
    EXPECT_EQ(answer(session, messages.cashOut("-1")).attribute("Status"), "ERROR");
    EXPECT_EQ(answer(session, messages.cashIn("NaN")).attribute("Status"), "ERROR");
    EXPECT_EQ(answer(session, messages.cashOut("2.5")).attribute("NewAmount"), "60");
    EXPECT_EQ(state.accounts().find("demo")->wallet.balance, 6000);
}

TEST_F(SessionFixture, TheVerboseLogMasksTheIdsThatLetASessionGoOn) {
    const std::string login = this->login();
    GameSession session(state, log, "test");
    const auto opened = answer(session, messages.init(login, false));
    const std::string contentSession = opened.attribute("ContentSessionId");
    GameSession again(state, log, "again");
    // Sends both ids back to the server, so the log gets the chance to show them in a request as
    // well as in an answer.
    answer(again, messages.init(login, false, contentSession));
    // An empty id would be found in any text, and the searches below would then say nothing about
    // masking.
    ASSERT_FALSE(contentSession.empty());
    // Proves that the field was logged at all; without it a log that left the field out would pass
    // too.
    EXPECT_NE(logText.str().find("ContentSessionId=***"), std::string::npos) << logText.str();
    EXPECT_EQ(logText.str().find(contentSession), std::string::npos) << logText.str();
    EXPECT_EQ(logText.str().find(login), std::string::npos) << logText.str();
}

TEST_F(SessionFixture, LogsInOverTheUserServiceWithoutLoggingThePassword) {
    GameSession session(state, log, "test");
    EXPECT_EQ(answer(session, messages.loginUser("demo", "wrong")).attribute("LoginStatusCode"),
              "AUTHENTICATION_FAILED");
    auto ok = answer(session, messages.loginUser("demo", "secret"));
    EXPECT_EQ(ok.attribute("LoginStatusCode"), "OK");
    // The returned id has to lead to the very account in the store, as the pointers are compared.
    EXPECT_EQ(state.accounts().accountOfSession(ok.attribute("Id")), state.accounts().find("demo"));
    EXPECT_EQ(logText.str().find("secret"), std::string::npos);
    EXPECT_EQ(logText.str().find(ok.attribute("Id")), std::string::npos);
}

} // namespace
