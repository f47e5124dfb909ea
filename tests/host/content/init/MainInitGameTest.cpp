// The driver from "loadContent" on: game creation, equipping and showing, the running game's
// events and the teardown.

#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/client/util/Utils.h"
#include "foundation/events/MobileEvent.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/gui/model/GlobalConfigModel.h"
#include "gui/forms/winForm/WinForm.h"
#include "host/client/interfaces/content/betting/AsyncBettingModel.h"
#include "host/content/init/HostStartSupport.h"
#include "host/content/init/InitManager.h"
#include "host/content/init/LaunchContentEvent.h"
#include "host/content/init/LoadContentEvent.h"
#include "host/content/init/LoginMechanismType.h"
#include "host/content/init/MainInit.h"
#include "platform/app/FakePageBridge.h"
#include "session/client/interfaces/general/event/MoneyInfoChangedEvent.h"
#include "session/client/interfaces/user/event/LoginUserCompletedEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace content::init {
namespace {

using client::settings::VariableHolder;
using testing::StandInContent;

// The helpers read state through the current driver, host and services, so they stay right after a
// reset or when a test replaces the host.
class MainInitGameTest : public testing::HostStartFixture {
protected:
    void toggleSound() {
        host->dispatchEvent(std::make_shared<::events::MobileEvent>(::events::MobileEvent::TOGGLE_SOUND));
    }
    // True when the form exists, hangs on the movie itself and holds the connection error title. A
    // form that was built but has been taken off, or one with another title, does not count.
    bool connectionErrorShown() const {
        auto form = driver()->fatalErrorForm();
        return form && form->parent() == host && fieldHolding(*form, MainInit::CONNECTION_ERROR_TITLE);
    }
    // Reads the last money service in the list and gives zero as long as none has been made.
    int creditRequests() const {
        return services->money.empty() ? 0 : services->money.back()->creditRequests;
    }
};

// Covers the two steps of a start. Creation starts the content and gives it its factory, info and
// GUI, while the root clip still has no parent. The configured signal then puts it in the holder
// and switches the menu's screen.
TEST_F(MainInitGameTest, TheGameIsEquippedButStaysOutsideTheHolderUntilItIsConfigured) {
    // Set to a value other than the expected 2000, so the check below can't pass on a leftover.
    client::interfaces::content::betting::AsyncBettingModel::ASYNC_BETTING_INTERVAL = 1000;
    startToGame();
    EXPECT_EQ(client::interfaces::content::betting::AsyncBettingModel::ASYNC_BETTING_INTERVAL, 2000)
        << "bookkeepings made from now on send at the start's interval";
    auto root = game();
    ASSERT_NE(root, nullptr);
    auto content = root->content();
    EXPECT_EQ(content->starts, 1);
    EXPECT_EQ(content->mvcStarts, 1);
    EXPECT_EQ(content->getServiceFactory(), VariableHolder::getInstance().getServiceFactory());
    ASSERT_NE(content->ContentInfo(), nullptr);
    EXPECT_EQ(content->ContentInfo()->name, "Game 9");
    EXPECT_EQ(gameGui(), driver()->hostGuiServices());
    EXPECT_EQ(VariableHolder::getInstance().ContentSize().x, 640);
    EXPECT_EQ(root->parent(), nullptr);
    // The screens are counted first, so that showing the game is seen to switch the menu exactly
    // once.
    const auto screensBefore = shell.menu->screens.size();

    content->configured();
    EXPECT_EQ(root->parent(), host->root_mc());
    ASSERT_EQ(shell.menu->screens.size(), screensBefore + 1);
    EXPECT_EQ(shell.menu->screens.back(), "");
    EXPECT_TRUE(driver()->gameShown());
}

// The second event carries the same valid service factory, so the running game is the reason
// nothing is created. A start count still at one shows that the existing content was not started
// again either.
TEST_F(MainInitGameTest, ASecondLoadContentWithinOneStartCreatesNoSecondGame) {
    startToGame();
    auto first = game();
    auto again = std::make_shared<LoadContentEvent>();
    again->serviceFactory = VariableHolder::getInstance().getServiceFactory();
    driver()->eventHandler(again);
    EXPECT_EQ(game(), first);
    EXPECT_EQ(first->content()->starts, 1);
}

// Uses the same signal as a good configuration, but with an error text. The game is created and
// stays without a parent, and its GUI shows the dialog.
TEST_F(MainInitGameTest, AConfigurationErrorShowsItsDialogAndLeavesTheGameHidden) {
    startToGame();
    game()->content()->configured("configurationERROR");
    EXPECT_EQ(game()->parent(), nullptr);
    EXPECT_TRUE(shows(gameGui(), MainInit::CONFIGURATION_ERROR_TEXT));
}

// The table may list games that have no constructor. For those, create() has to give null, and for
// the others an object.
TEST_F(MainInitGameTest, OnlyTheEntriesOfBuiltGamesCreateAGameAndNamesAreExact) {
    for (const auto& entry : GameRootClasses::entries()) {
        if (entry.name != testing::StandInGame::NAME) {
            EXPECT_EQ(GameRootClasses::create(entry.name) != nullptr, entry.construct != nullptr)
                << entry.name;
        }
    }
    // Names match by exact spelling and case, so "Quintel" is found and "quintel" is not. A game
    // listed under a code can't be made by its other name.
    EXPECT_NE(GameRootClasses::create(testing::StandInGame::NAME), nullptr);
    EXPECT_EQ(GameRootClasses::create("standingame"), nullptr);
    EXPECT_NE(GameRootClasses::create("Quintel"), nullptr);
    EXPECT_EQ(GameRootClasses::create("quintel"), nullptr);
    EXPECT_EQ(GameRootClasses::create("Astrevo"), nullptr) << "Astrevo is created by its code AVO27";
    std::vector<std::string> names;
    // Pins the order of the first eight entries; at() throws if the table ever gets shorter than
    // that.
    for (size_t i = 0; i < 8; ++i) {
        names.push_back(GameRootClasses::entries().at(i).name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"AVO27", "Quintel", "Velkara", "Lorimont", "Pyrelle",
                                               "Cindral", "Vorrick", "Halvane"}));
}

