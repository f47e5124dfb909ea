/*
 * Checks the init session, the first connection of a start, from its Init to the launch of the
 * chosen game. The tests steer the order in which answers, texts and failures reach the host and
 * then read the scripted services for what was sent. They cover refused and early answers, the
 * restart after a socket failure, deposits, and unfinished games restored over the game
 * connection. Time is manual, so a launch that must wait is checked by advancing the clock and
 * finding nothing sent.
 */
#include "host/content/init/InitContent.h"

#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/settings/VariableHolder.h"
#include "host/content/init/HostStartSupport.h"
#include "host/content/init/MainInit.h"
#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace content::init {
namespace {

using testing::HostStartFixture;

class InitContentTest : public HostStartFixture {};

// The init session uses content id 1 for itself, while the launch that follows names the chosen
// game, 9. Mixing up the two ids would fail here.
TEST_F(InitContentTest, FunPlayOpensTheStartContentAndLaunchesTheChosenGame) {
    reset();
    openInitSession();
    ASSERT_EQ(initGeneral().inits.size(), 1u);
    const auto& init = initGeneral().inits[0];
    EXPECT_EQ(init.contentSessionId, std::nullopt);
    // An empty string, not none. The game connection differs: it sends an empty login id as none.
    EXPECT_EQ(init.loginSessionId, std::optional<std::string>(""));
    EXPECT_EQ(init.contentId, 1);
    EXPECT_EQ(init.configuredContentId, 1);
    EXPECT_EQ(init.contentGroupId, -1);
    EXPECT_EQ(init.egmId, -1);
    EXPECT_FALSE(init.restore);
    EXPECT_EQ(initTransport().secretKey, std::vector<std::uint8_t>(16, 7));
    ASSERT_EQ(launches().size(), 1u);
    // Content, group, configured content, and 0 for onlyForFake being false.
    EXPECT_EQ(launches()[0], (std::vector<double>{9, -1, 9, 0}));
    // The order matters too: each class is asked for after the one before it has arrived, and
    // winform, needed for message boxes, comes last.
    EXPECT_EQ(services->texts.at(0)->requested,
              (std::vector<std::string>{"baseContent", "currencies", "winform"}));
}

} // namespace
} // namespace content::init

