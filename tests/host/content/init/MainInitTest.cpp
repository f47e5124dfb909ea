#include "host/content/init/MainInit.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/events/MobileEvent.h"
#include "foundation/params/MobileParameter.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "gui/localization/ContentFolder.h"
#include "host/content/init/InitMovie.h"
#include "host/content/init/LoginMechanismType.h"
#include "host/content/init/ShellDoubles.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

namespace content::init {
namespace {

class InitContentDouble : public IInitContent {
public:
    void startContent(const std::shared_ptr<client::interfaces::service::IServiceFactory>&) override {
        ++starts;
    }
    void stopContent() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

const std::string ASSETS = VELBROOK_ASSETS;

// A game start of fun play from a content folder, with the init session made by a double.
class MainInitTest : public forms::winform::test::WinFormFixture {
protected:
    void SetUp() override {
        WinFormFixture::SetUp();
        client::testing::testScheduler();
        testing::chooseFunPlay(*parameters);
        parameters->set("TournamentId", "");
        IInitContent::factory() = [this](const InitContentArguments& arguments) {
            made.push_back(arguments);
            sessions.push_back(std::make_shared<InitContentDouble>());
            return sessions.back();
        };
        ::content::main::ContentHooks::setExitHook([this] { ++exits; });
    }
    void TearDown() override {
        IInitContent::factory() = nullptr;
        ::content::main::ContentHooks::setExitHook([] {});
        params::MobileParameter::CONTENT_ID = "-1";
        WinFormFixture::TearDown();
    }
    void startGame() {
        host->dispatchEvent(std::make_shared<::events::MobileEvent>(
            ::events::MobileEvent::DO_RESET,
            std::make_shared<platform::Text>(::events::MobileEvent::FINISHED_LOG_PROCESS)));
        for (int i = 0; i < 50; ++i) {
            client::testing::testScheduler().advance(10);
        }
    }
    std::shared_ptr<forms::winform::WinForm> fatalForm() const {
        return host->getMainInit() ? host->getMainInit()->fatalErrorForm() : nullptr;
    }

    testing::ShellDouble shell;
    std::shared_ptr<params::StartParameters> parameters = std::make_shared<params::StartParameters>();
    std::shared_ptr<InitMovie> host = InitMovie::create(&MainInit::create, parameters);
    std::vector<InitContentArguments> made;
    std::vector<std::shared_ptr<InitContentDouble>> sessions;
    int exits = 0;
    client::settings::VariableHolder& vars = client::settings::VariableHolder::getInstance();
};

TEST_F(MainInitTest, FunPlayBeforeAnyLoginTakesTheStartParametersAndStartsTheInitSession) {
    startGame();
    EXPECT_EQ(shell.menu->screens.back(), "Loading");
    EXPECT_EQ(vars.loginId(), std::optional<std::string>(""));
    EXPECT_EQ(vars.SessionId(), std::nullopt);
    EXPECT_TRUE(LoginMechanismType::is(vars.LoginMechanism(), LoginMechanismType::REMOTE_LOGIN));
    EXPECT_TRUE(vars.DemoPlay());
    EXPECT_TRUE(vars.PlayForFun());
    EXPECT_EQ(vars.initialContentId(), 1);
    EXPECT_EQ(vars.initialConfiguredContentId(), 1);
    EXPECT_EQ(vars.asyncBetSendingInterval(), 2000);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].contentId, 9);
    EXPECT_EQ(made[0].configuredContentId, 9);
    EXPECT_EQ(made[0].egmId, -1);
    EXPECT_EQ(made[0].tournamentId, -1);
    EXPECT_EQ(made[0].positionId, std::nullopt);
    EXPECT_EQ(made[0].transportData->server(), "127.0.0.1");
    EXPECT_EQ(made[0].transportData->port(), 9001);
    EXPECT_EQ(sessions[0]->starts, 1);
    EXPECT_NE(vars.CommunicationShema(), nullptr);
}

TEST_F(MainInitTest, ASecondStartCompilesTheSchemaAgainAndMakesANewInitSession) {
    startGame();
    auto firstShema = vars.CommunicationShema();
    startGame();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(vars.CommunicationShema(), firstShema);
    EXPECT_EQ(sessions[0]->stops, 1);
    auto placeholder = std::dynamic_pointer_cast<StartupTextKinolet>(vars.currentContent());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->getContentWidth(), 818);
    EXPECT_EQ(placeholder->getContentHeight(), 550);
    EXPECT_EQ(placeholder->getContent(), nullptr);
}

