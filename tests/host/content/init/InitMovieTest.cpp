/*
 * Exercises the host movie against a shell double and a driver that counts calls. The fixture
 * tests dispatch mobile events on the movie and then read the effect from three places: the driver
 * the movie holds, the shell's menu and sounds, and the values in the VariableHolder singleton. A
 * reset event is what creates and tears down drivers, so tests that need one send a reset first.
 * The version tests do without the fixture and use static members of InitMovie and MainInit. Hooks
 * set there outlive a test, so they are put back before its checks run.
 */
#include "host/content/init/InitMovie.h"
#include "host/content/init/MainInit.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/events/MobileEvent.h"
#include "host/content/init/ShellDoubles.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

namespace content::init {
namespace {

// A driver that counts what the host movie asks of it.
class CountingDriver : public MainInit {
public:
    // Has the signature InitMovie::create expects of a driver factory, so the movie builds this
    // class in place of the real driver. The start parameters are ignored. start() is called from
    // here and not from the constructor, because by then a shared_ptr already owns the object.
    static std::shared_ptr<MainInit> make(const std::shared_ptr<InitMovie>& host,
                                          const std::shared_ptr<StartupTextKinolet>& placeholder,
                                          const std::shared_ptr<params::StartParameters>&) {
        // The constructor is private, which rules out make_shared; a static member may still call
        // new.
        std::shared_ptr<CountingDriver> driver(new CountingDriver(host));
        driver->start(placeholder);
        ++built;
        return driver;
    }
    // Counts before handing on to the base class, so a teardown is counted even if the base finds
    // nothing left to do.
    void resetMainInit() override {
        ++teardowns;
        MainInit::resetMainInit();
    }
    void onToggleSound() override {
        ++soundFlips;
        MainInit::onToggleSound();
    }

    // Static, because the movie and not the test calls the factory. The two counters below belong
    // to one driver, so a test can tell the teardowns of the first from those of the second.
    static inline int built = 0;
    int teardowns = 0;
    int soundFlips = 0;

private:
    explicit CountingDriver(const std::shared_ptr<InitMovie>& host) : MainInit(host, nullptr) {}
};

class InitMovieTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers below, so the shell and the movie already exist
    // here and the count starts at zero for the resets a test sends itself.
    InitMovieTest() {
        client::testing::testScheduler();
        CountingDriver::built = 0;
    }
    // With start the payload is the finished-log-process text, which makes the movie build a new
    // driver. Without it the payload is null, and the reset just tears down.
    void reset(bool start) {
        host->dispatchEvent(std::make_shared<::events::MobileEvent>(
            ::events::MobileEvent::DO_RESET,
            start ? std::make_shared<platform::Text>(::events::MobileEvent::FINISHED_LOG_PROCESS) : nullptr));
    }
    // The flag in the payload says whether the toggle should also make a click sound.
    void toggleSound(bool click) {
        host->dispatchEvent(std::make_shared<::events::MobileEvent>(::events::MobileEvent::TOGGLE_SOUND,
                                                                    std::make_shared<platform::Flag>(click)));
    }
    // Null both before the first starting reset and when the movie holds a driver of another
    // class, so tests assert on it before use.
    std::shared_ptr<CountingDriver> driver() const {
        return std::dynamic_pointer_cast<CountingDriver>(host->getMainInit());
    }

