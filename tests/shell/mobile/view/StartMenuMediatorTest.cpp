/*
 * Checks how the start menu builds, replaces and removes its screens and what it asks of the host.
 * A test names a screen through switchScreen or clicks a named part, then reads the result from
 * the menu's children, from the static fields of StartMenuMediator and MobileParameter, and from
 * the requests the fixture recorded. Those statics and the sound mixer outlive a single menu: the
 * fixture resets several of them before a test, while a loop over cases keeps one menu and must
 * set up its own start in each round. Time stands still until a test advances the scheduler.
 */
#include "shell/mobile/view/StartMenuSupport.h"

namespace mobile::view {

using params::MobileParameter;
using platform::display::TextField;
using support::StartMenuTest;
using symbol::StartMenuSymbols;

namespace {
using StartMenuMediatorTest = StartMenuTest;
} // namespace

TEST_F(StartMenuMediatorTest, LastScreenBeforeAnyScreenWasBuiltShowsNothing) {
    // The fixture has cleared lastScreenType, so there is no earlier screen to go back to. The
    // call has to leave the menu empty and STATE at the -1 set before the test.
    startMenu->switchScreen(std::string(StartMenuMediator::LAST_SCREEN));
    EXPECT_EQ(screensOnView(), 0);
    EXPECT_EQ(startMenu->numChildren(), 0);
    EXPECT_EQ(StartMenuMediator::STATE, -1);
}

TEST_F(StartMenuMediatorTest, EachTypeBuildsOneScreenWithItsStateAndRemembersOnlyTheThreeMainScreens) {
    struct Case {
        std::optional<std::string> type;
        int state;
        // Connecting, for example, must leave "Login" here, so that a later return leads to a main
        // screen and not to a splash.
        std::optional<std::string> lastScreenType; // after "Login" was built first
        // Zero for a missing or unknown type: the login built before is taken away and nothing
        // replaces it.
        int screens;
    };
    const std::vector<Case> cases = {
        {"Login", 1, "Login", 1},
        {"Logout", 1, "Logout", 1},
        {"Select Fun Game", -1, "Select Fun Game", 1},
        {"Connecting", 0, "Login", 1},
        {"Loading", 0, "Login", 1},
        {"Logging in", 0, "Login", 1},
        {"Login Error", 0, "Login", 1},
        {"Connection Error", 0, "Login", 1},
        {"Logout has done from user", 1, "Login", 1},
        {"Last Screen", 1, "Login", 1},
        {std::nullopt, -1, "Login", 0},
        {"no such screen", -1, "Login", 0},
    };
    for (const auto& c : cases) {
        const auto name = c.type.value_or("null");
        // Starts the round from a known place: STATE is 1, "Login" is remembered and one screen is
        // up. Without it a row would inherit the result of the row before, and an unchanged
        // lastScreenType would prove nothing.
        startMenu->switchScreen(std::string("Login"));
        startMenu->switchScreen(c.type);
        EXPECT_EQ(StartMenuMediator::STATE, c.state) << name;
        EXPECT_EQ(StartMenuMediator::lastScreenType, c.lastScreenType) << name;
        EXPECT_EQ(screensOnView(), c.screens) << name;
        // Comparing the child count as well catches an old screen that the accessors no longer
        // report but that is still attached to the menu.
        EXPECT_EQ(startMenu->numChildren(), c.screens) << name;
    }
}

TEST_F(StartMenuMediatorTest, SplashShowsTheTablesFrameLoaderRestartColourAndText) {
    struct Case {
        const char* type;
        const char* contentId;
        int frame;
        bool loader;
        bool restart;
        std::uint32_t colour;
        const char* text;
    };
    // The frame follows the content id while connecting or loading: 9 gives frame 2, 6 gives frame
    // 9, and -1, no game chosen, gives frame 1. Logging in and the two errors stay on frame 1
    // whatever the id, as the rows with 17, 9 and 30 show.
    const std::vector<Case> cases = {
        {"Connecting", "9", 2, true, false, 0xFFFFFF, "Connecting..."},
        {"Loading", "6", 9, true, false, 0xFFFFFF, "Connecting..."},
        {"Loading", "-1", 1, true, false, 0xFFFFFF, "Connecting..."},
        {"Logging in", "17", 1, true, false, 0xFFFFFF, "Logging in..."},
        {"Login Error", "9", 1, false, true, 0xFF0000, "Login failed..."},
        {"Connection Error", "30", 1, false, true, 0xFF0000, "Connection failed..."},
    };
    for (const auto& c : cases) {
        MobileParameter::CONTENT_ID = c.contentId;
        startMenu->switchScreen(std::string(c.type));
        const auto splash = startMenu->splashScreen();
        ASSERT_TRUE(splash) << c.type;
        EXPECT_EQ(splash->currentFrame(), c.frame) << c.type << " " << c.contentId;
        // The frames are still pictures picked by number, so a splash that kept playing would run
        // on to the picture of another game.
        EXPECT_FALSE(splash->isPlaying()) << c.type;
        EXPECT_EQ(part(splash, "loader")->visible(), c.loader) << c.type;
        EXPECT_EQ(part(splash, "restartLogin")->visible(), c.restart) << c.type;
        const auto status = std::dynamic_pointer_cast<TextField>(part(splash, "status"));
        EXPECT_EQ(status->textColor(), c.colour) << c.type;
        EXPECT_EQ(status->text(), c.text) << c.type;
    }
}

TEST_F(StartMenuMediatorTest, AGameChosenByContentIdBecomesTheChoiceAndTheLoadingSplashShowsIt) {
    struct Case {
        const char* screen;
        const char* contentId;
        bool known;
        const char* gameClass;
        int frame;
    };
    const std::vector<Case> cases = {
        {"Loading", "9", true, "Quintel", 2},    {"Connecting", "10", true, "Cindral", 7},
        {"Loading", "77", false, "AVO27", 3},    {"Loading", "", false, "AVO27", 3},
        {"Logging in", "6", true, "Halvane", 1},
    };
    for (const auto& c : cases) {
        // Puts the earlier choice back in each round. An unknown id can then be seen to leave it
        // alone: after "77" the id is still 17, the class still AVO27 and the splash still on
        // frame 3.
        MobileParameter::CONTENT_ID = "17";
        MobileParameter::GAME_CLASS_Name = "AVO27";
        startMenu->switchScreen(std::string(c.screen));
        // The splash is already up when the game is chosen, so the frame has to change on the
        // existing screen. In the first row it goes from 3, for id 17, to 2, for id 9. In the last
        // row the choice is stored too, but the logging-in splash keeps frame 1.
        EXPECT_EQ(startMenu->chooseGame(c.contentId), c.known) << c.contentId;
        EXPECT_EQ(MobileParameter::CONTENT_ID, c.known ? c.contentId : "17") << c.contentId;
        EXPECT_EQ(MobileParameter::GAME_CLASS_Name, c.gameClass) << c.contentId;
        EXPECT_EQ(startMenu->splashScreen()->currentFrame(), c.frame) << c.screen << " " << c.contentId;
    }
}

TEST_F(StartMenuMediatorTest, RestartButtonLeadsToTheLoginScreen) {
    startMenu->switchScreen(std::string("Connection Error"));
    // The button is visible on error splashes only, which is why the test starts from a connection
    // error.
    click(part(startMenu->splashScreen(), "restartLogin"));
    EXPECT_TRUE(startMenu->login());
    EXPECT_EQ(StartMenuMediator::STATE, 1);
}

TEST_F(StartMenuMediatorTest, MistSwitchedOnTwiceIsOneMistOnTopAndGoesWithTheScreens) {
    startMenu->switchScreen(std::string("Login"));
    startMenu->switchMist(true);
    startMenu->switchMist(true);
    // One child is the login screen, the other the mist. A second mist from the repeated call
    // would make it three.
    ASSERT_EQ(startMenu->numChildren(), 2);
    // Children are drawn in index order, so the higher index puts the mist over the screen.
    EXPECT_EQ(startMenu->getChildAt(1), startMenu->mist());
    startMenu->switchMist(false);
    EXPECT_EQ(startMenu->numChildren(), 1);
    startMenu->switchMist(true);
    // The mist is on again at this point, and changing the screen has to drop it as well: the one
    // child left is the lobby.
    startMenu->switchScreen(std::string("Logout"));
    EXPECT_FALSE(startMenu->mist());
    EXPECT_EQ(startMenu->numChildren(), 1);
}

TEST_F(StartMenuMediatorTest, SoundButtonOnlyOnTheLobbyAndTheFunListShowingTheCurrentState) {
    startMenu->switchScreen(std::string("Login"));
    EXPECT_FALSE(startMenu->soundButton());
    for (const char* type : {"Logout", "Select Fun Game"}) {
        startMenu->switchScreen(std::string(type));
        ASSERT_TRUE(startMenu->soundButton()) << type;
        EXPECT_EQ(startMenu->soundButton()->currentFrame(), StartMenuMediator::SOUND_ON_BUTTON_TARGET_FRAME);
        EXPECT_EQ(startMenu->soundButton()->parent()->name(), "soundOnOffPlaceholder");
    }
    // The mixer is shared by the whole process; the fixture's TearDown sets the volume back to 1.
    // The lobby is then built anew, so the button has to take its first frame from the volume
    // found at that moment.
    platform::sound::SoundMixer::instance().setVolume(0);
    startMenu->switchScreen(std::string("Logout"));
    EXPECT_EQ(startMenu->soundButton()->currentFrame(), StartMenuMediator::SOUND_OFF_BUTTON_TARGET_FRAME);
}

TEST_F(StartMenuMediatorTest, SecondSoundPressDuringTheSteppingStepsFromTheFrameReached) {
    startMenu->switchScreen(std::string("Logout"));
    const auto button = startMenu->soundButton();
    ASSERT_EQ(button->totalFrames(), 9);
    // On, frame 5: a press steps forward to the last frame (4 frames, 4/30 s) and then to frame 1.
    click(button);
    EXPECT_EQ(requests.back().type, "Toggle sound");
    EXPECT_EQ(requests.back().payload, "false");
    // The host would flip the mixer; here the test does.
    platform::sound::SoundMixer::instance().setVolume(0);
    // At 30 frames a second 70 ms is about two frames, so the button is stopped on its way from 5
    // to 9, before it could jump to frame 1. The exact frame is read and not assumed, since the
    // next steps are reckoned from it.
    scheduler.advance(70);
    const int reached = button->currentFrame();
    EXPECT_GT(reached, 5);
    EXPECT_LT(reached, 9);
    click(button);
    // With the volume now at 0 the second press asks for sound on, although the stepping of the
    // first press has not finished.
    EXPECT_EQ(requests.back().payload, "true");
    platform::sound::SoundMixer::instance().setVolume(1);
    // Half the time of the way back to frame 5. If frame 7 was reached, that way is 2 frames or 66
    // ms, and the clock moves 33 ms. The button must then be below 7 but not below 5; a stepping
    // begun from the last or the first frame would miss this range.
    scheduler.advance(1000 * std::abs(reached - 5) / 30 / 2);
    EXPECT_LT(button->currentFrame(), reached);
    EXPECT_GE(button->currentFrame(), 5);
    // More than enough for any stepping to end. The button must rest on the frame for sound on,
    // with no tween of the first press left to move it later.
    scheduler.advance(1000);
    EXPECT_EQ(button->currentFrame(), 5);
    EXPECT_FALSE(tweenEngine.isTweening(*button));
}

TEST_F(StartMenuMediatorTest, FunGameChosenStartsAtOnceAndGoToStartMenuShowsTheFunList) {
    startMenu->switchScreen(std::string("Login"));
    startMenu->switchScreen(std::string("Select Fun Game"));
    click(part(startMenu->funGameSelectionScreen(), "but_AVO27"));
    EXPECT_EQ(MobileParameter::CONTENT_ID, "17");
    EXPECT_EQ(MobileParameter::GAME_CLASS_Name, "AVO27");
    // The scheduler was not advanced and no reply was handed in, so a fun game starts within the
    // click itself, without the machine search of a real game.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, "DO_RESET");
    EXPECT_EQ(requests[0].payload, "FINISHED_LOG_PROCESS");
    // Clears the menu as for a running game. The remembered type survives this, which is how the
    // return below finds the fun list and not the login.
    startMenu->switchScreen();
    startMenu->setUserCredit(12345);
    startMenu->switchScreen(std::string(StartMenuMediator::LAST_SCREEN));
    EXPECT_TRUE(startMenu->funGameSelectionScreen());
    // Fun credit is taken over as the number reported, with no conversion by a denomination.
    EXPECT_EQ(startMenu->currentFunCredit(), 12345);
}

TEST_F(StartMenuMediatorTest, FunListBackAndLobbyLogoutResetTheHostAndShowTheLogin) {
    startMenu->switchScreen(std::string("Select Fun Game"));
    click(part(startMenu->funGameSelectionScreen(), "goBackBut"));
    EXPECT_TRUE(startMenu->login());
    // Stands in for a login, so that there is a session and a real-play flag for the logout button
    // to clear.
    MobileParameter::SESSIONID = "session";
    MobileParameter::REALPLAY = true;
    startMenu->switchScreen(std::string("Logout"));
    click(part(startMenu->logout(), "logoutBut"));
    EXPECT_TRUE(startMenu->login());
    EXPECT_FALSE(MobileParameter::SESSIONID);
    EXPECT_FALSE(MobileParameter::REALPLAY);
    // One reset for the back button and one for the logout button; showing the lobby in between
    // adds none. The first carries an empty payload, unlike the start of a game, which sends
    // FINISHED_LOG_PROCESS.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].type, "DO_RESET");
    EXPECT_EQ(requests[0].payload, "");
    EXPECT_EQ(requests[1].type, "DO_RESET");
}

} // namespace mobile::view
