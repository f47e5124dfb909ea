/*
 * Exercises StartMenuMediator on a hand-driven clock: which screen switchScreen builds for a type,
 * what state it leaves behind, and what a press on a button asks of the host. The mediator sits
 * inside a plain host container whose events are recorded as requests, since the host would be the
 * one to carry out resets and sound changes. STATE and lastScreenType are static and survive from
 * test to test, so SetUp resets them before each one.
 */
#include "mobile/view/StartMenuMediator.h"

#include "events/MobileEvent.h"
#include "mobile/symbol/StartMenuSymbols.h"
#include "params/MobileParameter.h"
#include "platform/display/TextField.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/SoundMixer.h"
#include "platform/store/StoreSupport.h"
#include "platform/tween/CurrentTweenEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace mobile::view {

// Stays outside the unnamed namespace: inside it would be a different type, which a friend
// declaration in StartMenuMediator could not name.
struct StartMenuMediatorTestAccess {
    static std::shared_ptr<StartMenuMediator> create() { return StartMenuMediator::create(); }
};

namespace {

using params::MobileParameter;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;
using symbol::StartMenuSymbols;

// An event heard on the host, with its data flattened to text for easy comparison.
struct HostRequest {
    std::string type;
    std::string payload;
};

class StartMenuMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartMenuSymbols::setFolder(std::string(VELBROOK_ASSETS) + "/art/startmenu");
        StartMenuMediator::STATE = -1;
        StartMenuMediator::lastScreenType.reset();
        MobileParameter::CONTENT_ID = "-1";
        MobileParameter::REALPLAY = false;
        platform::sound::SoundMixer::instance().setVolume(1);
        host->addChild(startMenu);
        // Listens on the host rather than on the menu, so a request counts only once it has got as
        // far as the parent.
        subscriptions.add(*host, events::MobileEvent::DO_RESET, [this](const auto& e) { record(e); });
        subscriptions.add(*host, events::MobileEvent::TOGGLE_SOUND, [this](const auto& e) { record(e); });
    }
    // The art folder and the mixer volume are shared by the process and would otherwise leak into
    // later tests.
    void TearDown() override {
        StartMenuSymbols::setFolder(StartMenuSymbols::DEFAULT_FOLDER);
        platform::sound::SoundMixer::instance().setVolume(1);
    }

    void record(const platform::events::EventPtr& event) {
        auto mobile = std::dynamic_pointer_cast<events::MobileEvent>(event);
        // Stays empty for an event with no data or with data of another type, so an empty payload
        // does not tell these apart from an empty text.
        std::string payload;
        if (auto text = std::dynamic_pointer_cast<platform::Text>(mobile->data())) {
            payload = text->value();
        } else if (auto flag = std::dynamic_pointer_cast<platform::Flag>(mobile->data())) {
            payload = flag->value() ? "true" : "false";
        }
        requests.push_back({event->type(), payload});
    }

    static void click(const std::shared_ptr<platform::display::DisplayObject>& target) {
        // Works here because click returns void, but it ends only click; the calling test goes on
        // after a missing target.
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
    static std::shared_ptr<platform::display::DisplayObject>
    part(const std::shared_ptr<DisplayObjectContainer>& screen, const std::string& name) {
        // A missing screen gives null like a missing child, so click reports it as a failure
        // instead of crashing.
        return screen ? screen->getChildByName(name) : nullptr;
    }
    // Tests compare this with numChildren(): equal numbers show that the previous screen was
    // really removed and not just forgotten.
    int screensOnView() const {
        return (startMenu->login() ? 1 : 0) + (startMenu->logout() ? 1 : 0) +
               (startMenu->funGameSelectionScreen() ? 1 : 0) + (startMenu->splashScreen() ? 1 : 0);
    }

    platform::store::testsupport::TemporaryDataHome home;
    // The order of these members matters. The scheduler comes first, the tween engine runs on it,
    // and both are made current before startMenu is created; on destruction the menu goes before
    // them.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine tweenEngine{scheduler};
    platform::tween::CurrentTweenEngine currentTweens{tweenEngine};
    std::shared_ptr<DisplayObjectContainer> host = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<StartMenuMediator> startMenu = StartMenuMediatorTestAccess::create();
    platform::events::Subscriptions subscriptions;
    std::vector<HostRequest> requests;
};

} // namespace

