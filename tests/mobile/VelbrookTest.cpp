/*
 * Runs the Velbrook application object on a stage with doubles for the shell around it. The tests
 * drive it through the native application's signals, which are the back key, deactivation and
 * activation, and read the effect from the doubles, the exit counter and the static menu state.
 * Tests of the start menu first call finishUpdateCheck, since the back key ends the app until
 * then.
 */
#include "mobile/Velbrook.h"

#include "client/TestScheduler.h"
#include "client/util/Constants.h"
#include "content/init/InitMovie.h"
#include "content/init/ShellDoubles.h"
#include "content/main/ContentHooks.h"
#include "events/MobileEvent.h"
#include "mobile/view/StartMenuMediator.h"
#include "params/MobileParameter.h"
#include "platform/display/Stage.h"
#include "platform/sound/SoundMixer.h"
#include "preloader/CommonPreLoader.h"

#include <gtest/gtest.h>

#include <vector>

namespace mobile {

namespace {

using params::MobileParameter;
using view::StartMenuMediator;

class VelbrookTest : public ::testing::Test {
protected:
    VelbrookTest() {
        client::testing::testScheduler();
        content::main::ContentHooks::setExitHook([this] { ++exits; });
        platform::sound::SoundMixer::instance().setVolume(1);
        stage->addChild(velbrook);
    }
    ~VelbrookTest() override {
        // The hook set in the constructor captures this and would outlive the fixture. Mixer
        // volume and menu state are shared by the whole process too, so they are put back for the
        // next test.
        content::main::ContentHooks::setExitHook({});
        platform::sound::SoundMixer::instance().setVolume(1);
        StartMenuMediator::STATE = -1;
        StartMenuMediator::lastScreenType.reset();
    }
    // The update check ends and the host shows the start menu.
    void finishUpdateCheck() {
        shell.updateCheck->dispatchEvent(std::make_shared<events::MobileEvent>(
            events::MobileEvent::APP_HAS_ACTUAL_VERSION, nullptr, true));
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(velbrook->preloader()->getInit());
        shell.menu->screens.clear();
    }

    content::init::testing::ShellDouble shell;
    platform::app::NativeApplication application{"2.3.4"};
    platform::app::DeviceFacts device;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    // Built from application and device, which therefore have to be declared above it.
    std::shared_ptr<Velbrook> velbrook = Velbrook::create(application, device);
    int exits = 0;
};

} // namespace

TEST(VelbrookCultureTest, DeviceLanguagesMapToTheOfferedCultureCodes) {
    // Only "cs" changes its code, to "cz". A language that is not offered, such as "fr", and an
    // empty one fall back to "en".
    for (const auto& [language, culture] : std::vector<std::pair<const char*, const char*>>{
             {"en", "en"}, {"de", "de"}, {"cs", "cz"}, {"sk", "sk"}, {"fr", "en"}, {"", "en"}}) {
        EXPECT_EQ(Velbrook::detectLanguage(language), culture) << language;
    }
}

TEST_F(VelbrookTest, StartUpRecordsTheVersionKeepsAwakeAndShowsThePreloader) {
    EXPECT_EQ(MobileParameter::APP_VERSION_NUMBER, "2.3.4");
    EXPECT_TRUE(application.keptAwake());
    EXPECT_EQ(velbrook->numChildren(), 1);
    EXPECT_EQ(velbrook->opaqueBackground(), Velbrook::BACKGROUND);
}

TEST_F(VelbrookTest, TheBackKeyDuringTheUpdateCheckEndsTheAppAndIsAlwaysConsumed) {
    // False means the key was consumed, so the system's own back action does not follow.
    EXPECT_FALSE(application.backKey());
    EXPECT_EQ(exits, 1);
}

TEST_F(VelbrookTest, TheBackKeyOnTheStartMenuGoesBackByItsState) {
    finishUpdateCheck();
    struct Case {
        int state;
        const char* last;
        std::vector<std::string> screens;
        bool mist;
    };
    // State 1 only puts up the mist. State -1 goes back a screen: from the fun list to "Login",
    // otherwise to "Last Screen". State 0 ignores the key, and there alone the chosen game class
    // is kept.
    const std::vector<Case> cases = {
        {1, "Login", {}, true},
        {1, "Logout", {}, true},
        {-1, "Select Fun Game", {"Login"}, false},
        {-1, "Logout", {"Last Screen"}, false},
        {0, "Logout", {}, false},
    };
    for (const auto& c : cases) {
        shell.menu->screens.clear();
        shell.menu->mist = false;
        MobileParameter::GAME_CLASS_Name = "Quintel";
        StartMenuMediator::STATE = c.state;
        StartMenuMediator::lastScreenType = c.last;
        EXPECT_FALSE(application.backKey()) << c.state << " " << c.last;
        EXPECT_EQ(shell.menu->screens, c.screens) << c.state << " " << c.last;
        EXPECT_EQ(shell.menu->mist, c.mist) << c.state << " " << c.last;
        EXPECT_EQ(MobileParameter::GAME_CLASS_Name, c.state == 0 ? "Quintel" : "UNDEFIND");
    }
    EXPECT_EQ(exits, 0);
}

TEST_F(VelbrookTest, LeavingWithTheSoundOnRestoresItAndWithItOffLeavesItOff) {
    finishUpdateCheck();
    application.deactivate();
    application.activate();
    // One toggle for leaving and one for coming back, so the sound ends as it began. With the
    // volume at 0 neither step toggles and the count stays at 2.
    EXPECT_EQ(shell.sounds.toggles, 2);
    platform::sound::SoundMixer::instance().setVolume(0);
    application.deactivate();
    application.activate();
    EXPECT_EQ(shell.sounds.toggles, 2);
}

} // namespace mobile
