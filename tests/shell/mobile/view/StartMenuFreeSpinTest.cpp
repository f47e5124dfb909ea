/*
 * Runs the free spin offer through the start menu: a login reply leads to the lobby, a delay
 * passes, and a panel appears that can be accepted or closed. Most tests feed the reply straight
 * into the mediator and move the scheduler's clock by hand, so they need no server and do not
 * really wait. The fixture records opened pages and log lines in place of a browser and a log
 * file. The last test goes through the real login against a local server. The order matters
 * throughout: log in first, then let the delay pass, then look at the panels.
 */
#include "shell/mobile/view/StartMenuSupport.h"

#include "devserver/TestPeersSupport.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/LoggingSupport.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Stage.h"
#include "platform/display/StageSnapshot.h"
#include "platform/loop/TimeZone.h"
#include "shell/mobile/data/EncryptedStorage.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace mobile::view {

namespace {

using nlohmann::json;
using params::MobileParameter;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;
using support::StartMenuTest;

constexpr double HOUR = 60 * 60 * 1000.0;
constexpr const char* CLAIM = "https://www.velbrook-casino.example/claim/7/";

json loginReply() {
    return {{"CreditTypeAmount", {{"Amount", 12.5}}},
            {"Nickname", "Demo"},
            {"LoginSession", {{"LoginSessionId", "s-1"}, {"UserId", "1001"}}}};
}

// The picture address is not https, so it is refused and nothing is fetched, while the offer
// itself stands. The single banner is for en, so with another culture the reply makes no offer
// unless a test changes the Language.
json depositReply() {
    json reply = loginReply();
    reply["IsDepositFreespinPossibleForPlayer"] = true;
    reply["ActiveFreespinTemplate"] = {
        {"WasClaimed", false},
        {"FreeSpins", 50.5},
        {"MinimalDeposit", 20.9},
        {"Resources",
         json::array({{{"Key", "indexBannerUrl"}, {"Language", "en"}, {"Value", "file:///b.png"}}})}};
    reply["ClaimLink"] = CLAIM;
    return reply;
}

// Builds on the deposit reply, so both offers are possible and a test that sees the birthday panel
// also shows which one has priority.
json birthdayReply(const std::string& call) {
    json reply = depositReply();
    reply["IsBirthdayBonusPossibleForPlayer"] = true;
    reply["BirthdayBonusCall"] = call;
    return reply;
}

class StartMenuFreeSpinTest : public StartMenuTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, and TearDown() undoes the steps in the reverse
        // order.
        StartMenuTest::SetUp();
        MobileParameter::CULTUR_CODE = "en";
        // openPage is static and the function holds this fixture's address, so TearDown() must
        // clear it before the fixture is destroyed.
        StartMenuMediator::openPage = [this](const std::string& url) { opened.push_back(url); };
        logging::Logger::getLogger("net.lumora.mobile.view.StartMenuMediator")->addPublisher(log);
    }
    void TearDown() override {
        logging::Logger::getLogger("net.lumora.mobile.view.StartMenuMediator")->removePublisher(log);
        StartMenuMediator::openPage = nullptr;
        StartMenuTest::TearDown();
    }
    // Signs in with the reply and stays on the lobby for the offer's delay.
    void logIn(const json& reply) {
        // Going to the login screen first lets a test log in repeatedly, also when it is already
        // in the lobby. No time passes in here; waitForTheOffer() does that part.
        startMenu->switchScreen(std::string("Login"));
        StartMenuMediatorTestAccess::loginReply(*startMenu, reply.dump());
        // A failed ASSERT leaves just this helper, not the calling test, so the caller still runs
        // on.
        ASSERT_TRUE(startMenu->logout());
    }
    // The delay is in seconds and the scheduler counts milliseconds. The extra 50 ms put the clock
    // clearly past the moment the panel is due.
    void waitForTheOffer() { scheduler.advance(StartMenuMediator::FREE_SPIN_DELAY * 1000 + 50); }
    std::shared_ptr<DisplayObjectContainer> panel(const char* name) const {
        return std::dynamic_pointer_cast<DisplayObjectContainer>(part(startMenu->logout(), name));
    }
    bool logged(const std::string& part) const {
        for (const auto& line : log->received()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // False both for a panel that is hidden and for one that does not exist, for example because
    // the lobby is not on screen.
    bool shown(const char* name) const { return panel(name) && panel(name)->visible(); }
    std::shared_ptr<MovieClip> image() const {
        return std::dynamic_pointer_cast<MovieClip>(part(panel("freeSpinPanel"), "FreeSpinImage"));
    }
    // A missing field reads as empty text, so a comparison with the expected text fails instead of
    // crashing.
    static std::string text(const std::shared_ptr<DisplayObjectContainer>& screen, const char* name) {
        auto field = std::dynamic_pointer_cast<TextField>(part(screen, name));
        return field ? field->text() : "";
    }
    // Sends only the mouse-down event, straight to the target, because the banner picture reacts
    // to the press itself.
    void press(const std::shared_ptr<platform::display::DisplayObject>& target) {
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::MOUSE_DOWN, true, 0, 0, false, platform::input::Modifiers{}));
    }

    std::vector<std::string> opened;
    std::shared_ptr<logging::testing::RecordingPublisher> log =
        std::make_shared<logging::testing::RecordingPublisher>();
};

} // namespace

