/*
 * Checks the page view tracker against a local test server, against a port nobody listens on, and
 * without any network for its settings and refusals. Tracking calls only start requests; these end
 * while settle() runs the event loop, and their outcome shows in the debug traces and in the
 * server's record of page views. The site address, the operator host and the trace sink are shared
 * by the process, so whoever changes one puts it back.
 */
#include "shell/mobile/util/PiwikTracker.h"

#include "devserver/TestPeersSupport.h"
#include "foundation/params/MobileParameter.h"
#include "platform/loop/AsioScheduler.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/store/EncryptedLocalStore.h"
#include "platform/store/StoreSupport.h"
#include "shell/mobile/data/EncryptedStorage.h"
#include "shell/util/DebugOutput.h"

#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

using mobile::util::PiwikTracker;

namespace {

using Query = std::vector<std::pair<std::string, std::string>>;

// The scheduler is declared before the guard that installs it, so it is also destroyed after it.
class PiwikTrackerTest : public ::testing::Test {
protected:
    PiwikTrackerTest() : installed(scheduler) {
        ::util::DebugOutput::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    // The sink holds this and must go before the list of traces does.
    ~PiwikTrackerTest() override { ::util::DebugOutput::setSink({}); }

    // Runs the loop until every request of the tracker has ended, for a few seconds at most.
    void settle(const PiwikTracker& tracker) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (tracker.requestsUnderWay() > 0 && std::chrono::steady_clock::now() < giveUp) {
            // A loop that has run out of work stays stopped, and run_for would return at once
            // without this.
            scheduler.context().restart();
            // Short slices let the loop notice soon that the last request has ended, or that time
            // is up.
            scheduler.context().run_for(std::chrono::milliseconds(20));
        }
    }

    static std::string siteOn(std::uint16_t port) { return "http://127.0.0.1:" + std::to_string(port); }

    platform::store::testsupport::TemporaryDataHome home;
    platform::loop::AsioScheduler scheduler;
    platform::loop::CurrentScheduler installed;
    std::vector<std::string> traces;
};

} // namespace

TEST_F(PiwikTrackerTest, EachPageTitleReachesTheSinkAsOneGetWithEveryValueEncoded) {
    // An id that would add a parameter if it were sent as it stands.
    platform::store::EncryptedLocalStore().set(mobile::data::EncryptedStorage::UNIQUE_USER_ID,
                                               "12&idsite=7 #");
    devserver::test::RunningServer server(devserver::ServerOptions{});
    const std::string site = siteOn(server.httpPort());
    const std::string appUrl = site + "/mobile/android/quintel/";
    // Must come before the tracker is built, as the addresses passed to it are derived from this
    // one.
    PiwikTracker::SITE_ADDRESS = site;
    PiwikTracker tracker(PiwikTracker::PIWIK_ACCESS_URL(), 1, PiwikTracker::APP_URL());

    const std::vector<std::string> titles = {PiwikTracker::SIGN_UP, PiwikTracker::CHARGE_ACCOUNT,
                                             PiwikTracker::REALMODE, PiwikTracker::DEMOMODE};
    for (const auto& title : titles) {
        tracker.trackPageView(title);
    }
    // Nothing has run the loop yet, so all four requests are still open.
    EXPECT_EQ(tracker.requestsUnderWay(), titles.size());
    settle(tracker);
    // The server is stopped before its record is read, so no view can be added meanwhile.
    server.stop();
    // Left set, it would also decide the addresses in the settings test below.
    PiwikTracker::SITE_ADDRESS.clear();

    const auto& views = server.server().pageViews().views();
    ASSERT_EQ(views.size(), titles.size());
    for (const auto& title : titles) {
        const Query expected = {{"action_name", "mobile"}, {"idsite", "1"},        {"rec", "1"},
                                {"url", appUrl + title},   {"urlref", site + "/"}, {"_id", "12&idsite=7 #"}};
        // Requests may arrive in any order, so each view is searched for. Sent as it stands, the
        // id would end at "12", add a second idsite and lose what follows the "#".
        EXPECT_NE(std::find(views.begin(), views.end(), expected), views.end()) << title;
    }
    EXPECT_EQ(traces, std::vector<std::string>(titles.size(), "Request sent"));
    // The count starts at 1 and grows by one for each of the four views.
    EXPECT_EQ(tracker.visitCount(), 5);
}