// The game session is already open when the name turns out to be unknown, so it has to be closed
// again, and no credit timer may be left running without a game.
TEST_F(MainInitGameTest, AGameNameOutsideTheTableClosesTheGameSessionAndShowsTheConnectionErrorScreen) {
    params::MobileParameter::GAME_CLASS_Name = "UNDEFIND";
    startToGame();
    EXPECT_EQ(VariableHolder::getInstance().currentContent(), nullptr);
    EXPECT_TRUE(gameTransport().closed);
    EXPECT_EQ(shell.menu->screens.back(), "Connection Error");
    EXPECT_FALSE(driver()->keepAliveRunning());
}

// Same failure as in the test before, but with no menu to show the error screen, so the driver's
// own form has to appear.
TEST_F(MainInitGameTest, WithoutAStartMenuAGameNameOutsideTheTableEndsOnTheConnectionErrorForm) {
    shell.menu = nullptr;
    // The movie is created again after the menu was taken away, so that it starts without one. The
    // holder's stage must then point to the new movie, on which the form is expected.
    host = InitMovie::create(&MainInit::create, parameters);
    VariableHolder::getInstance().StageMC(host);
    params::MobileParameter::GAME_CLASS_Name = "UNDEFIND";
    startToGame();
    EXPECT_TRUE(gameTransport().closed);
    EXPECT_TRUE(connectionErrorShown());
}

// Width and height are scaled apart. The width is always stretched by 1080/640, while the height
// first gives up one band for each toolbar.
TEST_F(MainInitGameTest, TheStretchedGameLeavesABandForEachToolbarTheLaunchAsksFor) {
    struct Case {
        int hideUserToolbar;
        int showMenuToolbar;
        double holderY;
        double scaleY;
    };
    client::util::Constants::STAGE_WIDTH = 1080;
    client::util::Constants::STAGE_HEIGHT = 1920;
    // A toolbar is 25 units high on a stage of 1136, which makes about 42.25 on one of 1920.
    const double band = 1920.0 * 25 / 1136;
    startToGame();
    // With the user toolbar alone the holder moves down one band and the scale is about 1.653.
    // With neither toolbar it stays at 0 with about 1.690. With both, the scale falls to about
    // 1.616, but the holder still moves one band, because the menu toolbar takes its space at the
    // bottom.
    for (const auto& c : {Case{0, 0, band, (1920 - band) / 1136}, Case{1, 0, 0, 1920.0 / 1136},
                          Case{0, 1, band, (1920 - 2 * band) / 1136}}) {
        // Put back to the top for each case, so the position checked below comes from this pass
        // and not from the one before.
        host->root_mc()->setY(0);
        auto launch =
            std::dynamic_pointer_cast<client::interfaces::lobby::model::ContentLaunchConfigurationModel>(
                VariableHolder::getInstance().getContentLaunchConf());
        launch->hideUserToolbar = c.hideUserToolbar;
        launch->showMenuToolbar = c.showMenuToolbar;
        const double scale = driver()->scaleContent(game());
        EXPECT_NEAR(scale, c.scaleY, 1e-9);
        EXPECT_NEAR(game()->scaleX(), 1080.0 / 640, 1e-9);
        EXPECT_NEAR(host->root_mc()->y(), c.holderY, 1e-9);
    }
    // The stage size is static and is set back for the tests that follow.
    client::util::Constants::STAGE_WIDTH = 640;
    client::util::Constants::STAGE_HEIGHT = 1136;
}

