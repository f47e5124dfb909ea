/*
 * Follows a logged-in player from the lobby into a real game and back, watching the machine chosen
 * and the credit shown. SetUp logs in with a canned reply, so a test begins in the lobby with a
 * credit of 12.50 and an empty request list. Some tests hand further replies straight to the
 * menu's handlers; two run the local server and wait with settle for real network traffic. The
 * site host, the denomination and the application pointer are static, so whatever a test puts
 * there has to be taken back.
 */
#include "shell/mobile/view/StartMenuSupport.h"

#include "devserver/TestPeersSupport.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/LoggingSupport.h"
#include "platform/app/NativeApplication.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/Denomination.h"

#include <algorithm>

#include <limits>

namespace mobile::view {

namespace {

using params::MobileParameter;
using platform::display::TextField;
using support::StartMenuTest;

// The amount 12.5 is the credit that later tests expect as "Credit: 12.50" when no newer value was
// accepted.
const char* const LOGIN_REPLY =
    R"({"CreditTypeAmount":{"Amount":12.5},"Nickname":"Nick","LoginSession":{"LoginSessionId":"s1","UserId":"7"}})";

class StartMenuRealPlayTest : public StartMenuTest {
protected:
    void SetUp() override {
        StartMenuTest::SetUp();
        // Saved before a test can point the host at its own local server, whose port is gone once
        // the test ends.
        savedSite = MobileParameter::OPERATOR_SITE_HOST;
        startMenu->switchScreen(std::string("Login"));
        StartMenuMediatorTestAccess::loginReply(*startMenu, LOGIN_REPLY);
        // Drops whatever was recorded up to here, so that requests[0] in a test is the first one
        // caused by the test itself.
        requests.clear();
    }
    void TearDown() override {
        // The class's own statics go back first, then the base class clears up the rest. gtest
        // calls TearDown after a failed assertion too, so the next test does not inherit the
        // server address or the denomination.
        MobileParameter::OPERATOR_SITE_HOST = savedSite;
        common::logic::BrivaneDenominationLogic::denomination = nullptr;
        StartMenuTest::TearDown();
    }
    // Reads the text on the lobby, so the lobby must be on view when it is called.
    std::string credit() const {
        return std::dynamic_pointer_cast<TextField>(part(startMenu->logout(), "userCreditTxt"))->text();
    }
    std::string status() const {
        return std::dynamic_pointer_cast<TextField>(part(startMenu->splashScreen(), "status"))->text();
    }