TEST_F(StartMenuFreeSpinTest, TheDepositOfferShowsAfterTheDelayAndItsPictureOpensTheClaimPageOnce) {
    logIn(depositReply());
    // Stops 50 ms before the panel is due, to show that it does not come early.
    scheduler.advance(StartMenuMediator::FREE_SPIN_DELAY * 1000 - 50);
    EXPECT_FALSE(shown("freeSpinPanel"));
    waitForTheOffer();
    ASSERT_TRUE(shown("freeSpinPanel"));
    EXPECT_FALSE(shown("birthdayFreeSpinPanel"));
    // No picture was loaded (its address is not https): the built-in English banner.
    EXPECT_EQ(image()->currentFrame(), 2);
    EXPECT_EQ(text(panel("freeSpinPanel"), "FreeSpinHeaderTxt"), "FREE SPINS");
    EXPECT_EQ(text(panel("freeSpinPanel"), "FreeSpinInfoTxt"),
              "Just deposit and wager €20,- \n\nand collect 50 free spins");
    press(image());
    EXPECT_EQ(opened, std::vector<std::string>{CLAIM});
    EXPECT_FALSE(shown("freeSpinPanel"));
    // The claim stores no day, but the offer is gone until the next login reply.
    EXPECT_EQ(data::EncryptedStorage().GlobalFreespin(), std::nullopt);
    // Enters the lobby again without a new login reply. A full delay must then pass without a
    // panel, which shows that the offer was dropped and not merely hidden.
    startMenu->switchScreen(std::string("Logout"));
    waitForTheOffer();
    EXPECT_FALSE(shown("freeSpinPanel"));
}

TEST_F(StartMenuFreeSpinTest, TheOffersPanelsOverTheLobbyLookAsDrawn) {
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    // The menu has to be on a stage, since the snapshot compared below is taken from the stage.
    stage->addChild(host);
    struct Case {
        json reply;
        const char* culture;
        const char* golden;
    };
    for (const auto& c : std::vector<Case>{{depositReply(), "de", "startmenu_deposit_offer"},
                                           {birthdayReply("https://www.velbrook-casino.example/birthday/"),
                                            "en", "startmenu_birthday_offer"}}) {
        MobileParameter::CULTUR_CODE = c.culture;
        auto reply = c.reply;
        // The banner must carry the culture of the case. With the en banner left in place, the de
        // case would have no offer and so no panel to compare.
        reply["ActiveFreespinTemplate"]["Resources"][0]["Language"] = c.culture;
        logIn(reply);
        waitForTheOffer();
        EXPECT_TRUE(platform::display::testing::matchesGolden(
            *platform::display::StageSnapshot::capture(*stage), c.golden, 12))
            << c.golden;
    }
}

// Leaving the lobby cancels the pending panel but keeps the offer. Coming back starts the whole
// delay anew; the second spent in the lobby before does not count towards it.
TEST_F(StartMenuFreeSpinTest, LeavingTheLobbyWithinTheDelayShowsNoPanelAndTheNextLobbyShowsIt) {
    logIn(depositReply());
    scheduler.advance(1000);
    startMenu->switchScreen(std::string("Connecting"));
    waitForTheOffer();
    // The wait has run past the moment the first panel was due, and it must not have brought the
    // lobby back either.
    EXPECT_FALSE(startMenu->logout());
    startMenu->switchScreen(std::string("Logout"));
    EXPECT_FALSE(shown("freeSpinPanel"));
    waitForTheOffer();
    EXPECT_TRUE(shown("freeSpinPanel"));
}