// Checks both edges of the interval: one millisecond short gives no request, and the next
// millisecond gives the first. After the teardown three more intervals pass and the count must not
// move.
TEST_F(MainInitGameTest, CreditsAreAskedForEverySevenMinutesFromTheGamesCreationToItsTeardown) {
    startToGame();
    advance(MainInit::KEEP_ALIVE_MS - 1);
    EXPECT_EQ(creditRequests(), 0);
    advance(1);
    EXPECT_EQ(creditRequests(), 1);
    advance(MainInit::KEEP_ALIVE_MS);
    EXPECT_EQ(creditRequests(), 2);
    reset(false);
    advance(3 * MainInit::KEEP_ALIVE_MS);
    EXPECT_EQ(creditRequests(), 2);
}

// The content sends the event, and the listener sits on the root clip, so each copy counted there
// was passed on by the driver.
TEST_F(MainInitGameTest, MoneyInformationSetsTheCurrencyFormatAndReachesTheRootClip) {
    startToGame();
    int copies = 0;
    game()->addEventListener("moneyInfoChanged", [&](const auto&) { ++copies; });
    auto money = std::make_shared<client::interfaces::general::event::MoneyInfoChangedEvent>();
    money->currency = "EUR";
    money->currentCredits = 12;
    game()->content()->dispatchEvent(money);
    EXPECT_EQ(client::util::Utils::getCurrencyCode(), "EUR");
    EXPECT_EQ(client::util::Utils::getCurrencySign(), "c:EUR");
    // An event without a currency keeps the EUR set before, yet it still reaches the root clip,
    // which makes two copies.
    auto empty = std::make_shared<client::interfaces::general::event::MoneyInfoChangedEvent>();
    empty->currency = "";
    game()->content()->dispatchEvent(empty);
    EXPECT_EQ(client::util::Utils::getCurrencyCode(), "EUR");
    EXPECT_EQ(copies, 2);
}

// Before a game is equipped the shell switches the sound, and from then on the game's logic does.
// That holds after the teardown too: the second game toggle comes with no game running, and the
// shell's count stays at one.
TEST_F(MainInitGameTest, TheSoundSwitchGoesThroughTheLastGamesSoundLogicOnceAGameWasEquipped) {
    reset();
    toggleSound();
    EXPECT_EQ(shell.sounds.toggles, 1);
    openInitSession();
    launch();
    answerGameInit();
    toggleSound();
    EXPECT_EQ(StandInContent::soundToggles, 1);
    reset(false);
    toggleSound();
    EXPECT_EQ(StandInContent::soundToggles, 2);
    EXPECT_EQ(shell.sounds.toggles, 1);
}

// The transport tells of a dropped connection with an error and then the loss for good.
void loseGameConnection(testing::ScriptedTransport& transport) {
    transport.fire("transportError");
    transport.fire("onDisconnection");
}

// Once the game is on show, a loss leads to a first dialog in the game's GUI and a second in a
// message box of the shell. Closing the second one is what ends the application.
TEST_F(MainInitGameTest, ALostConnectionEndsTheAppThroughTwoDialogs) {
    startToGame();
    game()->content()->configured();
    // The captures are opened after the start, so log lines from the start itself don't disturb
    // the comparison.
    const client::testing::LogCapture opener(InitManager::LOGGER_NAME);
    const client::testing::LogCapture hostLog(MainInit::LOGGER_NAME);
    loseGameConnection(gameTransport());
    EXPECT_EQ(opener.lines(), std::vector<std::string>{}) << "the open game's loss is no failed start";
    EXPECT_EQ(hostLog.lines(), std::vector<std::string>{"WARNING " + MainInit::CONNECTION_LOST});
    EXPECT_FALSE(connectionErrorShown());
    EXPECT_TRUE(shows(gameGui(), "t:connectionToServerLost"));
    EXPECT_EQ(gameGui()->getLastMessageLevel(), 6);
    EXPECT_EQ(game()->content()->disconnectNotices, 1);
    // Pressing the first dialog's button must not exit yet; it brings up the last dialog.
    pressButton(gameGui());
    EXPECT_EQ(exits, 0);
    ASSERT_EQ(shell.feedBackForms.size(), 1u) << "the last dialog in a message box of its own";
    EXPECT_EQ(shell.feedBackForms[0].title, "t:disconnected");
    EXPECT_EQ(shell.feedBackForms[0].message, "t:disconnectedFromGame");
    EXPECT_EQ(shell.feedBackForms[0].level, 7);
    shell.feedBackForms[0].callback(client::interfaces::gui::FormCallbackArgument{});
    EXPECT_EQ(exits, 1);
}