TEST_F(StartMenuMediatorTest, LastScreenBeforeAnyScreenWasBuiltShowsNothing) {
    // SetUp cleared the remembered type, so there is no screen to go back to, and STATE keeps its
    // -1.
    startMenu->switchScreen(std::string(StartMenuMediator::LAST_SCREEN));
    EXPECT_EQ(screensOnView(), 0);
    EXPECT_EQ(startMenu->numChildren(), 0);
    EXPECT_EQ(StartMenuMediator::STATE, -1);
}

TEST_F(StartMenuMediatorTest, EachTypeBuildsOneScreenWithItsStateAndRemembersOnlyTheThreeMainScreens) {
    struct Case {
        std::optional<std::string> type;
        int state;
        std::optional<std::string> lastScreenType; // after "Login" was built first
        int screens;
    };
    // "Login" is built before each case, so it stays the remembered type unless the case is one of
    // the three main screens. "Last Screen" leads back to it, with its state 1. A null or unknown
    // type still removes the Login screen, leaving none on view and state -1, but does not touch
    // what is remembered.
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
        startMenu->switchScreen(std::string("Login"));
        startMenu->switchScreen(c.type);
        EXPECT_EQ(StartMenuMediator::STATE, c.state) << name;
        EXPECT_EQ(StartMenuMediator::lastScreenType, c.lastScreenType) << name;
        EXPECT_EQ(screensOnView(), c.screens) << name;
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
    // The frame follows CONTENT_ID only while connecting or loading: 9 gives frame 2, 6 gives
    // frame 9, and -1 the general frame 1. The error for content 9 shows frame 1 again. "Loading"
    // uses the same text as "Connecting". Errors swap the loader for the restart button and turn
    // the text red.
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
        EXPECT_FALSE(splash->isPlaying()) << c.type;
        EXPECT_EQ(part(splash, "loader")->visible(), c.loader) << c.type;
        EXPECT_EQ(part(splash, "restartLogin")->visible(), c.restart) << c.type;
        const auto status = std::dynamic_pointer_cast<TextField>(part(splash, "status"));
        EXPECT_EQ(status->textColor(), c.colour) << c.type;
        EXPECT_EQ(status->text(), c.text) << c.type;
    }
}

TEST_F(StartMenuMediatorTest, RestartButtonLeadsToTheLoginScreen) {
    // An error screen leaves STATE at 0, so the 1 below comes from the login screen that the
    // button opens.
    startMenu->switchScreen(std::string("Connection Error"));
    click(part(startMenu->splashScreen(), "restartLogin"));
    EXPECT_TRUE(startMenu->login());
    EXPECT_EQ(StartMenuMediator::STATE, 1);
}

