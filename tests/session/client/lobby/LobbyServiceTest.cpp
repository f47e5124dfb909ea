/*
 * Drives the lobby service through a bench that captures the commands it sends, feeds XML answers
 * back and collects the events it raises. A launch is answered with a configuration that becomes
 * either a completed event or, without a usable port, a configuration error. The configured games
 * become one event per list. Answers carry the id of the last command sent, so a request has to go
 * out before its answer is received.
 */
#include "session/client/lobby/LobbyService.h"

#include "comm/client/transport/socket/IFailoverConfiguration.h"
#include "foundation/client/LogCapture.h"
#include "session/client/interfaces/general/event/ContentConfiguredEvent.h"
#include "session/client/lobby/GetConfiguredGamesInfoCompletedEvent.h"
#include "session/client/lobby/LaunchGameCompletedEvent.h"
#include "session/client/session/SessionServiceBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using client::interfaces::general::event::ContentConfiguredEvent;
using client::interfaces::lobby::model::ContentLaunchConfigurationModel;
using client::lobby::GetConfiguredGamesInfoCompletedEvent;
using client::lobby::GetConfiguredGamesTypeCompletedEvent;
using client::lobby::LaunchGameCompletedEvent;
using client::lobby::LobbyService;
using client::testing::LogCapture;

namespace {

// Gives each test its own bench and service, plus a helper that plays a whole launch.
class LobbyServiceTest : public ::testing::Test {
protected:
    // Launches content 12 and answers with a configuration of these attributes and children.
    std::shared_ptr<LaunchGameCompletedEvent> launchAnswered(const std::string& attributes,
                                                             const std::string& children = "") {
        service->launchGameAsync(12, -1, 34, false);
        // Drops what was heard earlier, so that counts in bench.heard cover this answer alone,
        // also when a test launches several times in a loop.
        bench.heard.clear();
        bench.receive("<ContentLaunchConfiguration CommandId=\"" + bench.lastCommandId() +
                      "\" CommandType=\"Response\" " + attributes + ">" + children +
                      "</ContentLaunchConfiguration>");
        // Null when the answer raised no completed launch; the error test relies on that.
        return bench.heardLast<LaunchGameCompletedEvent>();
    }

    client::testing::SessionServiceBench<LobbyService> bench{
        "LobbyServices",
        {"launchGameCompleted", "getConfiguredGamesInfoCompleted", "getConfiguredGamesTypeCompleted",
         "contentIsConfigured"}};
    // Refers to a member of bench, so it has to be declared after it: members are initialised in
    // the order of declaration.
    std::shared_ptr<LobbyService>& service = bench.service;
};

// The arguments and the attributes come in different orders: the call gives content, group and
// configured id, while the command lists ContentId, ConfiguredContentId and ContentGroupId. The
// different numbers 12, -1 and 34 would expose a swap.
TEST_F(LobbyServiceTest, ALaunchSendsTheContentIdsAndTheFunPlayFlag) {
    service->launchGameAsync(12, -1, 34, false);
    EXPECT_EQ(bench.lastCommand(),
              "<LaunchContent ContentId=\"12\" ConfiguredContentId=\"34\" ContentGroupId=\"-1\" "
              "OnlyForFake=\"false\" CommandId=\"" +
                  bench.lastCommandId() + "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>");
    service->launchGameAsync(1, 5, 2, true);
    EXPECT_NE(bench.lastCommand().find("ContentGroupId=\"5\" OnlyForFake=\"true\""), std::string::npos);
}

// "games.example.net:4502" yields a server and a port. Toolbar settings are numbers and not flags,
// so the 2 must survive.
TEST_F(LobbyServiceTest, TheLaunchConfigurationSplitsTheServerAtTheColonAndKeepsItsTimestampZero) {
    const auto event =
        launchAnswered("StartupClass=\"ServiceFactory\" CommunicationSettings=\"games.example.net:4502\" "
                       "LaunchUrl=\"u\" ContentInstanceId=\"77\" ShowMenuToolbar=\"2\" HideUserToolbar=\"1\" "
                       "Failover=\"TRUE\" ChatServer=\"chat.example.net:6000\"",
                       "<ContentInfo Name=\"Quintel\" ContentId=\"12\" ConfiguredContentId=\"34\" "
                       "Description=\"reels\" ChatServer=\"ignored:1\"/>");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Timestamp(), 0);
    const auto& conf = *event->contentLaunchConf();
    EXPECT_EQ(conf.startupClass, "ServiceFactory");
    EXPECT_EQ(conf.server(), "games.example.net");
    EXPECT_EQ(conf.port(), 4502);
    EXPECT_EQ(conf.launchUrl, "u");
    EXPECT_EQ(conf.contentInstanceId, 77);
    EXPECT_EQ(conf.showMenuToolbar, 2);
    EXPECT_EQ(conf.hideUserToolbar, 1);
    EXPECT_TRUE(conf.failover());
    EXPECT_EQ(conf.info->name, "Quintel");
    EXPECT_EQ(conf.info->contentId, 12);
    EXPECT_EQ(conf.info->configuredContentId, 34);
    EXPECT_EQ(conf.info->description, "reels");
    // The chat server comes from the configuration element; the one on ContentInfo is passed over,
    // although it is stored in info.
    EXPECT_EQ(conf.info->chatServer, "chat.example.net:6000");
}