// The same two transport events as above, but the content was never configured. The start then
// ends on the connection error form with a single severe log line, in place of the two dialogs.
TEST_F(MainInitGameTest, ALostConnectionBeforeTheGameIsShownEndsTheStart) {
    startToGame();
    const client::testing::LogCapture opener(InitManager::LOGGER_NAME);
    const client::testing::LogCapture hostLog(MainInit::LOGGER_NAME);
    loseGameConnection(gameTransport());
    EXPECT_TRUE(connectionErrorShown());
    EXPECT_EQ(opener.lines(), std::vector<std::string>{}) << "the host, which has the game, reports it";
    EXPECT_EQ(hostLog.atLevel("SEVERE").size(), 1u);
}

// The counts include the exchange and the init of the start itself, so two of each means that the
// new connection went through both steps once more. The second init has to name the running game's
// session, so that play goes on in it.
TEST_F(MainInitGameTest, TheOpenGamesNewConnectionStillAgreesAKeyAndSendsInit) {
    startToGame();
    game()->content()->configured();
    gameTransport().fire("onConnection");
    gameGeneral().agree();
    EXPECT_EQ(gameGeneral().keyExchanges, 2);
    ASSERT_EQ(gameGeneral().inits.size(), 2u);
    EXPECT_EQ(gameGeneral().inits[1].contentSessionId, "game-session");
}

// One server message and what the player should see of it. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct ServerMessage {
    const char* name;
    int type;
    const char* key;
    const char* shownText;
    int level;
};

// Found by the test library through its argument type. Without it, a failing row would be printed
// as raw bytes.
void PrintTo(const ServerMessage& c, std::ostream* out) {
    *out << c.name;
}

class MainInitServerMessageTest : public MainInitGameTest,
                                  public ::testing::WithParamInterface<ServerMessage> {};

TEST_P(MainInitServerMessageTest, ShowsTheHostsTextsAtTheLevelOfItsTypeOrKey) {
    const auto& message = GetParam();
    startToGame();
    game()->content()->configured();
    // Title and text carry markup and an ampersand, so a row that expects the server's own text
    // also shows that it arrives unchanged.
    gameGeneral().showMessage(message.type, message.key, "Own <b>title</b>", "Own <b>text</b> & more");
    EXPECT_TRUE(shows(gameGui(), message.shownText)) << message.name;
    EXPECT_EQ(gameGui()->getLastMessageLevel(), message.level) << message.name;
}

// A known key decides both text and level, whatever the type: type 3 comes out at level 5 and type
// 6 at level 3. With no known key the server's text is shown and the type gives the level, where
// the unknown type 9 ends at 7.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainInitServerMessageTest,
    ::testing::Values(ServerMessage{"NotEnoughMoney", 3, "NOT_ENOUGH_MONEY", "t:notEnoughMoneyBody", 5},
                      ServerMessage{"PlaceBetWhateverTheType", 6, "PLACE_BET_OR_DISCONNECT", "t:placeBet", 3},
                      ServerMessage{"OwnTextAsItStands", 1, "SOMETHING_ELSE", "Own <b>text</b> & more", 1},
                      ServerMessage{"UnknownTypeIsFatal", 9, "", "Own <b>text</b> & more", 7}),
    [](const auto& info) { return std::string(info.param.name); });

// The notice is checked before the button is pressed, so the game knows of the end while the
// message is still up. One press is enough here, unlike the two dialogs of a lost connection.
TEST_F(MainInitGameTest, AFatalServerMessageTellsTheGameFirstAndItsButtonEndsTheApp) {
    startToGame();
    game()->content()->configured();
    gameGeneral().showMessage(6, "", "Fatal", "Gone");
    EXPECT_EQ(game()->content()->disconnectNotices, 1);
    pressButton(gameGui());
    EXPECT_EQ(exits, 1);
}

// Runs twice, to show that the lock can come back after it was lifted.
TEST_F(MainInitGameTest, ALateAnswerLocksTheGameUntilTheAnswersAreOnTimeAgain) {
    startToGame();
    game()->content()->configured();
    for (int round = 0; round < 2; ++round) {
        gameTransport().fire("Transport over time");
        EXPECT_TRUE(shows(gameGui(), "t:gameToSlow"));
        EXPECT_EQ(gameGui()->getLastMessageLevel(), 5);
        // The message has no buttons, so the player can't close it; the on-time event has to take
        // it away.
        EXPECT_TRUE(buttonsOf(*shown(gameGui())).empty());
        gameTransport().fire("Transport on time");
        EXPECT_EQ(gameGui()->getLastMessageLevel(), -1);
    }
}