// The desktop's menu toolbar, once built, lets the start go on; built before the schema it
// waits for it, and built again after the start it never starts the running session twice.
TEST_F(MainInitTest, ABuiltMenuToolbarStartsTheInitSessionOnceTheSchemaIsThereAndNeverTwice) {
    host->dispatchEvent(std::make_shared<::events::MobileEvent>(
        ::events::MobileEvent::DO_RESET,
        std::make_shared<platform::Text>(::events::MobileEvent::FINISHED_LOG_PROCESS)));
    auto driver = host->getMainInit();
    ASSERT_NE(driver, nullptr);
    driver->toolbars().loadMenuToolbar(std::nullopt);
    EXPECT_TRUE(sessions.empty()) << "started before the schema was compiled";
    ASSERT_NE(driver->toolbars().getMenuToolbar(), nullptr);
    EXPECT_FALSE(driver->toolbars().getMenuToolbar()->visible());
    for (int i = 0; i < 50; ++i) {
        client::testing::testScheduler().advance(10);
    }
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]->starts, 1);
    driver->toolbars().loadMenuToolbar(std::nullopt);
    EXPECT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]->starts, 1) << "the running session was started again";
    driver->toolbars().unloadMenuToolbar();
}

TEST_F(MainInitTest, RealPlayTakesTheLoginSessionAndTheMachine) {
    params::MobileParameter::REALPLAY = true;
    params::MobileParameter::EGMID = "77";
    params::MobileParameter::USERID = "user";
    params::MobileParameter::SESSIONID = "s-1";
    startGame();
    EXPECT_EQ(vars.loginId(), std::optional<std::string>("s-1"));
    EXPECT_EQ(vars.SessionId(), std::optional<std::string>("s-1"));
    EXPECT_FALSE(vars.DemoPlay());
    EXPECT_FALSE(vars.PlayForFun());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].egmId, 77);
}

TEST_F(MainInitTest, TheServerAddressGivesHostAndPort) {
    struct Case {
        std::optional<std::string> dataServer;
        std::string server;
        int port;
    };
    const std::vector<Case> cases = {
        {"games.example:9001", "games.example", 9001},
        {"games.example", "games.example", 0},
        {std::nullopt, "127.0.0.1", 9999},
    };
    for (const auto& c : cases) {
        auto values = std::make_shared<params::StartParameters>();
        if (c.dataServer) {
            values->set("dataServer", *c.dataServer);
        }
        values->set("BaseContentPath", ASSETS + "/");
        auto driver = MainInit::create(host, std::make_shared<StartupTextKinolet>(), values);
        driver->startAppl();
        ASSERT_NE(driver->transportData(), nullptr);
        EXPECT_EQ(driver->transportData()->server(), c.server) << c.dataServer.value_or("none");
        EXPECT_EQ(driver->transportData()->port(), c.port) << c.dataServer.value_or("none");
        driver->resetMainInit();
    }
}

