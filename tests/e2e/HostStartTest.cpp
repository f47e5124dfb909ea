// Game starts of the app's host against the devserver executable: the start-up files come from
// its content over HTTP, the init session and the game session run on its ports, and the game
// is created, configured and shown.

#include "client/interfaces/game/IGameServices.h"
#include "client/settings/VariableHolder.h"
#include "content/init/MainInit.h"
#include "e2e/DevServerFixture.h"
#include "e2e/HostAppSupport.h"
#include "e2e/HostDriverSupport.h"
#include "forms/winForm/WinForm.h"
#include "platform/net/IoWaitSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace e2e {
namespace {

using platform::net::test::runUntil;

// Quintel's content under a stand-in game; with Quintel built this becomes {"Quintel", "9"}.
const GameUnderTest GAME{ConfiguringGame::NAME, "9"};

class HostStartTest : public DevServerFixture {
protected:
    ~HostStartTest() override { app.reset(); }

    void startApp(std::vector<std::string> switches, bool realPlay = false) {
        switches.push_back("--verbose");
        ASSERT_TRUE(startServer(switches)) << "the devserver printed no ports";
        std::optional<std::string> session;
        if (realPlay) {
            session = lobbyLogin(context(), address(), "demo", "demo1234");
            ASSERT_TRUE(session) << "the lobby login was refused";
        }
        app = std::make_unique<HostApp>(address(), GAME, session);
        app->start();
    }
    bool reachesTheShownGame() {
        return runUntil(context(), [this] { return app->shown() || app->failed(); }) && app->shown();
    }
    // The server's log of received commands up to and including the first line with the text.
    std::string serverLogUntil(const std::string& text) { return server->readUntil(false, text); }

    HostAddress address() const { return {endpoints.host, endpoints.socketPort, endpoints.httpPort}; }

    std::unique_ptr<HostApp> app;
};

// The lines of the commands the server received, in order.
std::vector<std::string> received(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find(" <- ") != std::string::npos || line.find("connected") != std::string::npos ||
            line.find("closed") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

bool has(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

TEST_F(HostStartTest, FunPlayOverTheSocketOpensBothSessionsAndShowsTheGame) {
    startApp({});
    ASSERT_TRUE(reachesTheShownGame());
    const auto lines = received(serverLogUntil("#2 <- GeneralServices.Init "));
    std::vector<std::string> commands;
    for (const auto& line : lines) {
        commands.push_back(line.substr(line.find("socket#")));
    }
    ASSERT_GE(commands.size(), 9u);
    EXPECT_TRUE(has(commands[0], "socket#1 connected"));
    EXPECT_TRUE(has(commands[1], "GeneralServices.KeyExchangeData Status=INIT"));
    const auto& init = commands[3];
    EXPECT_TRUE(has(init, "GeneralServices.Init ") &&
                has(init, "ContentId=1 ConfiguredContentId=1 ContentGroupId=-1") &&
                has(init, "PlayForFun=true") && !has(init, "EgmId") && !has(init, "TournamentId"))
        << init;
    EXPECT_TRUE(has(commands[4],
                    "LobbyServices.LaunchContent ContentId=9 ConfiguredContentId=9 ContentGroupId=-1 "
                    "OnlyForFake=false"))
        << commands[4];
    EXPECT_TRUE(has(commands[5], "socket#1 closed"));
    EXPECT_TRUE(has(commands[6], "socket#2 connected"));
    EXPECT_TRUE(has(commands[7], "socket#2 <- GeneralServices.KeyExchangeData Status=INIT"));
    const auto gameInit = *std::find_if(commands.begin(), commands.end(), [](const auto& line) {
        return has(line, "#2 <- GeneralServices.Init ");
    });
    EXPECT_TRUE(has(gameInit, "ContentId=9 ConfiguredContentId=9") && !has(gameInit, "GameRestore"))
        << gameInit;
    // The server hides the session ids; what the client sent shows them.
    const auto sent = app->sent();
    const auto sentInit =
        std::find_if(sent.rbegin(), sent.rend(), [](const auto& text) { return has(text, "<Init "); });
    ASSERT_NE(sentInit, sent.rend());
    EXPECT_TRUE(has(*sentInit, "LoginSessionId=\"null\"")) << *sentInit;
    EXPECT_TRUE(has(*sentInit, "ContentSessionId=\"null\"")) << *sentInit;
    EXPECT_EQ(app->driver()->fatalErrorForm()->parent(), nullptr);
}

TEST_F(HostStartTest, WithTheSocketRefusedTheStartFallsBackToHttpAndShowsTheGame) {
    startApp({"--refuse-socket"});
    ASSERT_TRUE(reachesTheShownGame());
    const auto log = serverLogUntil("http#2 <- GeneralServices.Init ");
    EXPECT_TRUE(has(log, "http#2 <- GeneralServices.Init ")) << log;
    EXPECT_EQ(client::settings::VariableHolder::getInstance().TransportType(), "HTTP");
}

TEST_F(HostStartTest, ASessionDroppedAfterAWagerEndsTheAppThroughTwoDialogsAndTheNextStartRestoresTheRound) {
    startApp({"--disconnect-after-command", "PrimaryWager"}, true);
    ASSERT_TRUE(reachesTheShownGame());
    client::settings::VariableHolder::getInstance().getServiceFactory()->getGameService()->primaryWagerAsync(
        wagerOf(1), nullptr);
    ASSERT_TRUE(runUntil(context(), [this] { return app->dialogLevel() == 6; })) << "no disconnect dialog";
    app->pressDialogButton();
    ASSERT_EQ(app->dialogLevel(), 7);
    app->pressDialogButton();
    EXPECT_EQ(app->exits, 1);

    app->start();
    ASSERT_TRUE(reachesTheShownGame());
    const auto log = serverLogUntil("GameRestore=true");
    EXPECT_TRUE(has(log, "GameRestore=true")) << log;
}

} // namespace
} // namespace e2e