// Replaces the browser launch with a recorder, finds the button by its label and checks the
// address that was to be opened.
TEST_F(MainInitGameTest, TheCashierButtonOfAServerMessageOpensTheCashierPage) {
    std::vector<std::vector<std::string>> opened;
    MainInit::launchBrowser = [&opened](const std::vector<std::string>& arguments) {
        opened.push_back(arguments);
        return true;
    };
    VariableHolder::getInstance().cashierLink("https://cashier.example/deposit");
    startToGame();
    game()->content()->configured();
    // The server asks for the cancel and cashier buttons.
    gameGeneral().showMessage(1, "", "Low", "Top up?",
                              client::interfaces::enums::OptionTypes::CANCEL_DEPOSIT_OPTION);
    auto form = shown(gameGui());
    ASSERT_NE(form, nullptr);
    // The message also has a cancel button, so the label picks out the one to click.
    for (const auto& button : buttonsOf(*form)) {
        if (fieldHolding(*button, "t:goToCashier")) {
            click(button);
        }
    }
    // The hook refers to a local list and is cleared before the checks.
    MainInit::launchBrowser = nullptr;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].back(), "https://cashier.example/deposit");
}

TEST_F(MainInitGameTest, ACompletedLoginIsRememberedOnlyWithAnIdAUserNameAndAnAcceptedStatus) {
    using client::settings::SharedObjectManager;
    struct Case {
        std::string loginId;
        std::string username;
        std::string status;
        bool remembered;
    };
    startToGame();
    // An id of -1 counts as none, and an empty user name is refused as well, even with status OK.
    // Of the two full rows, an already logged in user is accepted and a failed authentication is
    // not.
    for (const auto& c :
         {Case{"-1", "ann", "OK", false}, Case{"s-1", "", "OK", false},
          Case{"s-2", "bob", "ALREADY_LOGGEDIN", true}, Case{"s-3", "cy", "AUTHENTICATION_FAILED", false}}) {
        // Each case starts with an empty store and another user's name in the holder. A refused
        // login therefore shows up twice: nothing is stored, and the old name is gone.
        SharedObjectManager::ClearData("DorazoDuvere");
        VariableHolder::getInstance().username("someone");
        auto data = std::make_shared<client::interfaces::user::model::LoginDataModel>();
        data->loginId = c.loginId;
        data->username = c.username;
        data->statusCode = c.status;
        driver()->eventHandler(
            std::make_shared<client::interfaces::user::event::LoginUserCompletedEvent>(data));
        EXPECT_EQ(SharedObjectManager::GetData("DorazoDuvere", "LoginSessionId").has_value(), c.remembered)
            << c.loginId;
        if (c.remembered) {
            EXPECT_EQ(SharedObjectManager::GetData("DorazoDuvere", "LoginUsername"), c.username);
        } else {
            EXPECT_EQ(VariableHolder::getInstance().username(), std::nullopt) << c.loginId;
        }
    }
}

// The first start has an empty store and so plays for fun without a login id. The second finds the
// stored session and name and records the shared object as its login mechanism.
TEST_F(MainInitGameTest, WithoutAUserIdTheStartTakesTheRememberedLogin) {
    using client::settings::SharedObjectManager;
    // The literal text "undefined" counts as no user id.
    params::MobileParameter::USERID = "undefined";
    SharedObjectManager::ClearData("DorazoDuvere");
    reset();
    EXPECT_EQ(VariableHolder::getInstance().loginId(), std::nullopt);
    EXPECT_TRUE(VariableHolder::getInstance().PlayForFun());
    SharedObjectManager::SetData("DorazoDuvere", "LoginSessionId", "stored-session");
    SharedObjectManager::SetData("DorazoDuvere", "LoginUsername", "stored-user");
    reset();
    EXPECT_EQ(VariableHolder::getInstance().loginId(), std::optional<std::string>("stored-session"));
    EXPECT_EQ(VariableHolder::getInstance().username(), std::optional<std::string>("stored-user"));
    EXPECT_TRUE(LoginMechanismType::is(VariableHolder::getInstance().LoginMechanism(),
                                       LoginMechanismType::SHARED_OBJECT_LOGIN));
    // Emptied again, because the stored login would be picked up by any later start that has no
    // user id.
    SharedObjectManager::ClearData("DorazoDuvere");
    params::MobileParameter::USERID = "";
}

