// What the developer build changes, built with VELBROOK_DEVELOPER_MODE on: the operator's test
// site for the lobby service and the account pages, the development game server, the developer
// banner on every start-menu screen, and the deposit offer at every login.

#include "shell/mobile/view/StartMenuSupport.h"

#include "shell/mobile/data/EncryptedStorage.h"

#include <nlohmann/json.hpp>

namespace mobile::view {

namespace {

using params::MobileParameter;
using platform::display::DisplayObjectContainer;
using support::StartMenuTest;

// The expectations below hold only with the switch on, so a build without it stops here instead of
// failing test by test.
static_assert(MobileParameter::DEVELOPER_MODE, "this program is built with the developer switch on");

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// never scanned.
bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

class DeveloperModeTest : public StartMenuTest {};

} // namespace

TEST(DeveloperModeSitesTest, TheLobbyServiceAndTheGameServerAreTheTestOnes) {
    // The closing slash ends the host name, so a longer host that begins with the same text would
    // not pass.
    const std::string testSite = "https://" + MobileParameter::TEST_SITE_HOST + "/";
    for (const auto& request :
         {MobileParameter::getLoginRequest("a", "b"), MobileParameter::getCreditRequest("s"),
          MobileParameter::getEGMIDRequest(), MobileParameter::getUpdateRequest()}) {
        EXPECT_TRUE(startsWith(request.url(), testSite)) << request.addressForLog();
    }
    EXPECT_TRUE(
        startsWith(MobileParameter::SERVER_IP(), MobileParameter::DEVELOPMENT_GAME_SERVER_HOST + ":"));
}

TEST_F(DeveloperModeTest, EveryScreenShowsTheBannerAndTheRegistrationIsOnTheTestSite) {
    std::vector<std::string> opened;
    // The hook is static and holds a reference to the local list, so it is cleared at the end of
    // the test, before the list goes away.
    StartMenuMediator::openPage = [&](const std::string& url) { opened.push_back(url); };
    for (const char* screen : {"Login", "Logout", "Select Fun Game"}) {
        startMenu->switchScreen(std::string(screen));
        std::shared_ptr<DisplayObjectContainer> shown = startMenu->login();
        // Falls through login, logout and fun-game selection, taking the first screen that exists
        // after the switch.
        if (!shown) {
            shown = startMenu->logout() ? startMenu->logout() : startMenu->funGameSelectionScreen();
        }
        ASSERT_TRUE(shown) << screen;
        auto banner = part(shown, "developerModeBanner");
        ASSERT_TRUE(banner) << screen;
        EXPECT_TRUE(banner->visible()) << screen;
    }
    // The loop ended on the fun-game screen, so the login screen has to be brought back before its
    // button can be clicked.
    startMenu->switchScreen(std::string("Login"));
    click(part(startMenu->login(), "signUpBut"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(startsWith(opened[0], "https://" + MobileParameter::TEST_SITE_HOST + "/")) << opened[0];
    StartMenuMediator::openPage = nullptr;
}

TEST_F(DeveloperModeTest, TheDepositOfferShowsAgainOnTheDayItWasClosed) {
    // A reply that qualifies for the offer: the player may take the deposit free spins, and the
    // template has not been claimed.
    nlohmann::json reply = {
        {"CreditTypeAmount", {{"Amount", 5}}},
        {"LoginSession", {{"LoginSessionId", "s"}, {"UserId", "u"}}},
        {"IsDepositFreespinPossibleForPlayer", true},
        {"ActiveFreespinTemplate",
         {{"WasClaimed", false},
          {"FreeSpins", 10},
          {"MinimalDeposit", 10},
          {"Resources",
           nlohmann::json::array({{{"Key", "indexBannerUrl"}, {"Language", "en"}, {"Value", ""}}})}}},
        {"ClaimLink", "https://www.velbrook-casino.example/claim/"}};
    MobileParameter::CULTUR_CODE = "en";
    // Stamps the offer with the scheduler's present time, so the login that follows falls on the
    // same day.
    data::EncryptedStorage().setGlobalFreespin(scheduler.epochMs());
    startMenu->switchScreen(std::string("Login"));
    StartMenuMediatorTestAccess::loginReply(*startMenu, reply.dump());
    // The panel appears after a delay given in seconds; the extra 50 ms carries the clock just
    // past it.
    scheduler.advance(StartMenuMediator::FREE_SPIN_DELAY * 1000 + 50);
    auto panel = part(startMenu->logout(), "freeSpinPanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->visible());
}

} // namespace mobile::view
