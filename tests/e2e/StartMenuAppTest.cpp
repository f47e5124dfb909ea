// The app as a player meets it, against the devserver executable: the start menu after the
// update check, the demo account's login and lobby, a real-play game started from the lobby
// and played, the way back to the lobby, and fun play from the Login screen.

#include "e2e/DevServerFixture.h"
#include "e2e/StartMenuAppSupport.h"
#include "foundation/params/MobileParameter.h"
#include "host/content/init/MainInit.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/StageSnapshot.h"
#include "shell/mobile/view/StartMenuMediator.h"
#include "shell/util/Common.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneGameStateLogic.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

using mobile::view::StartMenuMediator;
using params::MobileParameter;

constexpr const char* QUINTEL = "9";

class StartMenuAppTest : public DevServerFixture {
protected:
    ~StartMenuAppTest() override { app.reset(); }

    void startApp() {
        ASSERT_TRUE(startServer({}));
        app = std::make_unique<StartMenuApp>(
            HostAddress{endpoints.host, endpoints.socketPort, endpoints.httpPort});
        ASSERT_TRUE(app->runUntil([this] { return app->host() && app->atLogin(); }))
            << "the update check did not end on the Login screen";
    }
    void expectScreen(const std::string& name) {
        const auto picture = platform::display::StageSnapshot::capture(app->stage());
        EXPECT_TRUE(platform::display::testing::matchesGolden(*picture, name, 12)) << name;
    }

    std::unique_ptr<StartMenuApp> app;
};

TEST_F(StartMenuAppTest, TheDemoAccountPlaysQuintelForRealGoesBackToTheLobbyAndThenPlaysForFun) {
    startApp();
    expectScreen("startmenu_login");
    ASSERT_TRUE(app->logIn("demo", "demo1234"));
    EXPECT_EQ(app->screenText("usernameTxt"), "Demo Player");
    EXPECT_EQ(app->screenText("userCreditTxt"), "Credit: 1,000.00");
    expectScreen("startmenu_lobby");

    ASSERT_TRUE(app->startGame(QUINTEL)) << "real-play Quintel was not shown";
    EXPECT_TRUE(MobileParameter::REALPLAY);
    EXPECT_FALSE(MobileParameter::EGMID.empty());
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(app->playRound()) << "round " << round << " did not end";
    }
    const double credit = app->gameState().CurrentMoney();

    // Autoplay stops when the app goes to the background and stays stopped on return; the sound
    // goes off and comes back.
    ASSERT_TRUE(util::Common::isSoundOn());
    app->invoke(common::actions::BrivaneActionCreator::AUTO_START,
                std::make_shared<platform::Number>(common::logic::BrivaneGameStateLogic::ENDLESS));
    ASSERT_TRUE(app->gameState().autoplayState().active);
    app->application().deactivate();
    EXPECT_FALSE(app->gameState().autoplayState().active);
    EXPECT_FALSE(util::Common::isSoundOn());
    app->application().activate();
    EXPECT_TRUE(util::Common::isSoundOn());
    ASSERT_TRUE(app->finishRound()) << "the autoplay round did not end";
    EXPECT_FALSE(app->gameState().autoplayState().active);
    const double afterAutoplay = app->gameState().CurrentMoney();

    app->goToStartMenu();
    ASSERT_TRUE(app->atLobby());
    EXPECT_EQ(app->screenText("userCreditTxt"),
              "Credit: " + StartMenuMediator::numberFormat(afterAutoplay, 2, true, false))
        << "after three rounds at " << credit;

    app->press("logoutBut");
    ASSERT_TRUE(app->atLogin());
    ASSERT_TRUE(app->chooseFunPlay());
    expectScreen("startmenu_fun_list");
    ASSERT_TRUE(app->startGame(QUINTEL)) << "fun-play Quintel was not shown";
    EXPECT_FALSE(MobileParameter::REALPLAY);
    EXPECT_EQ(app->exits, 0);
}

} // namespace
} // namespace e2e