// Runs the game tests' fixture inside a fake hosting page.
class MainInitPageTest : public MainInitGameTest {
protected:
    // The bridge goes in before the base set-up, because the host registers its page callbacks
    // during that set-up.
    void SetUp() override {
        platform::app::PageBridge::install(&page);
        MainInitGameTest::SetUp();
    }
    // Reverse order: the host goes down while the page is still there, and the bridge then lets go
    // of the pointer before the page member is destroyed.
    void TearDown() override {
        MainInitGameTest::TearDown();
        platform::app::PageBridge::install(nullptr);
    }
    platform::app::FakePageBridge page;
};

// The connection is checked to be open just before the call, so its closing can be put down to the
// page's notice.
TEST_F(MainInitPageTest, AHostingPageThatClosesClosesTheGameConnection) {
    ASSERT_TRUE(page.registered("notifyOnClose"));
    startToGame();
    ASSERT_FALSE(gameTransport().closed);
    page.invoke("notifyOnClose");
    EXPECT_TRUE(gameTransport().closed);
}

// Two directions in one test: the movie asks the page for the size check, and the static menu
// change goes to the start menu. Calling it without a name gives an empty screen name, so the last
// two entries are compared in order.
TEST_F(MainInitPageTest, TheWindowSizeCheckGoesToThePageAndTheMenuChangeToTheStartMenu) {
    host->checkWindowSize();
    ASSERT_FALSE(page.calls().empty());
    EXPECT_EQ(page.calls().back().name, "checkWindowSize");
    InitMovie::changeMenu(std::string(IStartMenu::LOGIN));
    InitMovie::changeMenu();
    ASSERT_GE(shell.menu->screens.size(), 2u);
    EXPECT_EQ(shell.menu->screens.back(), "");
    EXPECT_EQ(shell.menu->screens[shell.menu->screens.size() - 2], IStartMenu::LOGIN);
}

// A launch event from the running game reuses the game's connection. Its fields arrive as content
// id 5, group 2 and configured id 6, with the fake-only flag as 1.
TEST_F(MainInitGameTest, ARunningGamesLaunchRequestOpensASecondContentOnItsConnection) {
    startToGame();
    game()->content()->configured();
    auto request = std::make_shared<LaunchContentEvent>();
    request->ContentId = 5;
    request->ContentGroupId = 2;
    request->ConfiguredContentId = 6;
    request->OnlyForFake = true;
    request->ContentTitle = "Next";
    game()->dispatchEvent(request);
    EXPECT_FALSE(VariableHolder::getInstance().VexelLoadingStarted());
    ASSERT_FALSE(launches().empty());
    EXPECT_EQ(launches().back(), (std::vector<double>{5, 2, 6, 1}));
    // From here on the driver hands out the second content's init manager and not its own.
    EXPECT_EQ(driver()->createInitManager(), driver()->CurrentInitContent()->CurrentInitManager());
    // Closing the first content must now leave the transport open, because the second one depends
    // on it.
    driver()->notifyCloseOnContent();
    EXPECT_FALSE(gameTransport().closed) << "the second content's session took the connection over";
}

// The application is put on the holder first, as if loaded there. The driver then has to take it
// off again, make it the current content and listen for its configured signal, with the holder
// moved far to the left meanwhile.
TEST_F(MainInitGameTest, AContentDeliveredAsALoadedApplicationIsEquippedOutOfSight) {
    startToGame();
    auto application = GameRootClasses::create(testing::StandInGame::NAME);
    ASSERT_NE(application, nullptr);
    host->root_mc()->addChild(application);
    driver()->contentComplete(application);
    EXPECT_EQ(VariableHolder::getInstance().currentContent(), application);
    EXPECT_EQ(application->parent(), nullptr);
    EXPECT_EQ(host->root_mc()->x(), -10000);
    EXPECT_TRUE(application->hasEventListener("contentIsConfigured"));
}

// The whole text has to be a number: "5abc", " 5" and "5.5" give 0, not 5. A negative number gives
// 0 as well, and so does 99999999999, which is beyond a 32-bit int.
TEST_F(MainInitGameTest, TheRealPlayOfferIsReadOnlyFromAWholeNumber) {
    const std::vector<std::pair<const char*, int>> cases = {{"7", 7},  {"-3", 0},  {"5abc", 0},
                                                            {" 5", 0}, {"5.5", 0}, {"99999999999", 0}};
    for (const auto& [text, after] : cases) {
        // Set before the start, which is when the parameter is read into the global configuration.
        parameters->set("offerRealPlay", text);
        startToGame();
        auto config = std::dynamic_pointer_cast<client::interfaces::gui::model::GlobalConfigModel>(
            VariableHolder::getInstance().globalConfig());
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->offerRealPlayAfter, after) << text;
    }
}