TEST_F(StartMenuFreeSpinTest, AClosedDepositOfferIsNotShownBeforeTheNextCalendarDayEastOfUtc) {
    // In developer mode the stored day is ignored, so the logins expected to show nothing would
    // show the panel.
    if (MobileParameter::DEVELOPER_MODE) {
        GTEST_SKIP() << "the developer build offers the deposit offer at every login";
    }
    // UTC+2: the offer is closed at 00:30 local time, still the day before in UTC.
    scheduler.setTimeZone(platform::loop::TimeZone::fixed(120, ""));
    // Midnight UTC of the scheduler's current day, found by rounding the time down to whole days.
    const double dayStart = std::floor(scheduler.epochMs() / FreeSpinOffer::DAY_MS) * FreeSpinOffer::DAY_MS;
    // Moves the clock to 22:30 UTC, which is 00:30 of the following day at UTC+2. The local and
    // the UTC date differ at this moment, so the test can tell which of them is stored.
    scheduler.advance(dayStart + FreeSpinOffer::DAY_MS - 1.5 * HOUR - scheduler.epochMs());
    logIn(depositReply());
    waitForTheOffer();
    click(part(panel("freeSpinPanel"), "closeBtn"));
    EXPECT_FALSE(shown("freeSpinPanel"));
    // The stored value is the local date written as midnight UTC of that date. With dayStart at
    // hour 0 the click comes at hour 22.5, local hour 24.5, which rounds down to hour 24.
    const double closedDay = dayStart + FreeSpinOffer::DAY_MS;
    EXPECT_EQ(data::EncryptedStorage().GlobalFreespin(), closedDay);
    struct Login {
        double at;
        bool offered;
    };
    // The logins are placed in UTC hours after the stored day. At 21.9 it is 23:54 local time,
    // still the day of the closing. At 23.9 the local date has changed, but less than a full day
    // lies between, so there is still no offer. At 24 it returns.
    for (const auto& login : std::vector<Login>{{closedDay + 21.9 * HOUR, false},
                                                {closedDay + 23.9 * HOUR, false},
                                                {closedDay + 24 * HOUR, true}}) {
        scheduler.advance(login.at - scheduler.epochMs());
        logIn(depositReply());
        waitForTheOffer();
        EXPECT_EQ(shown("freeSpinPanel"), login.offered) << (login.at - closedDay) / HOUR;
    }
}

TEST_F(StartMenuFreeSpinTest, ABirthdayOfferWinsAndItsFailedCallClosesThePanelWithALogLine) {
    // The test counts on nothing listening at this port of the own machine, so the call fails
    // without any outside server.
    logIn(birthdayReply("https://127.0.0.1:1/birthday/"));
    waitForTheOffer();
    ASSERT_TRUE(shown("birthdayFreeSpinPanel"));
    EXPECT_FALSE(shown("freeSpinPanel"));
    click(part(panel("birthdayFreeSpinPanel"), "yesBtn"));
    // The panel closes on the click itself, before the outcome of the call is known.
    EXPECT_FALSE(shown("birthdayFreeSpinPanel"));
    // The failure arrives from real networking, not from the scheduler's clock, so the test has to
    // wait for the log line.
    EXPECT_TRUE(settle([&] { return logged("birthdayFreeSpin request failed"); }));
    ASSERT_TRUE(startMenu->logout());
    // The failed call must not leave the offer in place, or the panel would come back with the
    // next lobby.
    EXPECT_EQ(startMenu->freeSpinOffer().hasGlobalFreeSpins(), FreeSpinOffer::NONE);

    // Refusing and closing have the same effect: the offer is gone, also after a return to the
    // lobby and another full delay.
    for (const char* button : {"noBtn", "closeBtn"}) {
        logIn(birthdayReply("https://www.velbrook-casino.example/birthday/"));
        waitForTheOffer();
        click(part(panel("birthdayFreeSpinPanel"), button));
        EXPECT_FALSE(shown("birthdayFreeSpinPanel")) << button;
        startMenu->switchScreen(std::string("Logout"));
        waitForTheOffer();
        EXPECT_FALSE(shown("birthdayFreeSpinPanel")) << button;
    }
    // Only a closed deposit offer stores a day. A day stored here would hold back a deposit offer
    // that the player never saw.
    EXPECT_EQ(data::EncryptedStorage().GlobalFreespin(), std::nullopt);
}