    // Must stay above host: members are built in declaration order, and the movie looks for its
    // start menu while it is being created.
    testing::ShellDouble shell;
    std::shared_ptr<InitMovie> host =
        InitMovie::create(&CountingDriver::make, std::make_shared<params::StartParameters>());
};

// Child 0 is the holder for the content, child 1 the menu above it. A sprite added later lands at
// index 2 and so covers both.
TEST_F(InitMovieTest, TheStartMenuShowsLoginAboveTheContentHolderAndDialogsGoOnTop) {
    EXPECT_EQ(shell.menu->screens, (std::vector<std::string>{"Login"}));
    EXPECT_EQ(host->getChildAt(0), host->root_mc());
    EXPECT_EQ(host->getChildAt(1), shell.menu);
    auto dialog = std::make_shared<platform::display::Sprite>();
    host->addChild(dialog);
    EXPECT_EQ(host->getChildAt(2), dialog);
}

// Each value is first set to something other than its cleared state, so the checks can't pass on
// defaults. Cleared means -1 for the numeric ids and no value for the texts. The reset carries no
// payload, so no driver exists afterwards.
TEST_F(InitMovieTest, AResetClearsTheSessionValuesAndTheRestoreFlag) {
    auto& vars = client::settings::VariableHolder::getInstance();
    vars.ContentSessionId("cs");
    vars.ConfiguredContentId(9);
    vars.loginId("login");
    vars.initialContentId(1);
    vars.initialConfiguredContentId(1);
    vars.SessionId("session");
    vars.GameId("game");
    vars.RestoreMode(true);
    reset(false);
    EXPECT_EQ(vars.ContentSessionId(), std::nullopt);
    EXPECT_EQ(vars.ConfiguredContentId(), -1);
    EXPECT_EQ(vars.loginId(), std::nullopt);
    EXPECT_EQ(vars.initialContentId(), -1);
    EXPECT_EQ(vars.initialConfiguredContentId(), -1);
    EXPECT_EQ(vars.SessionId(), std::nullopt);
    EXPECT_EQ(vars.GameId(), std::nullopt);
    EXPECT_FALSE(vars.RestoreMode());
    EXPECT_EQ(host->getMainInit(), nullptr);
}

// The first reset finds no driver to tear down. The two plain resets and the second starting reset
// each tear down the first driver, which gives three teardowns and three sound kills, while two of
// the four resets build. A plain reset keeps the old driver object in place.
TEST_F(InitMovieTest, OnlyTheFinishedPayloadBuildsADriverAndEveryResetTearsTheCurrentOneDown) {
    reset(true);
    auto first = driver();
    ASSERT_NE(first, nullptr);
    reset(false); // logout
    reset(false); // login
    EXPECT_EQ(host->getMainInit(), first);
    reset(true); // the next game
    EXPECT_EQ(first->teardowns, 3);
    EXPECT_EQ(CountingDriver::built, 2);
    EXPECT_NE(host->getMainInit(), first);
    EXPECT_EQ(shell.sounds.kills, 3);
}

// With no driver yet, the shell's sounds take the toggle themselves. After a start and a teardown
// the movie still holds the driver, which gets the flip, and the shell's count rises to two as
// well. The second toggle carries false, so the clicks stay at one.
TEST_F(InitMovieTest, TheSoundToggleReachesATornDownDriverAndClicksOnlyWhenAsked) {
    toggleSound(true);
    EXPECT_EQ(shell.sounds.toggles, 1);
    EXPECT_EQ(shell.sounds.clicks, 1);
    reset(true);
    reset(false);
    toggleSound(false);
    EXPECT_EQ(driver()->soundFlips, 1);
    EXPECT_EQ(shell.sounds.toggles, 2);
    EXPECT_EQ(shell.sounds.clicks, 1);
}

TEST_F(InitMovieTest, ShellEventsReachTheStartMenu) {
    host->dispatchEvent(std::make_shared<::events::MobileEvent>(::events::MobileEvent::ACCOUNT_CREDIT,
                                                                std::make_shared<platform::Number>(1250)));
    host->dispatchEvent(std::make_shared<::events::MobileEvent>(::events::MobileEvent::GO_TO_START_MENU));
    EXPECT_DOUBLE_EQ(shell.menu->credit, 1250);
    EXPECT_EQ(shell.menu->screens.back(), "Last Screen");
}

TEST(InitMovieVersion, TheRuntimeVersionTest) {
    struct Case {
        std::string version;
        bool passes;
    };
    // The major number has to be 9 or more and is compared as a number: 20 passes, although as
    // text it would sort before 9. Three parts are enough, but a lone major number, a letter in
    // its place and an empty text fail.
    const std::vector<Case> cases = {
        {"LNX 20,0,0,233", true}, {"LNX 9,0,0,0", true}, {"LNX 9,1,0", true}, {"LNX 8,0,22,0", false},
        {"LNX x,0,0,0", false},   {"LNX 9", false},      {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(InitMovie::versionTest(c.version), c.passes) << c.version;
    }
    // The application's own version has to pass too, or creating the movie would lead to the error
    // page.
    EXPECT_TRUE(InitMovie::versionTest(platform::app::NativeApplication::RUNTIME_VERSION));
}

TEST(InitMovieVersion, AFailedTestHandsTheErrorPageItsThreeFields) {
    client::testing::testScheduler();
    std::string address;
    std::map<std::string, std::string> fields;
    // Both statics are replaced before create(), since the version is tested during creation.
    InitMovie::runtimeVersion = "LNX 8,0,22,0";
    InitMovie::openErrorPage = [&](const std::string& page, const std::map<std::string, std::string>& form) {
        address = page;
        fields = form;
    };
    InitMovie::create(&CountingDriver::make, nullptr);
    // Put back before the checks. The hook refers to local variables of this test and must not
    // outlive them.
    InitMovie::runtimeVersion = platform::app::NativeApplication::RUNTIME_VERSION;
    InitMovie::openErrorPage = nullptr;
    EXPECT_EQ(address, "./ErrorPage.aspx");
    EXPECT_EQ(fields,
              (std::map<std::string, std::string>{
                  {"upgradeVexel", "true"}, {"userVersion", "8.0.22.0"}, {"requiredVersion", "9.0.0"}}));
}

TEST(InitMovieVersion, TheDefaultErrorPageKeepsItsThreeFieldsInTheQuery) {
    std::vector<std::vector<std::string>> started;
    MainInit::launchBrowser = [&](const std::vector<std::string>& arguments) {
        started.push_back(arguments);
        return true;
    };
    // The space and the ampersand in the version are there to be escaped. A bare ampersand would
    // split the value and give the page a fourth field.
    InitMovie::defaultErrorPage(
        "https://site.example/ErrorPage.aspx",
        {{"upgradeVexel", "true"}, {"userVersion", "8.0 22&x"}, {"requiredVersion", "9.0.0"}});
    MainInit::launchBrowser = nullptr;
    ASSERT_EQ(started.size(), 1u);
    // The address is the last argument of the browser call. Its fields stand in alphabetical order
    // because they come from a std::map, not in the order written above.
    EXPECT_EQ(started[0].back(),
              "https://site.example/"
              "ErrorPage.aspx?requiredVersion=9.0.0&upgradeVexel=true&userVersion=8.0%2022%26x");
}

} // namespace
} // namespace content::init
