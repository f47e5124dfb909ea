/*
 * Tests the login screen and what follows from it: placeholders and error marks, the caret and
 * focus of the fields, accepted, refused and unanswered logins, the pages opened in the browser,
 * and the number format of the credit. Some tests hand a reply straight to the mediator, others
 * log in over a real connection to a local server. In both cases the way leads from the login
 * screen over the splash screen to the lobby, or to a failure text with a button back. Much of the
 * state is static and shared between tests, so what a test changes is put back.
 */
#include "shell/mobile/view/StartMenuSupport.h"

#include "devserver/TestPeersSupport.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/LoggingSupport.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TypedEntry.h"
#include "platform/input/KeyInput.h"
#include "shell/mobile/data/EncryptedStorage.h"

#include <boost/asio/ip/tcp.hpp>

#include <algorithm>
#include <limits>

namespace mobile::view {

namespace {

using params::MobileParameter;
using platform::display::TextField;
using support::StartMenuTest;

// Every test starts on the login screen with a session and user id of "earlier". That marker lets
// a test tell whether a login has written new values or left the old ones alone.
class StartMenuLoginTest : public StartMenuTest {
protected:
    void SetUp() override {
        StartMenuTest::SetUp();
        // Kept because several tests point the host at a local port or an example site; TearDown()
        // puts it back even when a test ends early at a failed ASSERT.
        savedSite = MobileParameter::OPERATOR_SITE_HOST;
        MobileParameter::SESSIONID = "earlier";
        MobileParameter::USERID = "earlier";
        logging::Logger::getLogger("net.lumora.mobile.view.StartMenuMediator")->addPublisher(log);
        startMenu->switchScreen(std::string("Login"));
    }
    void TearDown() override {
        logging::Logger::getLogger("net.lumora.mobile.view.StartMenuMediator")->removePublisher(log);
        MobileParameter::OPERATOR_SITE_HOST = savedSite;
        StartMenuTest::TearDown();
    }
    void typeAndLogin(const std::string& userName, const std::string& password) {
        field("usernameTxt")->setText(userName);
        field("passwordTxt")->setText(password);
        click(part(startMenu->login(), "loginBut"));
    }
    // Reads through a newly created storage object, so it shows what was really stored and not
    // what the menu holds in memory.
    static std::string storedUserName() { return data::EncryptedStorage().UserData()->UserName(); }