// The init session opens but no game follows. The form has to be absent 200 ms before the limit
// and present at it.
TEST_F(MainInitGameTest, AStartThatDoesNotLoadItsGameInTimeEndsOnTheConnectionErrorForm) {
    reset();
    openInitSession();
    advance(MainInit::START_TIMEOUT_MS - 200);
    EXPECT_FALSE(connectionErrorShown());
    advance(200);
    EXPECT_TRUE(connectionErrorShown());
    // A launch that comes after the end must open no further transport, so the count is taken
    // first.
    const auto transports = services->transports.size();
    launch();
    EXPECT_EQ(services->transports.size(), transports) << "a game connection after the start ended";
    EXPECT_EQ(game(), nullptr);
}

// Text after the digits or a minus sign makes the value invalid, and the default limit applies.
// For the valid row the form is absent at 4800 ms and there at 5000.
TEST_F(MainInitGameTest, TheStartTimeoutIsTakenOnlyFromANumberOfMilliseconds) {
    const std::vector<std::pair<const char*, double>> cases = {
        {"5000", 5000}, {"5000ms", MainInit::START_TIMEOUT_MS}, {"-5000", MainInit::START_TIMEOUT_MS}};
    for (const auto& [text, timeout] : cases) {
        parameters->set("StartTimeoutMs", text);
        reset();
        openInitSession();
        advance(timeout - 200);
        EXPECT_FALSE(connectionErrorShown()) << text;
        advance(200);
        EXPECT_TRUE(connectionErrorShown()) << text;
    }
}

// The texts are held back so that the limit passes while the start still waits for them. They then
// arrive late, and the further 5000 ms give any delayed step time to run; still no launch may go
// out.
TEST_F(MainInitGameTest, AfterTheWatchdogsFormLateTextsAndAnswersNeitherLaunchNorOpenAGameSession) {
    services->textsAtOnce = false;
    reset();
    openInitSession();
    advance(MainInit::START_TIMEOUT_MS);
    ASSERT_TRUE(connectionErrorShown());
    EXPECT_TRUE(initTransport().closed);
    auto& texts = *services->texts.at(0);
    texts.arrive();
    texts.arrive();
    texts.arrive();
    advance(5000);
    EXPECT_TRUE(launches().empty()) << "a launch after the start ended";
}

struct FatalStartMessage {
    const char* name;
    // Takes the base fixture, because the derived one that the steps need is declared further
    // down.
    std::function<void(MainInitGameTest&)> refuse;
    const char* shownText;
};

void PrintTo(const FatalStartMessage& c, std::ostream* out) {
    *out << c.name;
}

// The using lines make protected helpers public. The steps in the table are lambdas outside the
// class and could not call them otherwise.
class MainInitFatalMessageTest : public MainInitGameTest,
                                 public ::testing::WithParamInterface<FatalStartMessage> {
public:
    using MainInitGameTest::answerGameInit;
    using MainInitGameTest::initTransport;
    using MainInitGameTest::launch;
    using MainInitGameTest::openInitSession;
};

// A refused start already shows its own message, so the watch on the start time must not add the
// connection error form on top. The clock runs a full second past the limit to give it the chance.
TEST_P(MainInitFatalMessageTest, StaysTheOnlyMessageWhenTheStartTimeRunsOut) {
    reset();
    GetParam().refuse(*this);
    ASSERT_TRUE(shows(initGui(), GetParam().shownText));
    advance(MainInit::START_TIMEOUT_MS + 1000);
    EXPECT_FALSE(connectionErrorShown());
    EXPECT_TRUE(shows(initGui(), GetParam().shownText));
    EXPECT_TRUE(initTransport().closed);
    EXPECT_EQ(game(), nullptr);
}