TEST_F(StartMenuMediatorTest, MistSwitchedOnTwiceIsOneMistOnTopAndGoesWithTheScreens) {
    startMenu->switchScreen(std::string("Login"));
    startMenu->switchMist(true);
    startMenu->switchMist(true);
    // The login screen and a single mist. Index 1 is the topmost child, so the mist covers the
    // screen.
    ASSERT_EQ(startMenu->numChildren(), 2);
    EXPECT_EQ(startMenu->getChildAt(1), startMenu->mist());
    startMenu->switchMist(false);
    EXPECT_EQ(startMenu->numChildren(), 1);
    startMenu->switchMist(true);
    // Building another screen takes the mist down as well, without a call to switchMist(false).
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
        // The volume is 1 here, so the button has to stand on its sound-on frame without being
        // pressed.
        EXPECT_EQ(startMenu->soundButton()->currentFrame(), StartMenuMediator::SOUND_ON_BUTTON_TARGET_FRAME);
        EXPECT_EQ(startMenu->soundButton()->parent()->name(), "soundOnOffPlaceholder");
    }
    platform::sound::SoundMixer::instance().setVolume(0);
    // The volume was changed without a press, so the screen is shown once more to get a button
    // that matches it.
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
    // The payload is the state asked for, not the present one: with the sound on, a press asks for
    // false.
    EXPECT_EQ(requests.back().payload, "false");
    // The host would flip the mixer; here the test does.
    platform::sound::SoundMixer::instance().setVolume(0);
    // 70 ms is about half of the 133 ms that four frames take, so the button is caught between
    // frames 5 and 9.
    scheduler.advance(70);
    const int reached = button->currentFrame();
    EXPECT_GT(reached, 5);
    EXPECT_LT(reached, 9);
    click(button);
    EXPECT_EQ(requests.back().payload, "true");
    platform::sound::SoundMixer::instance().setVolume(1);
    // Half the time needed to step back to frame 5. If 7 was reached, two frames take 2000 / 30 =
    // 66 ms and half of that is 33 ms. The button must by then be below the frame it had reached
    // and not yet past 5, which shows that it turned round where it was.
    scheduler.advance(1000 * std::abs(reached - 5) / 30 / 2);
    EXPECT_LT(button->currentFrame(), reached);
    EXPECT_GE(button->currentFrame(), 5);
    // Far longer than the rest of the way, so the stepping must be over, with no tween left on the
    // button.
    scheduler.advance(1000);
    EXPECT_EQ(button->currentFrame(), 5);
    EXPECT_FALSE(tweenEngine.isTweening(*button));
}

TEST_F(StartMenuMediatorTest, FunGameChosenStartsAtOnceAndGoToStartMenuShowsTheFunList) {
    startMenu->switchScreen(std::string("Login"));
    startMenu->switchScreen(std::string("Select Fun Game"));
    // One click sets the content id and the game class and sends a single reset request, without
    // passing through a further screen.
    click(part(startMenu->funGameSelectionScreen(), "but_AVO27"));
    EXPECT_EQ(MobileParameter::CONTENT_ID, "17");
    EXPECT_EQ(MobileParameter::GAME_CLASS_Name, "AVO27");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, "DO_RESET");
    EXPECT_EQ(requests[0].payload, "FINISHED_LOG_PROCESS");
    // Without a type no screen is on view, yet the fun list stays remembered. The credit arrives
    // in that gap and has to be kept until the list is shown again.
    startMenu->switchScreen();
    startMenu->setUserCredit(12345);
    startMenu->switchScreen(std::string(StartMenuMediator::LAST_SCREEN));
    EXPECT_TRUE(startMenu->funGameSelectionScreen());
    EXPECT_EQ(startMenu->currentFunCredit(), 12345);
}

TEST_F(StartMenuMediatorTest, FunListBackAndLobbyLogoutResetTheHostAndShowTheLogin) {
    startMenu->switchScreen(std::string("Select Fun Game"));
    click(part(startMenu->funGameSelectionScreen(), "goBackBut"));
    EXPECT_TRUE(startMenu->login());
    // Set only after the first click, so it must be the lobby's logout that clears them.
    MobileParameter::SESSIONID = "session";
    MobileParameter::REALPLAY = true;
    startMenu->switchScreen(std::string("Logout"));
    click(part(startMenu->logout(), "logoutBut"));
    EXPECT_TRUE(startMenu->login());
    EXPECT_EQ(MobileParameter::SESSIONID, "");
    EXPECT_FALSE(MobileParameter::REALPLAY);
    // One reset from the back button and one from the logout; neither button sends a second.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].type, "DO_RESET");
    EXPECT_EQ(requests[0].payload, "");
    EXPECT_EQ(requests[1].type, "DO_RESET");
}

} // namespace mobile::view