    std::string savedSite;
    std::shared_ptr<logging::testing::RecordingPublisher> log =
        std::make_shared<logging::testing::RecordingPublisher>();
};

} // namespace

// The placeholders are ordinary text in the fields, so the login has to recognise them and refuse
// them just like empty input. An accepted placeholder would be sent to the server as a user name.
TEST_F(StartMenuLoginTest, AnEmptyStoreShowsThePlaceholdersWhichTheLoginRefusesWithBothMarks) {
    EXPECT_EQ(field("usernameTxt")->text(), "E-Mail");
    EXPECT_EQ(field("passwordTxt")->text(), StartMenuMediator::DEFAULT_PWD);
    EXPECT_FALSE(part(startMenu->login(), "usernameErrorTxt")->visible());
    click(part(startMenu->login(), "loginBut"));
    ASSERT_TRUE(startMenu->login());
    EXPECT_TRUE(part(startMenu->login(), "usernameErrorTxt")->visible());
    EXPECT_TRUE(part(startMenu->login(), "passwordErrorTxt")->visible());
    // Here only the user name is missing. A password alone must not get the player past the login
    // screen.
    typeAndLogin("", "secret");
    ASSERT_TRUE(startMenu->login());
    EXPECT_TRUE(part(startMenu->login(), "usernameErrorTxt")->visible());
    // Shows that no login has started: STATE reads 0 while a login is waiting for its reply.
    EXPECT_EQ(StartMenuMediator::STATE, 1);
}

TEST_F(StartMenuLoginTest, ClickOnThePasswordEmptiesThePlaceholderAndKeepsATypedOneWithTheCaretAtItsEnd) {
    // Focus is kept by the stage, so the menu must be added to one before a click can give a field
    // the focus.
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(host);
    click(field("passwordTxt"));
    EXPECT_EQ(field("passwordTxt")->text(), "");
    EXPECT_EQ(stage->focus(), field("passwordTxt"));
    field("passwordTxt")->setText("typed");
    // Puts the caret at the start on purpose. Otherwise the expected index 5, the length of
    // "typed", could be left over from setText() instead of coming from the click.
    field("passwordTxt")->setSelection(0, 0);
    click(field("passwordTxt"));
    EXPECT_EQ(field("passwordTxt")->text(), "typed");
    EXPECT_EQ(field("passwordTxt")->caretIndex(), 5);
}

TEST_F(StartMenuLoginTest, ALongUserNameOrPasswordKeepsItsEndInViewAsItIsTyped) {
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(host);
    platform::input::KeyInput keys(stage);
    // Both fields are checked because the password field could scroll differently from the plain
    // one.
    for (const char* name : {"usernameTxt", "passwordTxt"}) {
        click(field(name));
        ASSERT_EQ(stage->focus(), field(name));
        EXPECT_TRUE(platform::display::testing::typedWithTheCaretInView(keys, *field(name), "w", 150));
        // A negative origin means that the text has moved to the left. Without this check a field
        // wide enough for all 150 letters would pass without ever scrolling.
        EXPECT_LT(field(name)->textOrigin().x, 0) << name << ": its start has gone out at the left";
    }
}

TEST_F(StartMenuLoginTest, VersionTextIsVAndTheVersionOrEmptyForUndefined) {
    const auto saved = MobileParameter::APP_VERSION_NUMBER;
    // "undefined" is ordinary text here, standing for a version that was never set, and must not
    // appear on screen as "vundefined".
    for (const auto& [version, shown] :
         std::vector<std::pair<std::string, std::string>>{{"1.4.2", "v1.4.2"}, {"undefined", ""}}) {
        MobileParameter::APP_VERSION_NUMBER = version;
        // The screen is entered again so that it takes up the version just set.
        startMenu->switchScreen(std::string("Login"));
        EXPECT_EQ(field("versionTxt")->text(), shown) << version;
    }
    MobileParameter::APP_VERSION_NUMBER = saved;
}

TEST_F(StartMenuLoginTest, RepliesWithoutCreditOrSessionFailAndStoreNothing) {
    // Each reply lacks something a login needs: the credit, the whole session, the session id or
    // the amount. The last two are no JSON at all. A reply with credit but no session id must fail
    // too, since there would be nothing to play with.
    for (const char* reply :
         {R"({"ErrorMessage":"AUTHENTICATION_FAILED"})", R"({"CreditTypeAmount":{"Amount":5}})",
          R"({"CreditTypeAmount":{"Amount":5},"LoginSession":{"UserId":"7"}})",
          R"({"CreditTypeAmount":{},"LoginSession":{"LoginSessionId":"s","UserId":"7"}})", "not json", ""}) {
        // The reply before has left the menu on the splash screen, so each round has to go back to
        // the login first.
        startMenu->switchScreen(std::string("Login"));
        typeAndLogin("player", "pw");
        // The text goes straight to the mediator, so the outcome depends on the reply alone and
        // not on a server.
        StartMenuMediatorTestAccess::loginReply(*startMenu, reply);
        EXPECT_TRUE(startMenu->splashScreen()) << reply;
        EXPECT_EQ(std::dynamic_pointer_cast<TextField>(part(startMenu->splashScreen(), "status"))->text(),
                  "Login failed...")
            << reply;
        // The user name was typed in, yet it may only be stored after a login that succeeded.
        EXPECT_EQ(storedUserName(), "") << reply;
        EXPECT_EQ(MobileParameter::SESSIONID, "earlier") << reply;
    }
    // A failed login must not send any request on to the rest of the shell; a successful one sends
    // DO_RESET.
    EXPECT_TRUE(requests.empty());
}

// A refused login's splash as the player sees it: "Login failed..." in red on its dark plate, the
// way back to the login under it.
TEST_F(StartMenuLoginTest, ARefusedLoginShowsItsFailureReadablyOnTheSplash) {
    typeAndLogin("player", "pw");
    StartMenuMediatorTestAccess::loginReply(*startMenu, R"({"ErrorMessage":"AUTHENTICATION_FAILED"})");
    ASSERT_TRUE(startMenu->splashScreen());
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    stage->addChild(host);
    // The picture starts as opaque black, so places where the stage draws nothing have a fixed
    // colour to compare.
    platform::display::BitmapData picture(640, 1136, false, 0xFF000000);
    platform::display::Renderer().renderStage(*stage, picture);
    EXPECT_TRUE(platform::display::testing::matchesGolden(picture, "startmenu_login_failed", 12));
}

// The name falls back to what the player typed, since the reply itself holds no other name. The
// session values, the stored user name and the one DO_RESET request belong to the same success and
// are checked together.
TEST_F(StartMenuLoginTest, AnEmptyNicknameShowsTheUserNameAndTheCreditInMoney) {
    typeAndLogin("player@example.org", "pw");
    StartMenuMediatorTestAccess::loginReply(
        *startMenu,
        R"({"CreditTypeAmount":{"Amount":1000000},"Nickname":"","LoginSession":{"LoginSessionId":"s1","UserId":"7"}})");
    ASSERT_TRUE(startMenu->logout());
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(part(startMenu->logout(), "usernameTxt"))->text(),
              "player@example.org");
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(part(startMenu->logout(), "userCreditTxt"))->text(),
              "Credit: 1,000,000.00");
    EXPECT_EQ(MobileParameter::SESSIONID, "s1");
    EXPECT_EQ(MobileParameter::USERID, "7");
    EXPECT_EQ(storedUserName(), "player@example.org");
    // An ASSERT, because the next lines read requests[0].
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, "DO_RESET");
    EXPECT_EQ(requests[0].payload, "");
}