// The two number attributes differ on unreadable text: the toolbar setting becomes 0 and the
// instance id becomes NaN. "h:1" is there because a launch without a valid port would raise no
// completed event to look at.
TEST_F(LobbyServiceTest, MissingAndOddAttributesReadAsTheirDefaults) {
    const auto event =
        launchAnswered("CommunicationSettings=\"h:1\" ShowMenuToolbar=\"x\" ContentInstanceId=\"x\"");
    ASSERT_TRUE(event);
    const auto& conf = *event->contentLaunchConf();
    EXPECT_EQ(conf.showMenuToolbar, 0);
    EXPECT_EQ(conf.hideUserToolbar, 0);
    EXPECT_TRUE(std::isnan(conf.contentInstanceId));
    EXPECT_EQ(conf.startupClass, "");
    // No ContentInfo was sent, yet info exists with zeros and empty texts, so readers need no null
    // check for this case.
    EXPECT_EQ(conf.info->contentId, 0);
    EXPECT_EQ(conf.info->configuredContentId, 0);
    EXPECT_EQ(conf.info->name, "");

    // Anything but the word true counts as false here, including "1", although 1 is a usual way to
    // write true in XML.
    for (const auto* failover : {"False", "yes", "1", ""}) {
        const auto read =
            launchAnswered(std::string("CommunicationSettings=\"h:1\" Failover=\"") + failover + "\"");
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->contentLaunchConf()->failover()) << failover;
    }
}

// The text is split at colons, with the first part as server and the second as port; further parts
// are ignored. port() reports what was read, even when it is unusable, and hasValidPort() does the
// judging.
TEST(ContentLaunchConfigurationModelTest, ServerAndPortComeFromTheCommunicationSettings) {
    struct Case {
        const char* settings;
        const char* server;
        double port;
        bool valid;
    };
    const double NaN = std::nan("");
    // The rows cover a missing, empty or non-numeric port, which is NaN, and numbers that are no
    // port: 0, 70000 (above 65535) and the fraction 80.5. An empty port text must be NaN and not
    // 0.
    for (const auto& c : std::vector<Case>{{"host:4502", "host", 4502, true},
                                           {"host:4502:extra", "host", 4502, true},
                                           {"host", "host", NaN, false},
                                           {"", "", NaN, false},
                                           {"host:", "host", NaN, false},
                                           {"host:port", "host", NaN, false},
                                           {"host:0", "host", 0, false},
                                           {"host:70000", "host", 70000, false},
                                           {"host:80.5", "host", 80.5, false}}) {
        ContentLaunchConfigurationModel conf;
        conf.communicationSettings = c.settings;
        EXPECT_EQ(conf.server(), c.server) << c.settings;
        if (std::isnan(c.port)) {
            EXPECT_TRUE(std::isnan(conf.port())) << c.settings;
        } else {
            EXPECT_EQ(conf.port(), c.port) << c.settings;
        }
        EXPECT_EQ(conf.hasValidPort(), c.valid) << c.settings;
    }
}

// A configuration that can't be connected to must not look like a launch. The host hears one
// configuration error instead, and one severe entry is logged.
TEST_F(LobbyServiceTest, AConfigurationWithoutAPortIsAConfigurationErrorNotALaunch) {
    for (const auto* settings : {"games.example.net", "games.example.net:", ""}) {
        const LogCapture log("net.Lumora.online.client.lobby.LobbyService");
        EXPECT_FALSE(launchAnswered(std::string("CommunicationSettings=\"") + settings + "\"")) << settings;
        // Exactly one event, so no completed launch came along with the error.
        ASSERT_EQ(bench.heard.size(), 1U) << settings;
        const auto error = bench.heardLast<ContentConfiguredEvent>();
        ASSERT_TRUE(error) << settings;
        EXPECT_EQ(error->ConfigurationStatus(), ContentConfiguredEvent::CONFIGURATION_ERROR);
        EXPECT_EQ(log.atLevel("SEVERE").size(), 1U) << settings;
    }
}