namespace content::init {
namespace {

TEST_F(InitContentTest, AnInitAnswerBeforeTheTextsIsHandledOnceTheChainCompletes) {
    // Must come before reset(), because the text service takes its mode when it is made.
    services->textsAtOnce = false;
    reset();
    openInitSession();
    // The Init is already answered here, so the missing texts are what holds the launch back.
    advance(1600);
    EXPECT_TRUE(launches().empty());
    auto& texts = *services->texts.at(0);
    // Delivers baseContent and currencies, leaving winform as the last of the three.
    texts.arrive();
    texts.arrive();
    advance(600);
    EXPECT_TRUE(launches().empty()) << "launched before the winform texts";
    texts.arrive();
    advance(500);
    EXPECT_EQ(launches().size(), 1u);
    // More time must not handle the kept answer again, which would launch a second game.
    advance(2000);
    EXPECT_EQ(launches().size(), 1u);
}

// One pair of statuses in the Init answer and the message it must lead to. level is compared with
// the GUI service's last message level.
struct RefusedInit {
    const char* name;
    const char* contentStatus;
    const char* loginStatus;
    const char* shownText;
    int level;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const RefusedInit& c, std::ostream* out) {
    *out << c.name;
}

class InitContentRefusalTest : public InitContentTest, public ::testing::WithParamInterface<RefusedInit> {};

// The way out takes two presses: the first replaces the refusal with the disconnected message, the
// second ends the app, and exits must then be exactly 1.
TEST_P(InitContentRefusalTest, ShowsOneMessageWhoseButtonEndsTheSessionAndLaunchesNothing) {
    const auto& refused = GetParam();
    reset();
    openInitSession(refused.contentStatus, refused.loginStatus);
    EXPECT_TRUE(launches().empty());
    EXPECT_TRUE(shows(initGui(), refused.shownText));
    EXPECT_EQ(initGui()->getLastMessageLevel(), refused.level);
    pressButton(initGui());
    EXPECT_TRUE(shows(initGui(), "t:disconnectedFromGame"));
    pressButton(initGui());
    EXPECT_EQ(exits, 1);
}

// Either status can refuse: an expired login does so although the content status is OK. With
// UNAUTHORIZED the content status picks the text, blackList for BLACK_LIST_ERROR and initFailed
// for ERROR. The names become part of the test names, so keep them unique and to letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Statuses, InitContentRefusalTest,
    ::testing::Values(RefusedInit{"ExpiredLoginOnly", "OK", "EXPIRED", "t:sessionExpired", 7},
                      RefusedInit{"BlackList", "BLACK_LIST_ERROR", "UNAUTHORIZED", "t:blackList", 5},
                      RefusedInit{"FailedInit", "ERROR", "OK", "t:initFailed", 5},
                      RefusedInit{"UnauthorizedRemoteLogin", "ERROR", "UNAUTHORIZED", "t:initFailed", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitContentTest, ALoginStatusOfNoneKeepsTheRememberedLogin) {
    // Stored before the start so that it counts as a login remembered from an earlier run.
    client::settings::SharedObjectManager::SetData("DorazoDuvere", "LoginUsername", "kept");
    reset();
    openInitSession("OK", "NONE");
    // The session has no login id, yet the stored name stays: NONE means no login now and is no
    // reason to forget the user.
    EXPECT_EQ(client::settings::VariableHolder::getInstance().loginId(), std::nullopt);
    EXPECT_EQ(client::settings::SharedObjectManager::GetData("DorazoDuvere", "LoginUsername"),
              std::optional<std::string>("kept"));
    // Answers the same session again, this time with a failed login, which does erase the stored
    // name. This shows that the check above is not passing merely because nothing ever erases it.
    openInitSession("OK", "AUTHENTICATION_FAILED");
    EXPECT_EQ(client::settings::SharedObjectManager::GetData("DorazoDuvere", "LoginUsername"), std::nullopt);
}

TEST_F(InitContentTest, TheFirstSocketFailureStartsTheSessionAgainWithNewServicesAndTheWholeTextChain) {
    reset();
    // Kept to compare later: a restart that reused the old services would give the same pointer.
    const auto firstGui = initGui();
    // Changed after the first start, whose texts have already arrived, so just the restarted
    // session has to wait.
    services->textsAtOnce = false;
    // Set before the disconnect is fired, so it is in place when the restart makes its transport.
    client::settings::VariableHolder::getInstance().TransportType("Http");
    initTransport().fire("onDisconnectFinished");
    ASSERT_EQ(services->transports.size(), 2u);
    auto& restarted = *services->transports[1];
    EXPECT_EQ(restarted.starts, 1);
    EXPECT_NE(initGui(), firstGui);
    // The newest text service belongs to the restarted session. It has asked for baseContent
    // alone, which shows the chain began anew instead of counting the classes loaded earlier.
    auto& texts = *services->texts.back();
    EXPECT_EQ(texts.requested, std::vector<std::string>{"baseContent"});
    // An early answer waits for all three classes again.
    restarted.fire("onConnection");
    // Goes through back() because initGeneral() still points at the session that failed.
    services->generals.back()->agree();
    services->generals.back()->answer("OK", "OK", "over-http");
    // One class of three is not enough, however much time passes.
    texts.arrive();
    advance(1000);
    EXPECT_TRUE(launches().empty());
    texts.arrive();
    texts.arrive();
    advance(500);
    EXPECT_EQ(launches().size(), 1u);
}

// The message box needs the translated texts, so a failure that comes first has to be kept and
// shown later instead of being lost.
TEST_F(InitContentTest, AServerDownBeforeTheTextsShowsItsMessageOnceTheChainCompletes) {
    services->textsAtOnce = false;
    reset();
    initTransport().fire("serverDown");
    advance(1000);
    // -1 is the level while no message has been shown.
    EXPECT_EQ(initGui()->getLastMessageLevel(), -1);
    auto& texts = *services->texts.at(0);
    texts.arrive();
    texts.arrive();
    texts.arrive();
    advance(250);
    EXPECT_TRUE(shows(initGui(), "t:serverNotAvailable"));
    EXPECT_EQ(initGui()->getLastMessageLevel(), 6);
}

TEST_F(InitContentTest, ADepositGoesToTheRunningGameOnceTheInitConnectionIsClosedAndNeedsALogin) {
    startToGame();
    auto session = std::dynamic_pointer_cast<InitContent>(driver()->CurrentInitContent());
    ASSERT_NE(session, nullptr);
    // Without a login id the deposit must reach no service, neither the closed init connection's
    // nor the game's, hence the loop over both.
    client::settings::VariableHolder::getInstance().loginId(std::nullopt);
    session->addDeposit(5);
    for (const auto& money : services->money) {
        EXPECT_TRUE(money->deposits.empty());
    }
    client::settings::VariableHolder::getInstance().loginId("login-1");
    session->addDeposit(5);
    // The holder's factory is by now the running game's. A list of exactly one 5 also shows that
    // the refused deposit was not kept and sent later.
    auto gameMoney = client::settings::VariableHolder::getInstance().getServiceFactory()->getMoneyService();
    EXPECT_EQ(std::dynamic_pointer_cast<testing::ScriptedMoney>(gameMoney)->deposits, std::vector<double>{5});
}

TEST_F(InitContentTest, AnUnfinishedGameIsRestoredFromTheFirstEntryBeforeTheGameLoads) {
    using client::interfaces::general::model::RestoreDataModel;
    reset();
    openInitSession();
    launch();
    auto first = std::make_shared<RestoreDataModel>();
    first->ContentSessionId = "unfinished";
    // The entry carries its ids as text and the Init sends numbers, so "19" must arrive as 19. No
    // machine id is set, which covers the empty case checked below.
    first->ContentId = "9";
    first->ContentGroup = "4";
    first->ConfiguredContentId = "19";
    // Has a session id of its own, so taking the wrong entry would show in the restore's Init.
    auto second = std::make_shared<RestoreDataModel>();
    second->ContentSessionId = "ignored";
    answerGameInit("OK", "OK", {first, second});
    // Asserted, not expected, because the next line indexes the second entry.
    ASSERT_EQ(gameGeneral().inits.size(), 2u);
    const auto& restore = gameGeneral().inits[1];
    EXPECT_TRUE(restore.restore);
    EXPECT_EQ(restore.contentSessionId, std::optional<std::string>("unfinished"));
    EXPECT_EQ(restore.contentId, 9);
    EXPECT_EQ(restore.contentGroupId, 4);
    EXPECT_EQ(restore.configuredContentId, 19);
    EXPECT_EQ(restore.egmId, 0) << "an empty machine id goes as 0";
    // Restore mode is started on the init connection's service, although the restoring Init goes
    // out on the game connection.
    EXPECT_EQ(initGeneral().restoreModes, 1);
    EXPECT_TRUE(client::settings::VariableHolder::getInstance().RestoreMode());
    EXPECT_EQ(game(), nullptr) << "loaded before the restore's own answer";
    // Answers the restore's Init with no restore list; the count below proves that this does not
    // begin another restore.
    answerGameInit();
    EXPECT_NE(game(), nullptr);
    EXPECT_EQ(gameGeneral().inits.size(), 2u);
}

// Another game the start menu can choose, by content id 17.
class OtherStandInGame : public testing::StandInGame {
public:
    // Hides the base's NAME so the class can be registered apart. Deriving from StandInGame lets
    // game() find both, and a cast to this type tells them apart.
    static inline const std::string NAME = "OtherStandInGame";
};

TEST_F(InitContentTest, TheUnfinishedGameIsTheGameThatOpensForItsRestore) {
    using client::interfaces::general::model::RestoreDataModel;
    const GameRootClasses::ExtraEntry other(
        OtherStandInGame::NAME, &common::content::BrivaneCommonContentMovie::create<OtherStandInGame>);
    // The menu knows 17, so an entry with "17" can be opened in place of the chosen 9. An entry
    // with "77" matches no game and is not restored.
    shell.menu->games = {{"17", OtherStandInGame::NAME}};
    struct Case {
        const char* what;
        const char* contentId;
        // The content id of the restore's Init; none when nothing is restored.
        std::optional<double> restoredId;
        bool otherGame;
    };
    const std::vector<Case> cases{
        {"the chosen game", "9", 9, false},
        {"another game", "17", 17, true},
        {"a content id of no game", "77", std::nullopt, false},
        {"no content id", "", std::nullopt, false},
    };
    auto& vars = client::settings::VariableHolder::getInstance();
    for (const auto& c : cases) {
        // Put back for each case, since restoring the other game leaves CONTENT_ID at "17" and the
        // next case would start from that.
        params::MobileParameter::CONTENT_ID = "9";
        params::MobileParameter::GAME_CLASS_Name = testing::StandInGame::NAME;
        // Starts afresh inside one test. The fixture's accessors follow the last start, so the
        // Init counts below begin at zero for each case.
        reset();
        openInitSession();
        launch();
        auto entry = std::make_shared<RestoreDataModel>();
        entry->ContentSessionId = "unfinished";
        entry->ContentId = c.contentId;
        entry->ConfiguredContentId = c.contentId;
        answerGameInit("OK", "OK", {entry});
        if (c.restoredId) {
            ASSERT_EQ(gameGeneral().inits.size(), 2u) << c.what;
            EXPECT_TRUE(gameGeneral().inits[1].restore) << c.what;
            EXPECT_EQ(gameGeneral().inits[1].contentId, *c.restoredId) << c.what;
            EXPECT_EQ(gameGeneral().inits[1].configuredContentId, *c.restoredId) << c.what;
            answerGameInit();
        } else {
            // An entry that names no known game is passed over: one Init, no restore mode, and the
            // session id of the ordinary answer, not "unfinished". The chosen game then loads
            // without a second answer.
            EXPECT_EQ(gameGeneral().inits.size(), 1u) << c.what;
            EXPECT_FALSE(vars.RestoreMode()) << c.what;
            EXPECT_EQ(vars.ContentSessionId(), std::optional<std::string>("game-session")) << c.what;
        }
        ASSERT_NE(game(), nullptr) << c.what;
        EXPECT_EQ(std::dynamic_pointer_cast<OtherStandInGame>(game()) != nullptr, c.otherGame) << c.what;
        // The parameter must follow the game that really opened.
        EXPECT_EQ(params::MobileParameter::CONTENT_ID, c.otherGame ? "17" : "9") << c.what;
    }
}

TEST_F(InitContentTest, TheInitConnectionsFactoryMakesItsChatServiceAtTheStart) {
    std::vector<std::shared_ptr<client::interfaces::service::IServiceFactory>> askedBy;
    // Installed before reset(), as the service is asked for during the start. It returns no
    // service; what matters is which factory asks.
    client::service::ServiceCreators::instance().chat = [&](const auto& factory) {
        askedBy.push_back(factory);
        return std::shared_ptr<client::interfaces::chat::IChatServices>();
    };
    reset();
    // No launch has happened, so the single request can come from the init connection alone.
    ASSERT_EQ(askedBy.size(), 1u);
    EXPECT_EQ(
        askedBy[0],
        driver()->CurrentInitContent()
            ? std::dynamic_pointer_cast<InitContent>(driver()->CurrentInitContent())->getServiceFactory()
            : nullptr);
}

} // namespace
} // namespace content::init