// A number from outside is read only from a whole text that is a number within what its use
// allows; any other text keeps the default, and the start goes on.
TEST_F(MainInitTest, TheStartParametersNumbersAreReadOnlyFromANumberInRange) {
    struct Case {
        const char* key;
        const char* text;
        std::function<double()> effect;
        double expected;
    };
    const auto initialContentId = [this] { return vars.initialContentId(); };
    const auto initialConfiguredContentId = [this] { return vars.initialConfiguredContentId(); };
    const auto groupId = [this] { return made.back().configuredContentGroupId; };
    const auto egmId = [this] { return made.back().egmId; };
    const auto tournamentId = [this] { return made.back().tournamentId; };
    const auto heldTournamentId = [this] { return static_cast<double>(vars.TournamentId()); };
    const auto keySize = [this] { return static_cast<double>(vars.cryptoKeySize()); };
    const auto withdrawLimit = [this] { return vars.DemoGameWithdrawAmountLimit(); };
    const auto betInterval = [this] { return vars.asyncBetSendingInterval(); };
    const auto port = [this] { return static_cast<double>(made.back().transportData->port()); };
    const std::vector<Case> cases = {
        {"initContentId", "7", initialContentId, 7},
        {"initContentId", "7abc", initialContentId, -1},
        {"initContentId", "one", initialContentId, -1},
        {"initConfiguredContentId", "7.5", initialConfiguredContentId, -1},
        {"configuredContentGroupId", "12", groupId, 12},
        {"configuredContentGroupId", " 12", groupId, -1},
        {"EGMID", "77abc", egmId, -1},
        {"EGMID", "-5", egmId, -1},
        {"TournamentId", "5", tournamentId, 5},
        {"TournamentId", "5", heldTournamentId, 5},
        {"TournamentId", "1e10", tournamentId, -1},
        {"TournamentId", "1e10", heldTournamentId, -1},
        {"TournamentId", "-5", tournamentId, -1},
        {"CryptoKeySize", "256", keySize, 256},
        {"CryptoKeySize", "128.9", keySize, 128},
        {"CryptoKeySize", "1e9", keySize, 64},
        {"CryptoKeySize", "NaN", keySize, 64},
        {"DemoGameWithdrawAmountLimit", "500", withdrawLimit, 500},
        {"DemoGameWithdrawAmountLimit", "500abc", withdrawLimit, 42},
        {"DemoGameWithdrawAmountLimit", "Infinity", withdrawLimit, 42},
        {"AsyncBetInterval", "1500", betInterval, 1500},
        {"AsyncBetInterval", "1500ms", betInterval, 2000},
        {"dataServer", "127.0.0.1:99999", port, 0},
        {"dataServer", "127.0.0.1:9001x", port, 0},
    };
    const params::StartParameters baseline = *parameters;
    for (const auto& c : cases) {
        const std::string what = std::string(c.key) + " \"" + c.text + "\"";
        *parameters = baseline;
        testing::chooseFunPlay(*parameters);
        vars.cryptoKeySize(64);
        vars.DemoGameWithdrawAmountLimit(42);
        vars.TournamentId(-1);
        if (std::string(c.key) == "EGMID") {
            params::MobileParameter::EGMID = c.text;
        } else {
            parameters->set(c.key, c.text);
        }
        const auto starts = made.size();
        startGame();
        ASSERT_EQ(made.size(), starts + 1) << what << ": the start did not go on";
        EXPECT_EQ(c.effect(), c.expected) << what;
    }
    vars.cryptoKeySize(128);
    vars.TournamentId(-1);
    params::MobileParameter::EGMID = "";
}

// Every failed load, and every start that cannot go on, ends on the one-button form that ends
// the app, and nothing is asked for afterwards.
TEST_F(MainInitTest, AFailedStartEndsOnTheFatalFormWhoseButtonEndsTheApp) {
    struct Case {
        std::string name;
        std::function<void(params::StartParameters&, localization::testing::ContentFolder&)> arrange;
        std::string title;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"missing logging file",
         [](params::StartParameters& p, localization::testing::ContentFolder& folder) {
             p.set("LogConfFile", folder.base() + "Init/logging.xml");
         },
         "LOADING ERROR", "A loading problem occured. Please, try again later!"},
        {"logging file over plain http to another machine",
         [](params::StartParameters& p, localization::testing::ContentFolder&) {
             p.set("LogConfFile", "http://content.example/Init/logging.xml");
         },
         "CONNECTION ERROR", "A problem occured. Please, try again later!"},
        {"schema that is not XML",
         [](params::StartParameters& p, localization::testing::ContentFolder& folder) {
             folder.write("dorazoduvere.xsd", "not a schema <");
             p.set("BaseContentPath", folder.base());
         },
         "LOADING ERROR", "A loading problem occured. Please, try again later!"},
    };
    for (const auto& c : cases) {
        localization::testing::ContentFolder folder("fatal");
        auto values = std::make_shared<params::StartParameters>(*parameters);
        c.arrange(*values, folder);
        host = InitMovie::create(&MainInit::create, values);
        made.clear();
        exits = 0;
        startGame();
        auto form = fatalForm();
        ASSERT_NE(form, nullptr) << c.name;
        EXPECT_EQ(form->parent(), host) << c.name;
        EXPECT_NE(fieldHolding(*form, c.title), nullptr) << c.name;
        EXPECT_NE(fieldHolding(*form, c.text), nullptr) << c.name;
        EXPECT_TRUE(made.empty()) << c.name;
        auto buttons = buttonsOf(*form);
        ASSERT_EQ(buttons.size(), 1u) << c.name;
        click(buttons[0]);
        EXPECT_EQ(exits, 1) << c.name;
    }
}

} // namespace
} // namespace content::init
