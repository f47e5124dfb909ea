// Game starts of the app's host against the devserver executable: the start-up files come from
// its content over HTTP, the init session and the game session run on its ports, and the game
// is created, configured and shown.

#include "e2e/DevServerFixture.h"
#include "e2e/HostAppSupport.h"
#include "e2e/HostDriverSupport.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/settings/VariableHolder.h"
#include "gui/forms/winForm/WinForm.h"
#include "host/content/init/MainInit.h"
#include "platform/display/GoldenImage.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"
#include "session/client/interfaces/game/IGameServices.h"
#include "session/client/interfaces/money/IMoneyServices.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

namespace e2e {
namespace {

using platform::net::test::runUntil;

const GameUnderTest GAME{"Quintel", "9"};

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
    // The shown game ready for the player's first round, its logics watched from their start.
    bool reachesIdle() {
        return runUntil(context(),
                        [this] {
                            app->watchGame();
                            return app->atIdle() || app->failed();
                        }) &&
               app->atIdle();
    }
    // One round from the start button to the idle panel, every win collected at its offer.
    bool playsARound() {
        const int accounted = app->roundsAccounted();
        app->invoke(common::actions::BrivaneActionCreator::START);
        // Free games won in the round play on by themselves: the round may take a while.
        // Generous for a sanitized build on a machine busy at twice its cores.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(180);
        while (!(app->roundsAccounted() > accounted && app->atIdle())) {
            if (std::chrono::steady_clock::now() > giveUp || app->failed()) {
                return false;
            }
            if (app->gambleOffered()) {
                app->invoke(common::actions::BrivaneActionCreator::GAMBLE_COLLECT);
            }
            if (context().stopped()) {
                context().restart();
            }
            context().run_one_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // The credits that the game's own connection reports.
    std::optional<double> serverCredits() {
        auto money = client::settings::VariableHolder::getInstance().getServiceFactory()->getMoneyService();
        std::optional<double> credits;
        platform::events::Subscriptions answer;
        using Completed = client::interfaces::money::event::GetCurrentCreditsCompletedEvent;
        answer.add(*money, Completed::GET_CURRENT_CREDITS_COMPLETED,
                   [&credits](const platform::events::EventPtr& event) {
                       auto completed = std::dynamic_pointer_cast<Completed>(event);
                       if (completed && completed->credits()) {
                           credits = completed->credits()->amount;
                       }
                   });
        money->getCurrentCreditsAsync(nullptr);
        runUntil(context(), [&credits] { return credits.has_value(); });
        return credits;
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

// The game the host made, scaled and showed is played as a player would play it, over either
// transport; the money it shows follows the server's after every round.
struct Transport {
    const char* name;
    std::vector<std::string> switches;
    // The HTTP fallback draws from the client's random source before the reels do, so only the
    // socket start shows the seeded first picture.
    bool comparesThePicture;
    // The server's outcomes: five short rounds, without free games that play on for minutes.
    const char* seed;
};

void PrintTo(const Transport& transport, std::ostream* out) {
    *out << transport.name;
}

class HostRoundsTest : public HostStartTest, public ::testing::WithParamInterface<Transport> {};

TEST_P(HostRoundsTest, TheShownGamePlaysFiveRoundsKeepingTheServersBalance) {
    // The reels' first stops are the client's own draw: seeded, the first picture repeats.
    platform::random::SeededRandom draws(7);
    platform::random::CurrentRandom installed(draws);
    auto switches = GetParam().switches;
    switches.insert(switches.end(), {"--seed", GetParam().seed});
    startApp(switches);
    ASSERT_TRUE(reachesTheShownGame());
    ASSERT_TRUE(reachesIdle()) << "the shown game did not come to take input";
    if (GetParam().comparesThePicture) {
        EXPECT_TRUE(platform::display::testing::matchesGolden(*app->screen(), "host_shown_quintel", 12));
    }
    for (int round = 1; round <= 5; ++round) {
        ASSERT_TRUE(playsARound()) << "round " << round << " did not come back to idle";
        const auto credits = serverCredits();
        ASSERT_TRUE(credits) << "round " << round << ": the server reported no credits";
        EXPECT_EQ(cents(app->accountedMoney()), cents(*credits)) << "round " << round;
    }
    EXPECT_FALSE(app->failed());
}

INSTANTIATE_TEST_SUITE_P(Transports, HostRoundsTest,
                         ::testing::Values(Transport{"Socket", {}, true, "7"},
                                           Transport{"Http", {"--refuse-socket"}, false, "6"}),
                         [](const auto& info) { return std::string(info.param.name); });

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
