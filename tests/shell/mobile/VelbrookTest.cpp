/*
 * Drives the mobile shell's root object through its whole life with doubles in place of the host,
 * the start menu and the sounds. The fixture puts the shell on a stage; finishUpdateCheck() then
 * moves it from the update check to the start menu, and the tests send it back key, activate and
 * deactivate calls through the application object. Results are read from the doubles, from static
 * menu and parameter values, and from a counter fed by the exit hook. Because those statics
 * outlive a test, the fixture or the table loops set them again before they are relied on.
 */
#include "shell/mobile/Velbrook.h"

#include "foundation/client/util/Constants.h"
#include "foundation/events/MobileEvent.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/util/button/BaseButton.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/forms/winForm/WinFormLibrary.h"
#include "host/content/init/InitMovie.h"
#include "host/content/init/ShellDoubles.h"
#include "host/preloader/CommonPreLoader.h"
#include "platform/display/Stage.h"
#include "platform/display/StageScaleMode.h"
#include "platform/display/TextField.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/TestScheduler.h"
#include "platform/sound/SoundMixer.h"
#include "shell/mobile/view/StartMenuMediator.h"

#include <gtest/gtest.h>

#include <vector>

namespace mobile {

namespace {

using params::MobileParameter;
using view::StartMenuMediator;

// The members are built before the constructor body runs, so the shell object already exists when
// the hook and the volume are set. It joins the stage only as the last step.
class VelbrookTest : public ::testing::Test {
protected:
    VelbrookTest() {
        client::testing::testScheduler();
        // Replaces the real exit with a count, so a test can end the app and still check what
        // happened. The lambda holds this, which is why the destructor must clear the hook.
        content::main::ContentHooks::setExitHook([this] { ++exits; });
        platform::sound::SoundMixer::instance().setVolume(1);
        stage->addChild(velbrook);
    }
    // Runs before the members are destroyed, so the hook is gone before the counter it writes to.
    // The volume, the menu state and the last screen are static and would otherwise leak into the
    // next test.
    ~VelbrookTest() override {
        content::main::ContentHooks::setExitHook({});
        platform::sound::SoundMixer::instance().setVolume(1);
        StartMenuMediator::STATE = -1;
        StartMenuMediator::lastScreenType.reset();
    }
    // The update check ends and the host shows the start menu.
    void finishUpdateCheck() {
        // The event stands for an update check that found the installed version current, so no
        // server is asked.
        shell.updateCheck->dispatchEvent(std::make_shared<events::MobileEvent>(
            events::MobileEvent::APP_HAS_ACTUAL_VERSION, nullptr, true));
        ASSERT_TRUE(velbrook->preloader()->getInit());
        // Showing the start menu may itself record screens; dropping them leaves only what the
        // test causes.
        shell.menu->screens.clear();
    }

    // The question the back key put over the start menu, or null.
    std::shared_ptr<forms::winform::WinForm> question() const {
        // Searches from the topmost child down, so the form in front wins if several are open.
        // Without a host the index starts at -1 and the loop is skipped.
        auto host = velbrook->preloader()->getInit();
        for (int i = host ? host->numChildren() - 1 : -1; i >= 0; --i) {
            if (auto form = std::dynamic_pointer_cast<forms::winform::WinForm>(host->getChildAt(i))) {
                return form;
            }
        }
        return nullptr;
    }
    // Depth-first search for a text field whose whole text equals the given one; a part of a
    // longer text does not count.
    static bool shows(const platform::display::DisplayObjectContainer& container, const std::string& text) {
        for (const auto& child : container.children()) {
            auto field = std::dynamic_pointer_cast<platform::display::TextField>(child);
            auto inner = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child);
            if ((field && field->text() == text) || (inner && shows(*inner, text))) {
                return true;
            }
        }
        return false;
    }
    // Counts only the form's direct button children, in child order, and sends the click straight
    // to the chosen one, so no position on the stage matters. An index past the last button fails
    // the assertion and nothing is clicked.
    static void press(const std::shared_ptr<forms::winform::WinForm>& form, std::size_t index) {
        std::vector<std::shared_ptr<client::interfaces::util::button::BaseButton>> buttons;
        for (const auto& child : form->children()) {
            if (auto button =
                    std::dynamic_pointer_cast<client::interfaces::util::button::BaseButton>(child)) {
                buttons.push_back(button);
            }
        }
        ASSERT_GT(buttons.size(), index);
        buttons[index]->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }

    // Declaration order matters: the application and the device facts are handed to the shell
    // object's create() and so must come before it.
    content::init::testing::ShellDouble shell;
    platform::app::NativeApplication application{"2.3.4"};
    platform::app::DeviceFacts device;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<Velbrook> velbrook = Velbrook::create(application, device);
    int exits = 0;
};

} // namespace

// The Czech language code "cs" becomes the culture "cz", while a language without its own culture,
// here "fr" or an empty code, falls back to "en".
TEST(VelbrookCultureTest, DeviceLanguagesMapToTheOfferedCultureCodes) {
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
    EXPECT_EQ(stage->scaleMode(), platform::display::StageScaleMode::NO_SCALE);
    EXPECT_EQ(stage->align(), platform::display::StageAlign::TOP_LEFT);
}

// No finishUpdateCheck() here, so the key arrives while the update check is still open. The false
// result must come back even though the exit hook has run.
TEST_F(VelbrookTest, TheBackKeyDuringTheUpdateCheckEndsTheAppAndIsAlwaysConsumed) {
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
    // State 1 raises the mist and switches no screen. State -1 switches: from "Select Fun Game" to
    // "Login", from "Logout" to "Last Screen". State 0 does nothing at all.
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
        // Set anew for each row, since every state but 0 overwrites it; only the state 0 row must
        // still find this value afterwards.
        MobileParameter::GAME_CLASS_Name = "Quintel";
        StartMenuMediator::STATE = c.state;
        StartMenuMediator::lastScreenType = c.last;
        EXPECT_FALSE(application.backKey()) << c.state << " " << c.last;
        EXPECT_EQ(shell.menu->screens, c.screens) << c.state << " " << c.last;
        EXPECT_EQ(shell.menu->mist, c.mist) << c.state << " " << c.last;
        EXPECT_EQ(MobileParameter::GAME_CLASS_Name, c.state == 0 ? "Quintel" : "UNDEFIND");
    }
    // Even the "Login" row in state 1 does not exit by itself; that takes an answer to the
    // question.
    EXPECT_EQ(exits, 0);
}

TEST_F(VelbrookTest, TheBackKeysQuestionActsOnOkOnlyAndLiftsTheMistEitherWay) {
    forms::winform::WinFormLibrary::setFolder(std::string(VELBROOK_ASSETS) + "/art/winform");
    finishUpdateCheck();
    struct Case {
        const char* last;
        const char* title;
        std::size_t button; // 0 OK, 1 Cancel
        int exits;
        std::vector<std::string> screens;
    };
    // Each question is answered both ways. OK after "Login" exits once and switches nothing; OK
    // after "Logout" requests one screen and does not exit; Cancel does neither.
    const std::vector<Case> cases = {
        {"Login", "Quit?", 0, 1, {}},
        {"Login", "Quit?", 1, 0, {}},
        {"Logout", "Logout?", 0, 0, {"Logout has done from user"}},
        {"Logout", "Logout?", 1, 0, {}},
    };
    for (const auto& c : cases) {
        exits = 0;
        shell.menu->screens.clear();
        StartMenuMediator::STATE = 1;
        StartMenuMediator::lastScreenType = c.last;
        application.backKey();
        EXPECT_TRUE(shell.menu->mist) << c.last << " " << c.button;
        // Keeps the form alive after it has left the host, so that its missing parent can be
        // checked below.
        const auto form = question();
        ASSERT_TRUE(form) << c.last;
        EXPECT_TRUE(shows(*form, c.title)) << c.last;
        press(form, c.button);
        EXPECT_FALSE(shell.menu->mist) << c.last << " " << c.button;
        EXPECT_EQ(exits, c.exits) << c.last << " " << c.button;
        EXPECT_EQ(shell.menu->screens, c.screens) << c.last << " " << c.button;
        EXPECT_EQ(form->parent(), nullptr) << c.last << " " << c.button;
    }
    forms::winform::WinFormLibrary::setFolder(forms::winform::WinFormLibrary::DEFAULT_FOLDER);
}

TEST_F(VelbrookTest, LeavingWithTheSoundOnRestoresItAndWithItOffLeavesItOff) {
    finishUpdateCheck();
    application.deactivate();
    application.activate();
    // One round of leaving and returning toggles twice, off and on again. The count is a running
    // total, so the muted round below must leave it at 2.
    EXPECT_EQ(shell.sounds.toggles, 2);
    platform::sound::SoundMixer::instance().setVolume(0);
    application.deactivate();
    application.activate();
    EXPECT_EQ(shell.sounds.toggles, 2);
}

} // namespace mobile