TEST_F(PiwikTrackerTest, ATrackingServiceThatIsDownChangesNothing) {
    std::uint16_t closedPort = 0;
    {
        boost::asio::io_context io;
        // Port 0 lets the system choose a free port. The acceptor closes at the end of the block,
        // leaving a number where connections are refused.
        boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
        closedPort = acceptor.local_endpoint().port();
    }
    const std::string site = siteOn(closedPort);
    PiwikTracker tracker(site + "/piwik/", 1, site + "/mobile/android/quintel/");
    tracker.trackPageView(PiwikTracker::DEMOMODE);
    // The call came back before any answer could.
    EXPECT_EQ(tracker.requestsUnderWay(), 1u);
    settle(tracker);
    EXPECT_EQ(traces, std::vector<std::string>{"IO error"});
    tracker.trackPageView(PiwikTracker::SIGN_UP);
    // The failed view counts like the second one: 1 plus 2 calls.
    EXPECT_EQ(tracker.visitCount(), 3);
}

TEST_F(PiwikTrackerTest, OnADeviceWithoutEncryptedStoreTheIdIsSentEmpty) {
    platform::store::testsupport::TemporaryDataHome unusable;
    std::ofstream(unusable.storeDirectory()) << "not a folder";
    PiwikTracker tracker("http://127.0.0.1:9/piwik/", 1, "http://127.0.0.1:9/app/");
    // at() throws if the key is missing, so the id must be sent, though empty.
    EXPECT_EQ(tracker.requestVars().at("_id"), "");
}

TEST_F(PiwikTrackerTest, TheUnusedOperationsRefuseWhatTheyCannotRecord) {
    PiwikTracker tracker("http://127.0.0.1:9/piwik/", 1, "http://127.0.0.1:9/app/");
    // Six variables are refused for a visit and for a page alike.
    const PiwikTracker::Variables six(6, {"name", "value"});
    struct Case {
        const char* message;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"Too much vars for visit", [&] { tracker.setCustomVariableVisit(six); }},
        {"Too much vars for page", [&] { tracker.setCustomVariablePage(six); }},
        {"Category must have at least one value.", [&] { tracker.trackEcommerceCategoryView("shop", {}); }},
        {"SKU is required.", [&] { tracker.trackEcommerceProductView("shop"); }},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only if the call did not throw. The text of the exception is compared too,
            // so a refusal for another reason fails.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(tracker.visitCount(), 1);
    tracker.setCustomVariableVisit({{"lang", "de"}});
    tracker.trackGoal(3, 2.5);
    // The variables are sent as JSON, keyed by their place counted from 1, each with name and
    // value.
    EXPECT_EQ(tracker.requestVars().at("_cvar"), R"({"1":["lang","de"]})");
    EXPECT_EQ(tracker.requestVars().at("revenue"), "2.5");
    EXPECT_EQ(tracker.visitCount(), 2);
}

// A loopback host keeps its port and gets http, the others https. "127.example.org" shows that
// beginning with "127." is not enough: it is a name, not a loopback address.
TEST(PiwikTrackerSettingsTest, TheAddressesFollowTheOperatorSiteInHttpsOrOnLoopbackInHttp) {
    struct Case {
        const char* site;
        const char* root;
    };
    const std::string saved = params::MobileParameter::OPERATOR_SITE_HOST;
    for (const auto& c :
         std::vector<Case>{{"www.velbrook-casino.example", "https://www.velbrook-casino.example"},
                           {"127.0.0.1:8080", "http://127.0.0.1:8080"},
                           {"localhost:9", "http://localhost:9"},
                           {"[::1]:9", "http://[::1]:9"},
                           {"127.example.org", "https://127.example.org"}}) {
        params::MobileParameter::OPERATOR_SITE_HOST = c.site;
        EXPECT_EQ(PiwikTracker::PIWIK_ACCESS_URL(), std::string(c.root) + "/piwik/") << c.site;
        EXPECT_EQ(PiwikTracker::APP_URL(), std::string(c.root) + "/mobile/android/quintel/") << c.site;
        EXPECT_EQ(PiwikTracker::REFERRER_URL(), std::string(c.root) + "/") << c.site;
    }
    params::MobileParameter::OPERATOR_SITE_HOST = saved;
}
