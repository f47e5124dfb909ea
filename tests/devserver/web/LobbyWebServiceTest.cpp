/*
 * Drives the development server over HTTP and its game socket and checks the lobby's JSON service,
 * the page-view record and the content files. Each test starts a RunningServer of its own with the
 * options of withDemoAccount() and talks to it through an HttpTestClient on the port that server
 * reports, so no session or recorded view carries over between tests. The sign-in test goes one
 * step further and hands the session of the web login to a game socket on the same server.
 */
#include "devserver/TestPeersSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace devserver;
using namespace devserver::test;
using nlohmann::json;

namespace {

constexpr char SERVICE[] = "/ws/LobbyService/LobbyService.svc/";

// Gives a fresh copy on each call, so a test may change its options before it starts a server
// without touching the others.
ServerOptions withDemoAccount() {
    ServerOptions options;
    options.accounts = DEVSERVER_ACCOUNTS;
    options.content = VELBROOK_TEST_DATA "/devserver/web";
    return options;
}

TEST(LobbyWebServiceTest, SignsTheDemoAccountInAndTellsItsCredit) {
    RunningServer server(withDemoAccount());
    HttpTestClient client(server.httpPort());
    // json::parse throws on a body that is not JSON, which fails the test here before any field is
    // looked at.
    auto reply = json::parse(client.get(std::string(SERVICE) + "login?userName=demo&password=demo1234").body);
    ASSERT_TRUE(reply.contains("CreditTypeAmount"));
    EXPECT_EQ(reply["CreditTypeAmount"]["Amount"], 1000.0);
    EXPECT_EQ(reply["Nickname"], "Demo Player");
    // The conversion to a string throws unless the id is a JSON string. The same id then serves
    // the credit query and the game socket's init message.
    const std::string session = reply["LoginSession"]["LoginSessionId"];
    EXPECT_EQ(reply["LoginSession"]["UserId"], "1001");
    EXPECT_EQ(json::parse(client.get(std::string(SERVICE) + "currentCredits?loginId=" + session).body),
              1000.0);
    // An unknown session still gets a JSON body, the literal null, which a client can tell from a
    // balance of 0.
    EXPECT_TRUE(
        json::parse(client.get(std::string(SERVICE) + "currentCredits?loginId=unknown").body).is_null());

    // The lobby's login session opens a real-play game session on the same account.
    SocketTestClient game(server.socketPort());
    ClientMessages messages;
    game.send(messages.init(session, false));
    EXPECT_EQ(ReceivedMessage(game.readMessage()).attribute("LoginSessionStatus"), "OK");
}

TEST(LobbyWebServiceTest, RefusesAWrongPasswordWithoutACreditObject) {
    RunningServer server(withDemoAccount());
    HttpTestClient client(server.httpPort());
    // A wrong password, an unknown user, a missing password and broken percent escapes. Even the
    // last must be answered with JSON, or the parse below throws.
    for (const char* query : {"login?userName=demo&password=wrong", "login?userName=nobody&password=demo1234",
                              "login?userName=demo", "login?userName=%ZZ&password=%"}) {
        auto reply = json::parse(client.get(std::string(SERVICE) + query).body);
        EXPECT_FALSE(reply.contains("CreditTypeAmount")) << query;
    }
    // The word is sent only as the password of the first query, so finding it in the log would
    // mean that the server writes passwords there.
    EXPECT_EQ(server.log().find("wrong"), std::string::npos);
}

TEST(LobbyWebServiceTest, ListsMachinesAndUpdateInformation) {
    RunningServer server(withDemoAccount());
    HttpTestClient client(server.httpPort());
    auto machines = json::parse(
        client.get(std::string(SERVICE) + "enumconfiguredcontentegms?configuredContentId=7").body);
    // These two are assertions that end the test, because the indexing below needs an array with
    // that many entries.
    ASSERT_TRUE(machines.is_array());
    // At least 70 machines, so that free ones stand beyond the first 40 that the client passes over.
    ASSERT_GE(machines.size(), 70u);
    EXPECT_EQ(machines[0]["Locked"], true);
    EXPECT_EQ(machines[1]["Locked"], false);
    EXPECT_EQ(machines[1]["Id"], 702);
    int freeBeyond40 = 0;
    // Index 40 is the 41st machine. With exactly 70 machines the loop looks at 30, of which 20
    // must be free.
    for (std::size_t i = 40; i < machines.size(); ++i) {
        freeBeyond40 += machines[i]["Locked"] == false ? 1 : 0;
    }
    EXPECT_GE(freeBeyond40, 20);
    auto update =
        json::parse(client
                        .get(std::string(SERVICE) +
                             "mobileUpdateInfo?currentVersion=0.1.0&langCode=en&mobileAppUser=Linux%206")
                        .body);
    EXPECT_EQ(update["UpdateState"], 0);
    EXPECT_EQ(client.get(std::string(SERVICE) + "other").status, 404u);
    // The raw space, sent as %20 in the request before, breaks the request line apart, so the
    // answer is 400 and not the 404 of an unknown method.
    EXPECT_EQ(client.get(std::string(SERVICE) + "mobileUpdateInfo?mobileAppUser=Linux 6").status, 400u);
}

TEST(LobbyWebServiceTest, TheOfferSwitchPutsOneFreeSpinOfferWithHttpsAddressesIntoEveryLogin) {
    struct Case {
        const char* offer;
        bool birthday;
        bool deposit;
    };
    for (const auto& c :
         std::vector<Case>{{"none", false, false}, {"birthday", true, false}, {"deposit", false, true}}) {
        // The offer is handed over when the server is constructed, so each case needs a server of
        // its own.
        auto options = withDemoAccount();
        options.freeSpinOffer = c.offer;
        RunningServer server(options);
        HttpTestClient client(server.httpPort());
        auto reply =
            json::parse(client.get(std::string(SERVICE) + "login?userName=demo&password=demo1234").body);
        EXPECT_EQ(reply["IsBirthdayBonusPossibleForPlayer"], c.birthday) << c.offer;
        EXPECT_EQ(reply["IsDepositFreespinPossibleForPlayer"], c.deposit) << c.offer;
        // The key itself must be missing without the birthday offer: contains() would also be true
        // for a null value.
        EXPECT_EQ(reply.contains("BirthdayBonusCall"), c.birthday) << c.offer;
        if (c.deposit) {
            EXPECT_EQ(reply["ActiveFreespinTemplate"]["WasClaimed"], false);
            EXPECT_EQ(reply["ActiveFreespinTemplate"]["Resources"][0]["Key"], "indexBannerUrl");
            EXPECT_EQ(reply["ClaimLink"].get<std::string>().rfind("https://", 0), 0u);
        }
    }
    EXPECT_THROW(ServerOptions::parse({"--free-spin-offer", "always"}), UsageError);
    EXPECT_EQ(ServerOptions::parse({"--free-spin-offer", "deposit"}).freeSpinOffer, "deposit");
}

TEST(LobbyWebServiceTest, RecordsPageViews) {
    RunningServer server(withDemoAccount());
    HttpTestClient client(server.httpPort());
    EXPECT_EQ(
        client.get("/piwik/piwik.php?action_name=mobile&idsite=1&url=https%3A%2F%2Fsite%2Frealplay").status,
        200u);
    // The views are read from the server object by reference, not over HTTP, so the server is
    // stopped first and cannot add to them meanwhile.
    server.stop();
    const auto& views = server.server().pageViews().views();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0][0], (std::pair<std::string, std::string>{"action_name", "mobile"}));
    // The pairs keep the order of the query, so the url stands at index 2, after action_name and
    // idsite. Its value is stored decoded: %3A%2F%2F has become ://.
    EXPECT_EQ(views[0][2].second, "https://site/realplay");
}

TEST(ContentFilesTest, ServesFilesBelowTheContentFolderOnly) {
    RunningServer server(withDemoAccount());
    HttpTestClient client(server.httpPort());
    auto file = client.get("/Init/sample.xml");
    EXPECT_EQ(file.status, 200u);
    EXPECT_NE(file.body.find("<sample"), std::string::npos);
    EXPECT_EQ(client.get("/Init/sample%2Exml").status, 200u);
    // A missing file, climbs out of the folder with plain and with escaped slashes, a folder, a
    // NUL character and a backslash all get the same 404.
    for (const char* target :
         {"/Init/missing.xml", "/../LobbyWebServiceTest.cpp", "/Init/..%2F..%2FLobbyWebServiceTest.cpp",
          "/Init", "/%00", "/Init\\sample.xml"}) {
        EXPECT_EQ(client.get(target).status, 404u) << target;
    }
}

} // namespace
