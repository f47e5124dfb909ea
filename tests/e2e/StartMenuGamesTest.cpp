// Every game as a player reaches it, against the devserver executable: fun play from the Login
// screen, the game's tile on the fun list, a few seeded rounds with the balance the server keeps,
// and the way back to the fun list.

#include "e2e/DevServerFixture.h"
#include "e2e/GamePlayFixture.h"
#include "e2e/StartMenuAppSupport.h"
#include "foundation/client/LogCapture.h"
#include "foundation/params/MobileParameter.h"
#include "host/content/init/GameRootClasses.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

namespace e2e {
namespace {

constexpr int ROUNDS = 5;

struct StartMenuGame {
    const char* name;
    // The value the start menu hands the host, which creates the game's root by it.
    const char* gameClass;
    const char* contentId;
    // Played turned by 90 degrees, the framework's dialogs with it.
    bool turned;
};

void PrintTo(const StartMenuGame& game, std::ostream* out) {
    *out << game.name << " (content " << game.contentId << (game.turned ? ", turned)" : ")");
}

// The host creates a root for the class value, as GameRootClasses::create does; asked without
// making one, so that no game is built before the app has set its art up.
bool inTheHostsTable(const std::string& gameClass) {
    const auto& entries = content::init::GameRootClasses::entries();
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return entry.name == gameClass; });
    return first != entries.end() && first->construct != nullptr;
}

class StartMenuGamesTest : public DevServerFixture, public ::testing::WithParamInterface<StartMenuGame> {
protected:
    ~StartMenuGamesTest() override { app.reset(); }

    // The random picks the games make on the client (decoys, time-outs, idle animations).
    platform::random::SeededRandom random{7};
    platform::random::CurrentRandom currentRandom{random};
    std::unique_ptr<StartMenuApp> app;
};

TEST_P(StartMenuGamesTest, FunPlayFromItsTilePlaysSeededRoundsAtTheServersBalanceAndGoesBackToTheFunList) {
    const auto& game = GetParam();
    ASSERT_TRUE(inTheHostsTable(game.gameClass)) << game.name << " is not in the host's table of games";
    ASSERT_TRUE(startServer({}));
    app =
        std::make_unique<StartMenuApp>(HostAddress{endpoints.host, endpoints.socketPort, endpoints.httpPort},
                                       StartMenuApp::Clock::AheadOfRealTime);
    ASSERT_TRUE(app->runUntil([this] { return app->host() && app->atLogin(); }))
        << "the update check did not end on the Login screen";
    ASSERT_TRUE(app->chooseFunPlay());

    ASSERT_TRUE(app->startGame(game.contentId)) << game.name << " was not shown";
    EXPECT_FALSE(params::MobileParameter::REALPLAY);
    EXPECT_EQ(params::MobileParameter::GAME_CLASS_Name, game.gameClass);
    EXPECT_EQ(params::MobileParameter::getRotationFactor(), game.turned ? 90 : 0);

    for (int round = 1; round <= ROUNDS; ++round) {
        ASSERT_TRUE(app->playRound()) << "round " << round << " did not come back to idle";
        const auto server = app->serverCredits();
        ASSERT_TRUE(server) << "round " << round << ": the server told no credits";
        EXPECT_EQ(cents(app->gameState().CurrentMoney()), cents(*server)) << "round " << round;
    }

    app->goToStartMenu();
    EXPECT_TRUE(app->runUntil([this] { return app->atFunList(); })) << "the fun list did not come back";
    EXPECT_EQ(app->exits, 0);
}

// Everything the server sends until the game shows, its game configuration included, has a
// record for each element: the reader reports no class missing.
TEST_P(StartMenuGamesTest, AGameStartReportsNoMissingRecordClass) {
    const auto& game = GetParam();
    ASSERT_TRUE(inTheHostsTable(game.gameClass)) << game.name << " is not in the host's table of games";
    const client::testing::LogCapture serialization("net.Lumora.online.client.serialization");
    ASSERT_TRUE(startServer({}));
    app =
        std::make_unique<StartMenuApp>(HostAddress{endpoints.host, endpoints.socketPort, endpoints.httpPort},
                                       StartMenuApp::Clock::AheadOfRealTime);
    ASSERT_TRUE(app->startFunGame(game.contentId)) << game.name << " was not shown";
    for (const std::string& line : serialization.lines()) {
        EXPECT_EQ(line.find("Could not find class"), std::string::npos) << game.name << ": " << line;
    }
}

// The start menu's game tiles.
INSTANTIATE_TEST_SUITE_P(Games, StartMenuGamesTest,
                         ::testing::Values(StartMenuGame{"Quintel", "Quintel", "9", false},
                                           StartMenuGame{"Astrevo", "AVO27", "17", false},
                                           StartMenuGame{"Velkara", "Velkara", "29", false},
                                           StartMenuGame{"Lorimont", "Lorimont", "30", false},
                                           StartMenuGame{"Pyrelle", "Pyrelle", "16", true},
                                           StartMenuGame{"Cindral", "Cindral", "10", true},
                                           StartMenuGame{"Vorrick", "Vorrick", "12", true},
                                           StartMenuGame{"Halvane", "Halvane", "6", true}),
                         [](const ::testing::TestParamInfo<StartMenuGame>& info) { return info.param.name; });

} // namespace
} // namespace e2e