    std::string savedSite;
};

} // namespace

TEST_F(StartMenuRealPlayTest, AGameButtonConnectsOnAFreeMachineOfTheLocalServerAndStartsTheGame) {
    // The port is known once the server runs, so the host address is set after this line and
    // before the click that sends the first request.
    devserver::test::RunningServer server(devserver::ServerOptions{});
    MobileParameter::OPERATOR_SITE_HOST = "127.0.0.1:" + std::to_string(server.httpPort());
    click(part(startMenu->logout(), "but_CND"));
    // The splash for the chosen game is up straight after the click, before any reply has been
    // handled.
    ASSERT_TRUE(startMenu->splashScreen());
    EXPECT_EQ(startMenu->splashScreen()->currentFrame(), 7);
    EXPECT_EQ(status(), "Connecting...");
    EXPECT_EQ(MobileParameter::CONTENT_ID, "10");
    EXPECT_EQ(MobileParameter::GAME_CLASS_Name, "Cindral");
    // Has to be an ASSERT: requests[0] below would read past the end of an empty list.
    ASSERT_TRUE(settle([&] { return !requests.empty(); }));
    server.stop();
    EXPECT_EQ(requests[0].type, "DO_RESET");
    EXPECT_EQ(requests[0].payload, "FINISHED_LOG_PROCESS");
    EXPECT_TRUE(MobileParameter::REALPLAY);
    // The local server's machines of a game are numbered content id * 100 + 1 on; every third is taken.
    const int machine = std::stoi(MobileParameter::EGMID);
    // Content id 10 gives machines from 1001 on. The fixed draw of 0.99 starts the search near
    // index 50, so a number below 1041 would mean the search began elsewhere, for instance at the
    // first free machine, 1002.
    EXPECT_GE(machine, 1041);
    // The taken machines are 1001, 1004, 1007 and so on, which leave 1 when 1000 is subtracted and
    // the rest divided by 3. 1049 would be taken (49 % 3 is 1), 1050 is free (50 % 3 is 2).
    EXPECT_NE((machine - 1000) % 3, 1);
}

TEST_F(StartMenuRealPlayTest,
       AfterARealGameAListWithoutAFreeMachineGivesConnectionErrorNotTheEarlierMachine) {
    click(part(startMenu->logout(), "but_quintel"));
    // An entry without a "Locked" field counts as free, so 905 is taken and stored.
    StartMenuMediatorTestAccess::machineReply(*startMenu, R"([{"Id":"905"}])");
    ASSERT_EQ(MobileParameter::EGMID, "905");
    startMenu->switchScreen();
    // Leads back to the lobby, which is still the remembered screen, so that a second game can be
    // chosen while 905 is stored.
    startMenu->switchScreen(std::string(StartMenuMediator::LAST_SCREEN));
    click(part(startMenu->logout(), "but_velkara"));
    StartMenuMediatorTestAccess::machineReply(*startMenu, R"([{"Id":"906","Locked":true}])");
    EXPECT_EQ(status(), "Connection failed...");
    // Were 905 still here, the next game could start on the machine of the game before.
    EXPECT_EQ(MobileParameter::EGMID, "");
    // A reply that cannot be read ends in the same error splash as a list without a free machine.
    StartMenuMediatorTestAccess::machineReply(*startMenu, "not json");
    EXPECT_EQ(status(), "Connection failed...");
}

TEST_F(StartMenuRealPlayTest, GoToStartMenuShowsTheLobbyWithTheGamesCreditInMoneyByItsDenomination) {
    click(part(startMenu->logout(), "but_quintel"));
    StartMenuMediatorTestAccess::machineReply(*startMenu, R"([{"Id":"1"}])");
    startMenu->switchScreen();
    // At a denomination of 0.04 a unit of money is 25 points.
    common::logic::BrivaneDenominationLogic::denomination =
        std::make_shared<common::models::Denomination>(common::models::Denomination::factorOf(0.04));
    // The game reports points, the lobby shows money: 2500 points at 25 to the unit are 100.00.
    // The denomination is set first because the number cannot be converted without it.
    startMenu->setUserCredit(2500);
    startMenu->switchScreen(std::string(StartMenuMediator::LAST_SCREEN));
    ASSERT_TRUE(startMenu->logout());
    EXPECT_EQ(credit(), "Credit: 100.00");
    // Once back in the lobby the kept credit is what the back key or a later return shows.
    startMenu->switchScreen(std::string("Logout"));
    EXPECT_EQ(credit(), "Credit: 100.00");
}

TEST_F(StartMenuRealPlayTest, ARefreshedCreditIsKeptInTheUserRecordForTheNextLobby) {
    StartMenuMediatorTestAccess::creditReply(*startMenu, "77.5");
    EXPECT_EQ(credit(), "Credit: 77.50");
    EXPECT_EQ(startMenu->user()->Credit(), 77.5);
    // The lobby is built anew and takes its text from the user record. If the reply had changed
    // the visible text alone, 12.50 would be back here.
    startMenu->switchScreen(std::string("Logout"));
    EXPECT_EQ(credit(), "Credit: 77.50");
}

TEST_F(StartMenuRealPlayTest, ACreditThatIsNoFiniteNumberIsNeitherKeptNorShown) {
    auto warnings = std::make_shared<logging::testing::RecordingPublisher>();
    const auto logger = logging::Logger::getLogger("net.lumora.mobile.view.StartMenuMediator");
    // The logger is looked up by name and shared, so the recorder is taken off again at the end of
    // the test.
    logger->addPublisher(warnings);
    // Too large for a number of the reader: the reply is no number at all.
    StartMenuMediatorTestAccess::creditReply(*startMenu, "1e400");
    EXPECT_EQ(credit(), "Credit: 12.50");
    click(part(startMenu->logout(), "but_quintel"));
    StartMenuMediatorTestAccess::machineReply(*startMenu, R"([{"Id":"1"}])");
    startMenu->switchScreen();
    for (double reported : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()}) {
        // Called with no screen up, as when a running game reports its credit.
        startMenu->setUserCredit(reported);
    }
    EXPECT_EQ(startMenu->user()->Credit(), 12.5);
    startMenu->switchScreen(std::string(StartMenuMediator::LAST_SCREEN));
    EXPECT_EQ(credit(), "Credit: 12.50");
    logger->removePublisher(warnings);
    // Exactly three, one for each of NaN, plus and minus infinity. The unreadable reply at the
    // start does not add a line with these words.
    EXPECT_EQ(std::count_if(
                  warnings->received().begin(), warnings->received().end(),
                  [](const std::string& line) { return line.find("no finite number") != std::string::npos; }),
              3);
}

TEST_F(StartMenuRealPlayTest, ReturningFromTheBackgroundOnTheLobbyRefreshesTheCreditFromTheService) {
    devserver::ServerOptions options;
    options.accounts = std::string(VELBROOK_TEST_DATA) + "/../tools/devserver/accounts.json";
    devserver::test::RunningServer server(options);
    MobileParameter::OPERATOR_SITE_HOST = "127.0.0.1:" + std::to_string(server.httpPort());
    platform::app::NativeApplication application("1.0");
    StartMenuMediator::application = &application;
    // SetUp's login was a canned reply. The test goes through the login form so that the session
    // used for the refresh comes from the running server.
    startMenu->switchScreen(std::string("Login"));
    std::dynamic_pointer_cast<TextField>(part(startMenu->login(), "usernameTxt"))->setText("demo");
    std::dynamic_pointer_cast<TextField>(part(startMenu->login(), "passwordTxt"))->setText("demo1234");
    click(part(startMenu->login(), "loginBut"));
    ASSERT_TRUE(settle([&] { return startMenu->logout() != nullptr; }));
    // The login already showed a credit. Overwriting the text makes sure that the amount awaited
    // below comes from the refresh and not from the login.
    std::dynamic_pointer_cast<TextField>(part(startMenu->logout(), "userCreditTxt"))->setText("shown before");
    application.activate();
    EXPECT_TRUE(settle([&] { return credit() == "Credit: 1,000.00"; })) << credit();
    server.stop();
    // The application is a local object, so the static pointer must not outlive this test.
    StartMenuMediator::application = nullptr;
}

} // namespace mobile::view