TEST_F(StartMenuLoginTest, TheDemoAccountLogsInAgainstTheLocalServerAndAWrongPasswordDoesNot) {
    devserver::ServerOptions options;
    options.accounts = std::string(VELBROOK_TEST_DATA) + "/../tools/devserver/accounts.json";
    devserver::test::RunningServer server(options);
    MobileParameter::OPERATOR_SITE_HOST = "127.0.0.1:" + std::to_string(server.httpPort());
    // The space and the ampersand have to be encoded when the password is sent; a bare ampersand
    // would split the form data into two fields.
    typeAndLogin("demo", "wrong pass&word");
    EXPECT_TRUE(startMenu->splashScreen());
    EXPECT_EQ(StartMenuMediator::STATE, 0);
    // The hidden loader is the sign that the reply has been handled. The splash alone is not
    // enough, since it appears as soon as the login starts.
    ASSERT_TRUE(settle(
        [&] { return startMenu->splashScreen() && !part(startMenu->splashScreen(), "loader")->visible(); }));
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(part(startMenu->splashScreen(), "status"))->text(),
              "Login failed...");
    click(part(startMenu->splashScreen(), "restartLogin"));
    // At the finest level the log holds as much as it ever will, which makes the search for the
    // password at the end a strict one.
    logging::Logger::getLogger("net.lumora.mobile.view.StartMenuMediator")->setLevel(&logging::Level::FINEST);
    typeAndLogin("demo", "demo1234");
    // On a failure the message shows the splash text and the last log line, because a login that
    // never arrives says nothing about its cause by itself.
    ASSERT_TRUE(settle([&] { return startMenu->logout() != nullptr; }))
        << (startMenu->splashScreen()
                ? std::dynamic_pointer_cast<TextField>(part(startMenu->splashScreen(), "status"))->text()
                : "no splash")
        << (log->received().empty() ? "" : log->received().back());
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(part(startMenu->logout(), "usernameTxt"))->text(),
              "Demo Player");
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(part(startMenu->logout(), "userCreditTxt"))->text(),
              "Credit: 1,000.00");
    EXPECT_EQ(MobileParameter::USERID, "1001");
    EXPECT_NE(std::find(log->received().begin(), log->received().end(),
                        "startLoginService.onHttpResponse() status 200"),
              log->received().end());
    // The logger is shared by name and outlives the test, so its own level is taken off again.
    logging::Logger::getLogger("net.lumora.mobile.view.StartMenuMediator")->setLevel(nullptr);
    server.stop();
    for (const auto& line : log->received()) {
        // "word" is the end of the wrong password and also part of the field name "password", so a
        // line with either of them fails.
        EXPECT_EQ(line.find("word"), std::string::npos) << line;
    }
}