// The transport knows the configuration only through its failover interface, so the kept object
// has to support that cast. Both pointers refer to the same object, which is why a change made
// after the lookup is still seen.
TEST_F(LobbyServiceTest, TheSocketTransportReadsFailoverFromTheKeptLaunchConfiguration) {
    auto& settings = client::settings::VariableHolder::getInstance();
    auto conf = std::make_shared<ContentLaunchConfigurationModel>();
    settings.setContentLaunchConf(conf);
    const auto asked = std::dynamic_pointer_cast<client::transport::socket::IFailoverConfiguration>(
        settings.getContentLaunchConf());
    ASSERT_TRUE(asked);
    EXPECT_FALSE(asked->failover());
    conf->failover(true);
    EXPECT_TRUE(asked->failover());
    // The holder is a single shared instance that outlives the test, so it is emptied for the
    // tests that follow.
    settings.setContentLaunchConf(nullptr);
}

// Each list in the answer raises its own event, types first because they come first in the
// document. The unknown element between them raises nothing and does not stop the second list.
TEST_F(LobbyServiceTest, TheConfiguredGamesRaiseOneEventPerListInDocumentOrder) {
    service->getConfiguredGamesInfoAsync(nullptr);
    EXPECT_EQ(bench.lastCommand(), "<GetConfiguredGamesInfo CommandId=\"" + bench.lastCommandId() +
                                       "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>");
    bench.receive("<ConfiguredGamesInfo CommandId=\"" + bench.lastCommandId() +
                  "\" CommandType=\"Response\">"
                  "<GameTypeList><GameType Name=\"Slot\" Id=\"1\" Description=\"d\"/></GameTypeList>"
                  "<Other/>"
                  "<GameInfoList><GameInfo Name=\"Quintel\" ContentId=\"12\" ConfiguredContentId=\"34\" "
                  "GameTypeId=\"1\" GameImageUrl=\"q.png\" DisplayString=\"Q\">"
                  "<GroupInfo Name=\"g\" Id=\"5\" Description=\"gd\"/>"
                  "<EgmInfo Name=\"m1\" Id=\"8\" SerialNumber=\"S1\" Locked=\"True\"/>"
                  "<EgmInfo Name=\"m2\" Id=\"9\" Locked=\"false\"/><EgmInfo Name=\"m3\" Id=\"10\"/>"
                  "</GameInfo><GameInfo Name=\"Bare\"/></GameInfoList></ConfiguredGamesInfo>");

    ASSERT_EQ(bench.heard.size(), 2U);
    const auto types = std::dynamic_pointer_cast<GetConfiguredGamesTypeCompletedEvent>(bench.heard[0]);
    ASSERT_TRUE(types);
    ASSERT_EQ(types->gamesType().size(), 1U);
    EXPECT_EQ(types->gamesType()[0]->name, "Slot");
    EXPECT_EQ(types->gamesType()[0]->id, 1);
    const auto games = std::dynamic_pointer_cast<GetConfiguredGamesInfoCompletedEvent>(bench.heard[1]);
    ASSERT_TRUE(games);
    ASSERT_EQ(games->gamesInfo().size(), 2U);
    const auto& quintel = *games->gamesInfo()[0];
    EXPECT_EQ(quintel.gameImageUrl, "q.png");
    EXPECT_EQ(quintel.gameTypeId, 1);
    ASSERT_EQ(quintel.groupInfos.size(), 1U);
    EXPECT_EQ(quintel.groupInfos[0]->id, 5);
    // The three machines cover Locked as "True", "false" and missing; a missing mark reads as
    // unlocked.
    ASSERT_EQ(quintel.egmInfos.size(), 3U);
    EXPECT_EQ(quintel.egmInfos[0]->serialNumber, "S1");
    EXPECT_TRUE(quintel.egmInfos[0]->locked);
    EXPECT_FALSE(quintel.egmInfos[1]->locked);
    EXPECT_FALSE(quintel.egmInfos[2]->locked);
    // A game without children has empty lists, so they can be walked without a check.
    EXPECT_TRUE(games->gamesInfo()[1]->groupInfos.empty());
    EXPECT_TRUE(games->gamesInfo()[1]->egmInfos.empty());
}

// An answer with no list in it raises no event, and neither does a command the service does not
// know. Both are only visible in the logs, which is why the service and the protocol manager are
// captured separately.
TEST_F(LobbyServiceTest, ConfiguredGamesWithoutListsAndUnknownCommandsAreNotHandled) {
    const LogCapture service_log("net.Lumora.online.client.lobby.LobbyService");
    const LogCapture manager_log("net.Lumora.online.client.protocol.ProtocolManager");
    service->getConfiguredGamesInfoAsync(nullptr);
    bench.answer("ConfiguredGamesInfo");
    bench.receive("<LaunchContent CommandId=\"1\" CommandType=\"Request\" ContentId=\"1\"/>");

    EXPECT_TRUE(bench.heard.empty());
    EXPECT_TRUE(manager_log.contains("WARNING Unknown element LaunchContent"));
    // Counted over both messages together, since the capture spans the whole test.
    EXPECT_EQ(service_log.atLevel("WARNING").size(), 2U);
}

} // namespace
