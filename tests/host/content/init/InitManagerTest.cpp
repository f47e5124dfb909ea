/*
 * Checks the game session, the second connection of a start, from the launch answer to the loaded
 * game. Each test first brings the init session up through the fixture, then answers or breaks the
 * game connection and looks at the ids sent, the messages shown and whether a game exists. Known
 * refusals end in message boxes whose buttons lead out of the app, while other faults end on the
 * connection-error form. Two parameterized suites hold those tables.
 */
#include "host/content/init/InitManager.h"

#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/settings/VariableHolder.h"
#include "gui/forms/winForm/WinForm.h"
#include "host/content/init/HostStartSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace content::init {
namespace {

using client::settings::VariableHolder;

// Opens a few protected fixture steps to the fault cases, which are lambdas outside the class and
// can reach public members only.
class InitManagerTest : public testing::HostStartFixture {
public:
    // What a fault case does to the game session.
    void launchAt(const std::string& settings) { launch(settings); }
    void answerGame(const std::string& contentStatus) { answerGameInit(contentStatus, "OK"); }
    // Launches first, because the game transport does not exist before that.
    void loseGameConnection(const std::string& type) {
        launch();
        gameTransport().fire(type);
    }

protected:
    // Demands a form that exists, sits on the host and holds the error title. A form that was made
    // but never attached does not count.
    bool connectionErrorShown() const {
        auto form = driver()->fatalErrorForm();
        return form && form->parent() == host && fieldHolding(*form, MainInit::CONNECTION_ERROR_TITLE);
    }
};

TEST_F(InitManagerTest, TheGameConnectionGoesToTheLaunchedServerWithTheGamesIds) {
    reset();
    openInitSession();
    launch("127.0.0.1:9123");
    // The init connection is given up once the game connection takes over.
    EXPECT_TRUE(initTransport().closed);
    ASSERT_EQ(services->transports.size(), 2u);
    EXPECT_EQ(gameTransport().data->server(), "127.0.0.1");
    EXPECT_EQ(gameTransport().data->port(), 9123);
    EXPECT_EQ(gameGeneral().keyExchanges, 1);
    ASSERT_EQ(gameGeneral().inits.size(), 1u);
    const auto& init = gameGeneral().inits[0];
    EXPECT_EQ(init.contentSessionId, std::nullopt);
    EXPECT_EQ(init.loginSessionId, std::nullopt) << "an empty login id goes as none";
    EXPECT_EQ(init.contentId, 9);
    EXPECT_EQ(init.configuredContentId, 9);
    EXPECT_EQ(init.contentGroupId, -1);
    EXPECT_EQ(init.egmId, -1);
    EXPECT_FALSE(init.restore);
    answerGameInit();
    // Checked after the Init answer, when the session is established and a retry has something to
    // return to.
    EXPECT_TRUE(gameTransport().retryEnabled);
    EXPECT_EQ(gameTransport().initialized, 1);
    EXPECT_NE(game(), nullptr);
}

TEST_F(InitManagerTest, AnExpiredLoginOnTheGameSessionForgetsTheLoginAndTheGameStillLoads) {
    client::settings::SharedObjectManager::SetData("DorazoDuvere", "LoginSessionId", "old");
    reset();
    openInitSession();
    launch();
    // Set after the launch, so it is the game session's answer that has to clear it and not an
    // earlier step of the start.
    VariableHolder::getInstance().username("someone");
    answerGameInit("OK", "EXPIRED");
    EXPECT_EQ(VariableHolder::getInstance().loginId(), std::nullopt);
    EXPECT_EQ(VariableHolder::getInstance().username(), std::nullopt);
    EXPECT_EQ(client::settings::SharedObjectManager::GetData("DorazoDuvere", "LoginSessionId"), std::nullopt);
    // Unlike on the init session, where an expired login stops the start, the player goes on
    // without a login.
    EXPECT_NE(game(), nullptr);
}

TEST_F(InitManagerTest, AlreadyLoggedInShowsTheLoginMessageReplacedAtOnceByTheRefusal) {
    reset();
    openInitSession();
    launch();
    // The content status refuses the start even though the login status is OK.
    answerGameInit("ALREADY_LOGGEDIN", "OK");
    EXPECT_TRUE(shows(initGui(), "t:userAlreadyLogged"));
    EXPECT_EQ(initGui()->getLastMessageLevel(), 5);
    EXPECT_EQ(game(), nullptr);
}

// What one content status must do. A null then means that the first button press already ends the
// app.
struct Refusal {
    const char* status;
    const char* text;
    // False where the host leaves the game connection open behind the message.
    bool closesGameTransport;
    // The text of the message that the OK button brings, none when it ends the app at once.
    const char* then;
};

void PrintTo(const Refusal& c, std::ostream* out) {
    *out << c.status;
}

class InitManagerRefusalTest : public InitManagerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(InitManagerRefusalTest, ShowsItsMessageLoadsNothingAndEndsTheAppThroughItsButtons) {
    const auto& refusal = GetParam();
    reset();
    openInitSession();
    launch();
    // The login status is the same in each case, so the content status alone decides the outcome.
    answerGameInit(refusal.status, "NONE");
    EXPECT_EQ(game(), nullptr);
    EXPECT_TRUE(shows(initGui(), refusal.text)) << refusal.status;
    EXPECT_EQ(gameTransport().closed, refusal.closesGameTransport) << refusal.status;
    pressButton(initGui());
    if (refusal.then) {
        // When a second message is due, the first press must not end the app yet.
        EXPECT_EQ(exits, 0);
        EXPECT_TRUE(shows(initGui(), refusal.then)) << refusal.status;
        pressButton(initGui());
    }
    EXPECT_EQ(exits, 1) << refusal.status;
}

// MAX_USERS_LIMIT keeps the transport open and takes two presses, by way of noLongerAtTable.
// EGM_CONTENT_BUSY closes it and ends at the first press; its text has no "t:" because it does not
// come from the translations.
INSTANTIATE_TEST_SUITE_P(
    ContentStatuses, InitManagerRefusalTest,
    ::testing::Values(Refusal{"MAX_USERS_LIMIT", "t:maximumNumberOfPlayers", false, "t:noLongerAtTable"},
                      Refusal{"RESERVED_FOR_LOGGED_IN", "t:contentReserved", false, nullptr},
                      Refusal{"EGM_CONTENT_BUSY", "Please restart the app", true, nullptr},
                      Refusal{"CONTENT_NOT_ACTIVATED", "t:contentNotActivated", true,
                              "t:disconnectedFromGame"},
                      Refusal{"ONLY_FOR_REAL", "t:contentOnlyForReal", true, "t:disconnectedFromGame"},
                      Refusal{"MAX_GAMES_REACHED", "t:maxGamesError", true, "t:disconnectedFromGame"}),
    [](const auto& info) { return std::string(info.param.status); });

// The fault is a function of the fixture because the fixture object exists only once GoogleTest
// runs the case.
struct StartFault {
    const char* name;
    std::function<void(InitManagerTest&)> fault;
};

void PrintTo(const StartFault& c, std::ostream* out) {
    *out << c.name;
}

class InitManagerFaultTest : public InitManagerTest, public ::testing::WithParamInterface<StartFault> {};

// Each fault of the game session before the game is shown ends on the connection-error form.
TEST_P(InitManagerFaultTest, EndsTheStartOnTheConnectionErrorForm) {
    // The init session is sound at this point, so what follows is caused by the fault, which does
    // its own launch.
    reset();
    openInitSession();
    GetParam().fault(*this);
    EXPECT_EQ(game(), nullptr);
    EXPECT_TRUE(connectionErrorShown()) << GetParam().name;
}

// The first two cases fail on the launch answer itself: a host that is not allowed and an address
// without a port. "ERROR" stands for a status outside the refusal table above. The last three
// break a connection that was already made, before its Init is answered.
INSTANTIATE_TEST_SUITE_P(
    GameSession, InitManagerFaultTest,
    ::testing::Values(
        StartFault{"LaunchNamingAnotherHost", [](auto& test) { test.launchAt("elsewhere.example:9001"); }},
        StartFault{"LaunchWithoutPort", [](auto& test) { test.launchAt("127.0.0.1"); }},
        StartFault{"UnlistedContentStatus",
                   [](auto& test) {
                       test.launchAt("127.0.0.1:9001");
                       test.answerGame("ERROR");
                   }},
        StartFault{"TransportError", [](auto& test) { test.loseGameConnection("transportError"); }},
        StartFault{"Disconnection", [](auto& test) { test.loseGameConnection("onDisconnection"); }},
        StartFault{"ServerDown", [](auto& test) { test.loseGameConnection("serverDown"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitManagerTest, AHostTheOperatorAllowsMayCarryTheGameConnection) {
    // Must be set before reset(). The launched host is second in the list, after a comma and a
    // space, so the entries have to be split and the space ignored. The same address without this
    // parameter is one of the faults above.
    parameters->set("allowedGameHosts", "games.example, elsewhere.example");
    reset();
    openInitSession();
    launch("elsewhere.example:9001");
    // A second transport shows that the connection was really attempted, not just that no error
    // appeared.
    ASSERT_EQ(services->transports.size(), 2u);
    EXPECT_EQ(gameTransport().data->server(), "elsewhere.example");
    EXPECT_FALSE(connectionErrorShown());
}

} // namespace
} // namespace content::init