TEST_F(StartMenuLoginTest, ALoginUnansweredFor30SecondsEndsInTheLoginErrorWithAFixedLogText) {
    boost::asio::io_context context;
    // Listens on a free port chosen by the system but never accepts or answers. The connection can
    // be made, so the login waits for a reply instead of failing at once.
    boost::asio::ip::tcp::acceptor silent(context, {boost::asio::ip::address_v4::loopback(), 0});
    MobileParameter::OPERATOR_SITE_HOST = "127.0.0.1:" + std::to_string(silent.local_endpoint().port());
    typeAndLogin("demo", "secret-pw");
    scheduler.runDue(); // the request goes out
    // 29.9 seconds pass and the login must still be waiting; the 200 ms added below bring it to
    // 30.1 and past the limit.
    scheduler.advance(29'900);
    EXPECT_EQ(StartMenuMediator::STATE, 0);
    EXPECT_TRUE(part(startMenu->splashScreen(), "loader")->visible());
    scheduler.advance(200);
    // The scheduler only triggers the time-out. The cancelled request reports back through real
    // networking, so its result has to be waited for.
    ASSERT_TRUE(settle([&] { return part(startMenu->splashScreen(), "restartLogin")->visible(); }));
    EXPECT_TRUE(part(startMenu->splashScreen(), "restartLogin")->visible());
    ASSERT_FALSE(log->received().empty());
    // Status 0 means that no HTTP answer came. The text is fixed, so neither the password nor the
    // host can get into the log, as the loop below confirms.
    EXPECT_EQ(log->received().back(), "login request failed, status 0");
    for (const auto& line : log->received()) {
        EXPECT_EQ(line.find("secret-pw"), std::string::npos) << line;
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
    }
}

TEST_F(StartMenuLoginTest, TheAccountAndHelpControlsOpenTheirPagesInTheBrowser) {
    std::vector<std::string> opened;
    // The function refers to the local list, so it is taken out again before the test ends and the
    // list is gone.
    StartMenuMediator::openPage = [&](const std::string& url) { opened.push_back(url); };
    MobileParameter::OPERATOR_SITE_HOST = "www.site.example";
    MobileParameter::CULTUR_CODE = "de";
    for (const char* control : {"signUpBut", "forgottenPWDTxt", "lizenzBut", "lgaLizenzBut", "plus18But"}) {
        click(part(startMenu->login(), control));
    }
    // The session id becomes part of the path and must stay a single segment. The space turns into
    // %20, and in the second id the slashes, the question mark and the hash are encoded too, so
    // they cannot start a new segment, a query or a fragment.
    MobileParameter::SESSIONID = "s 1";
    startMenu->switchScreen(std::string("Logout"));
    click(part(startMenu->logout(), "chargeAccountBut"));
    click(part(startMenu->logout(), "withdrawBut"));
    MobileParameter::SESSIONID = "../../account/delete?all=1#";
    click(part(startMenu->logout(), "chargeAccountBut"));
    // Encoding leaves dots as they are, so this id would still mean the parent folder. No page is
    // opened for it: nine clicks in this test give eight addresses.
    MobileParameter::SESSIONID = "..";
    click(part(startMenu->logout(), "withdrawBut"));
    StartMenuMediator::openPage = nullptr;
    MobileParameter::CULTUR_CODE = "en";
    // The registration and imprint pages follow the culture de, while the lost-login page is
    // expected under en and the session pages have no language part.
    const std::vector<std::string> expected = {"https://www.site.example/de/user/registration/1/",
                                               "https://www.site.example/en/user/lostLogin/1/",
                                               "https://www.site.example/de/imprint/",
                                               StartMenuMediator::REGULATOR_SITE,
                                               StartMenuMediator::HELP_PAGE,
                                               "https://www.site.example/loginExisting/s%201/",
                                               "https://www.site.example/loginExistingWithdraw/s%201/",
                                               "https://www.site.example/loginExisting/"
                                               "..%2F..%2Faccount%2Fdelete%3Fall%3D1%23/"};
    EXPECT_EQ(opened, expected);
}

// With these arguments a comma groups and a point separates the decimals. Around 9.2e16 the amount
// in cents no longer fits a 64-bit integer, so the larger values show that the format does not
// depend on one. They also show that the shortest digits that identify the double are used and
// filled up with zeros, as 1e25 is not exactly representable. A result that rounds to zero loses
// its minus sign.
TEST(StartMenuNumberFormatTest, CreditsAreRoundedHalfUpGroupedInThreesWithTwoForcedDecimals) {
    const std::vector<std::pair<double, const char*>> cases = {
        {0, "0.00"},
        {12.5, "12.50"},
        {12.346, "12.35"},
        {1000000, "1,000,000.00"},
        {-1234, "-1,234.00"},
        {0.005, "0.01"},
        {-0.001, "0.00"},
        {92233720368547758.07, "92,233,720,368,547,760.00"},
        {1e19, "10,000,000,000,000,000,000.00"},
        {-1e25, "-10,000,000,000,000,000,000,000,000.00"},
        {123456789012345678.0, "123,456,789,012,345,680.00"}};
    for (const auto& [value, shown] : cases) {
        EXPECT_EQ(StartMenuMediator::numberFormat(value, 2, true, false), shown) << value;
    }
    // Builds the text for 1e300: a 1 followed by 300 zeros, which makes 100 groups of ",000".
    std::string huge = "1";
    for (int zeros = 300; zeros > 0; zeros -= 3) {
        huge += ",000";
    }
    EXPECT_EQ(StartMenuMediator::numberFormat(1e300, 2, true, false), huge + ".00");
    // The largest double has 309 digits before the point, which need 102 commas (308 / 3, rounded
    // down), and ".00" adds three more characters.
    EXPECT_EQ(StartMenuMediator::numberFormat(std::numeric_limits<double>::max(), 2, true, false).size(),
              309u + 102u + 3u);
    // A value that is not a number gives empty text, so the player never sees "nan" as a credit.
    EXPECT_EQ(StartMenuMediator::numberFormat(std::numeric_limits<double>::quiet_NaN(), 2, true, false), "");
    // The defaults differ from the credit format: a point groups, a comma separates the decimals,
    // and no zeros are added, so 7 stays "7".
    EXPECT_EQ(StartMenuMediator::numberFormat(1234.5), "1.234,5");
    EXPECT_EQ(StartMenuMediator::numberFormat(7), "7");
}

} // namespace mobile::view