// The rows fail at different stages. Two are refused when the game session asks for its init, two
// already at the init session, where either of the two statuses is enough, and the last before any
// session has opened.
INSTANTIATE_TEST_SUITE_P(
    Refusals, MainInitFatalMessageTest,
    ::testing::Values(
        FatalStartMessage{"ContentBusy",
                          [](MainInitGameTest& t) {
                              // The cast holds because the steps are called from the parameterised
                              // test, whose object is of this class.
                              auto& f = static_cast<MainInitFatalMessageTest&>(t);
                              f.openInitSession();
                              f.launch();
                              f.answerGameInit("EGM_CONTENT_BUSY", "NONE");
                          },
                          "Sorry for the technical problem"},
        FatalStartMessage{"MaxUsers",
                          [](MainInitGameTest& t) {
                              auto& f = static_cast<MainInitFatalMessageTest&>(t);
                              f.openInitSession();
                              f.launch();
                              f.answerGameInit("MAX_USERS_LIMIT", "NONE");
                          },
                          "t:maximumNumberOfPlayers"},
        FatalStartMessage{"SessionExpired",
                          [](MainInitGameTest& t) {
                              static_cast<MainInitFatalMessageTest&>(t).openInitSession("OK", "EXPIRED");
                          },
                          "t:sessionExpired"},
        FatalStartMessage{"InitFailed",
                          [](MainInitGameTest& t) {
                              static_cast<MainInitFatalMessageTest&>(t).openInitSession("ERROR", "OK");
                          },
                          "t:initFailed"},
        FatalStartMessage{"ServerDown",
                          [](MainInitGameTest& t) {
                              static_cast<MainInitFatalMessageTest&>(t).initTransport().fire("serverDown");
                          },
                          "t:serverNotAvailable"}),
    [](const auto& info) { return std::string(info.param.name); });

// In the first half no session is opened at all, so the time must run from the reset itself. In
// the second the limit is 1000 ms and 5000 pass; the game has been created but not configured, and
// that already stops the watch.
TEST_F(MainInitGameTest, TheStartParameterSetsTheStartTimeAndALoadedGameStopsTheWatch) {
    parameters->set("StartTimeoutMs", "5000");
    reset();
    advance(5000);
    EXPECT_TRUE(connectionErrorShown());
    parameters->set("StartTimeoutMs", "1000");
    reset();
    openInitSession();
    launch();
    answerGameInit();
    advance(5000);
    EXPECT_FALSE(connectionErrorShown());
}

// The reset falls between the launch and the answer of the game session. Both connections have to
// close, and whatever arrives afterwards must find the start ended.
TEST_F(MainInitGameTest, AResetBeforeTheGameWasCreatedStopsTheStartAndCreatesNoGameLater) {
    reset();
    openInitSession();
    launch();
    // Kept so that a late event can be sent straight to the driver that was torn down.
    auto torn = driver();
    reset(false);
    EXPECT_TRUE(gameTransport().closed) << "the game session still opening";
    EXPECT_TRUE(initTransport().closed);
    EXPECT_NE(std::dynamic_pointer_cast<StartupTextKinolet>(VariableHolder::getInstance().currentContent()),
              nullptr);
    gameGeneral().answer("OK", "OK", "late");
    auto late = std::make_shared<LoadContentEvent>();
    // The late event brings a usable factory. Had the driver taken it up, the holder would have a
    // factory below.
    late->serviceFactory = std::make_shared<client::testing::ServiceFactoryDouble>();
    torn->eventHandler(late);
    EXPECT_EQ(game(), nullptr);
    EXPECT_FALSE(VariableHolder::getInstance().VexelLoadingStarted());
    EXPECT_EQ(VariableHolder::getInstance().getServiceFactory(), nullptr);
    // A further plain reset keeps the same driver object and does not build another.
    reset(false);
    EXPECT_EQ(driver(), torn);
}

// The root is held here so that its content can still be examined after the holder has dropped it.
// Losing the listener means that a late configured signal can't put the dropped game on show.
TEST_F(MainInitGameTest, AResetBeforeTheGameWasConfiguredStopsItsContentAndDropsIt) {
    startToGame();
    auto root = game();
    reset(false);
    EXPECT_EQ(root->content()->stops, 1);
    EXPECT_EQ(VariableHolder::getInstance().currentContent(), nullptr);
    EXPECT_TRUE(gameTransport().closed);
    EXPECT_FALSE(root->hasEventListener("contentIsConfigured"));
    // The second reset finds no game left, so the content is not stopped twice.
    reset(false);
    EXPECT_EQ(root->content()->stops, 1);
}

// Going to the menu is no teardown: the same game stays in the holder with its connection open.
// Autoplay is switched off, so that the game does not play on by itself behind the menu.
TEST_F(MainInitGameTest, GoingToTheStartMenuSwitchesAutoplayOffAndKeepsTheGameConnected) {
    startToGame();
    game()->content()->configured();
    auto root = game();
    host->dispatchEvent(std::make_shared<::events::MobileEvent>(::events::MobileEvent::GO_TO_START_MENU));
    EXPECT_EQ(StandInContent::autoStartsOff, 1);
    EXPECT_EQ(game(), root);
    EXPECT_EQ(root->parent(), host->root_mc());
    EXPECT_FALSE(gameTransport().closed);
    EXPECT_EQ(shell.menu->screens.back(), "Last Screen");
}

} // namespace
} // namespace content::init