// Bytes that are no picture must leave the loaded picture unset, so that the panel can still use
// its built-in banner.
TEST_F(StartMenuFreeSpinTest, ALoadedPictureShowsOnTheEmptyFrameAtTheBannerSizeAndABrokenOneChangesNothing) {
    StartMenuMediatorTestAccess::pictureLoaded(*startMenu, "not a picture");
    EXPECT_FALSE(startMenu->globalFreeSpinImage());
    const auto file = std::filesystem::temp_directory_path() / "velbrook_free_spin_picture.png";
    // Written to a file and read back to get the bytes of a real PNG, as a download would deliver
    // them. Its size, 100 by 50, is there to show the scaling to the banner size.
    ASSERT_TRUE(platform::display::BitmapData(100, 50, false, 0xFF336699).writePng(file.string()));
    std::ifstream in(file, std::ios::binary);
    StartMenuMediatorTestAccess::pictureLoaded(
        *startMenu, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    std::filesystem::remove(file);
    ASSERT_TRUE(startMenu->globalFreeSpinImage());

    // The picture is loaded before the login. The reply's own picture address is refused, so it
    // cannot replace the picture.
    logIn(depositReply());
    waitForTheOffer();
    ASSERT_TRUE(shown("freeSpinPanel"));
    EXPECT_EQ(image()->currentFrame(), StartMenuMediator::FREE_SPIN_IMAGE_LOADED_FRAME);
    std::shared_ptr<platform::display::Bitmap> bitmap;
    // The bitmap is looked up by its type among the children of the current frame. Finding none
    // would mean that the frame was switched but the picture never added.
    for (const auto& child : image()->children()) {
        if (auto found = std::dynamic_pointer_cast<platform::display::Bitmap>(child)) {
            bitmap = found;
        }
    }
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(bitmap->smoothing());
    // The size comes from scaling, so a small rounding difference is allowed.
    EXPECT_NEAR(bitmap->width(), StartMenuMediator::FREE_SPIN_IMAGE_WIDTH, 0.01);
    EXPECT_NEAR(bitmap->height(), StartMenuMediator::FREE_SPIN_IMAGE_HEIGHT, 0.01);
}

} // namespace mobile::view

namespace mobile::view {

TEST_F(StartMenuFreeSpinTest, TheLocalServersOfferSwitchReachesTheLobby) {
    // This fixture does not restore the site host, so the test keeps the old value and puts it
    // back at the end.
    const auto savedSite = MobileParameter::OPERATOR_SITE_HOST;
    struct Case {
        const char* offer;
        const char* panel;
    };
    for (const auto& c :
         std::vector<Case>{{"birthday", "birthdayFreeSpinPanel"}, {"deposit", "freeSpinPanel"}}) {
        devserver::ServerOptions options;
        options.accounts = std::string(VELBROOK_TEST_DATA) + "/../tools/devserver/accounts.json";
        options.freeSpinOffer = c.offer;
        devserver::test::RunningServer server(options);
        // Each round starts a server of its own, so the host has to be set again from the port
        // that this server reports.
        MobileParameter::OPERATOR_SITE_HOST = "127.0.0.1:" + std::to_string(server.httpPort());
        startMenu->switchScreen(std::string("Login"));
        field("usernameTxt")->setText("demo");
        field("passwordTxt")->setText("demo1234");
        click(part(startMenu->login(), "loginBut"));
        // The login reply comes over a real connection and has to be waited for. Only once the
        // lobby exists does moving the scheduler's clock bring the panel.
        ASSERT_TRUE(settle([&] { return startMenu->logout() != nullptr; })) << c.offer;
        waitForTheOffer();
        EXPECT_TRUE(shown(c.panel)) << c.offer;
        server.stop();
    }
    MobileParameter::OPERATOR_SITE_HOST = savedSite;
}

} // namespace mobile::view
