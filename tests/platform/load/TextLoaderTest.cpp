/*
 * Loads text from files and over HTTP and checks the order of events and the data each load leaves
 * behind. Every test takes a loader from the fixture whose listeners write to one shared log,
 * starts a load, then lets the scheduler run and compares the log. File loads finish by running
 * the due calls; HTTP loads need the scheduler's context to run until the log shows an end. Peers
 * living in the same context play the server, so a test decides when, or whether, an answer comes.
 */
#include "platform/load/TextLoader.h"

#include "platform/load/ReadAsOrdinaryUser.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/net/ErrorEvent.h"
#include "platform/net/HttpPeerSupport.h"
#include "platform/net/HttpStatusEvent.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/net/ProgressEvent.h"
#include "platform/net/SilentPeerSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using load::TextLoader;
using net::test::HttpPeer;

namespace {

class TextLoaderTest : public ::testing::Test {
protected:
    TextLoaderTest()
        : directory(std::filesystem::temp_directory_path() / ("textloader-" + std::to_string(getpid()))) {
        // The process id in the name keeps test processes running side by side out of each other's
        // files. This call makes the parent folder too.
        std::filesystem::create_directories(directory / "with space");
    }
    ~TextLoaderTest() override { std::filesystem::remove_all(directory); }

    std::string write(const std::string& name, const std::string& text) {
        auto path = directory / name;
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before the path is returned.
        std::ofstream(path) << text;
        return path.string();
    }

    // Records every event as its type, with the detail that tells loads apart.
    std::shared_ptr<TextLoader> watched() {
        auto loader = std::make_shared<TextLoader>(scheduler);
        for (const char* type : {TextLoader::OPEN, TextLoader::COMPLETE, net::ProgressEvent::PROGRESS,
                                 net::HttpStatusEvent::HTTP_STATUS, net::ErrorEvent::IO_ERROR,
                                 net::ErrorEvent::SECURITY_ERROR}) {
            loader->addEventListener(type, [this](const events::EventPtr& event) {
                std::string entry = event->type();
                if (auto status = std::dynamic_pointer_cast<net::HttpStatusEvent>(event)) {
                    entry += " " + std::to_string(status->status());
                }
                if (auto progress = std::dynamic_pointer_cast<net::ProgressEvent>(event)) {
                    entry += " " + std::to_string(progress->bytesLoaded()) + "/" +
                             std::to_string(progress->bytesTotal());
                }
                // Loaders made here share this one list, so a test with several loads clears it in
                // between or reads it as a joint log.
                seen.push_back(entry);
            });
        }
        return loader;
    }

    // Looks at the last entry only, as these three types end a load. An end left over from an
    // earlier load would count at once, so clear the list before waiting for the next.
    bool ended() const {
        return !seen.empty() &&
               (seen.back() == "complete" || seen.back() == "ioError" || seen.back() == "securityError");
    }

    loop::ManualScheduler scheduler;
    std::filesystem::path directory;
    std::vector<std::string> seen;
};

} // namespace

TEST_F(TextLoaderTest, LoadsTextFromPathsAndFileUrls) {
    std::string plain = write("logging.xml", "<logging/>");
    write("with space/a.txt", "spaced");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {plain, "<logging/>"},
        {"file://" + plain, "<logging/>"},
        {"file://localhost" + plain, "<logging/>"},
        {"FILE:" + plain + "?version=1", "<logging/>"},
        {plain + "?Version=1.0.3", "<logging/>"},
        {"file://" + (directory / "with%20space" / "a.txt").string(), "spaced"},
    };
    // The query is not part of the file name, the scheme may be in capitals, and %20 stands for
    // the space in the folder's name. Each file arrives in one piece: "<logging/>" reports
    // progress 10/10, "spaced" 6/6.
    for (const auto& [location, text] : cases) {
        auto loader = watched();
        seen.clear();
        loader->load(location);
        EXPECT_TRUE(seen.empty()) << "events come only from the loop";
        scheduler.runDue();
        EXPECT_EQ(seen,
                  (std::vector<std::string>{
                      "open", "progress " + std::to_string(text.size()) + "/" + std::to_string(text.size()),
                      "complete"}))
            << location;
        EXPECT_EQ(loader->data(), text) << location;
    }
}

TEST_F(TextLoaderTest, MissingOrUnsupportedLocationsAreIoErrors) {
    // Opening a pipe to read normally blocks until a writer comes, and none does here; /dev/zero
    // has no end. A loader that read either like a plain file would hang the test.
    std::string pipe = (directory / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Not even the superuser reads a path that leads through a file.
    std::string underAFile = write("plain.txt", "x") + "/inside.xml";
    for (const std::string& location : std::vector<std::string>{
             pipe, underAFile, (directory / "missing.xml").string(), "file://elsewhere/etc/hosts",
             "ftp://host/file.txt", directory.string(), "/dev/zero", "file:///bad%zzescape",
             "file:///nul%00byte", "http://bad host/"}) {
        auto loader = watched();
        seen.clear();
        loader->load(location);
        EXPECT_TRUE(seen.empty()) << location;
        scheduler.runDue();
        // Calling back() on an empty vector is undefined, so the test stops here if no event came.
        ASSERT_FALSE(seen.empty()) << location;
        EXPECT_EQ(seen.back(), "ioError") << location;
        EXPECT_TRUE(loader->data().empty());
    }
}

TEST_F(TextLoaderTest, FileTheUserMayNotReadIsASecurityError) {
    std::string path = write("secret.txt", "x");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    auto loader = watched();
    {
        // Both the load and the loop's run belong inside this scope: once the rights are back, a
        // superuser could read the file in spite of its mode.
        load::test::ReadAsOrdinaryUser reader;
        ASSERT_TRUE(reader.ordinary());
        loader->load(path);
        scheduler.runDue();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "securityError"}));
}

TEST_F(TextLoaderTest, ClosedOrDestroyedLoaderReportsNothing) {
    std::string path = write("a.txt", "a");
    auto loader = watched();
    // Both loads have started when one loader is closed and the other destroyed, so whatever they
    // left with the scheduler must report nothing and not touch the freed loader.
    loader->load(path);
    loader->close();
    auto dropped = watched();
    dropped->load(path);
    dropped.reset();
    scheduler.runDue();
    EXPECT_TRUE(seen.empty());
}

TEST_F(TextLoaderTest, ListenerMayDestroyTheLoaderWhenItOpens) {
    std::string path = write("a.txt", "a");
    auto loader = watched();
    // Captured by reference, so the reset lets go of the test's loader while it is still sending
    // the event. Neither progress nor complete may follow.
    loader->addEventListener(TextLoader::OPEN, [&](const events::EventPtr&) { loader.reset(); });
    loader->load(path);
    scheduler.runDue();
    EXPECT_EQ(seen, (std::vector<std::string>{"open"}));
}

TEST_F(TextLoaderTest, LoadsTextOverHttpAndReportsAMissingOneAsAnIoError) {
    HttpPeer peer(scheduler.context(), [](const HttpPeer::Request& request, HttpPeer::Reply reply) {
        if (request.target() == "/Init/logging.xml") {
            reply({200, "<logging/>", "text/xml"});
        } else {
            reply({404, "not here"});
        }
    });
    auto loader = watched();
    loader->load(peer.url("/Init/logging.xml"));
    ASSERT_TRUE(net::test::runUntil(scheduler.context(), [&] { return ended(); }));
    EXPECT_EQ(seen.front(), "open");
    EXPECT_EQ(seen[1], "httpStatus 200");
    EXPECT_EQ(seen.back(), "complete");
    EXPECT_EQ(loader->data(), "<logging/>");
    EXPECT_EQ(loader->bytesLoaded(), 10u);

    seen.clear();
    // The same loader is used again: the 404 has to clear the text of the first load, and its own
    // body "not here" must not show up as data.
    loader->load(peer.url("/missing.xsd"));
    ASSERT_TRUE(net::test::runUntil(scheduler.context(), [&] { return ended(); }));
    EXPECT_EQ(seen[1], "httpStatus 404");
    EXPECT_EQ(seen.back(), "ioError");
    EXPECT_TRUE(loader->data().empty());
}

TEST_F(TextLoaderTest, ClosingAnOpenHttpLoadDropsItsAnswer) {
    // Holding the replies lets the test choose when each request is answered. The list is declared
    // before the peer so that it outlives the handler referring to it.
    std::vector<HttpPeer::Reply> held;
    HttpPeer peer(scheduler.context(),
                  [&](const HttpPeer::Request&, HttpPeer::Reply reply) { held.push_back(reply); });
    auto loader = watched();
    loader->load(peer.url("/slow.txt"));
    ASSERT_TRUE(net::test::runUntil(scheduler.context(), [&] { return held.size() == 1; }));
    loader->close();
    // This answer comes after the close. If it still counted, the log, which runs over both loads,
    // would show a second "complete".
    held[0]({200, "too late"});
    loader->load(peer.url("/next.txt"));
    ASSERT_TRUE(net::test::runUntil(scheduler.context(), [&] { return held.size() == 2; }));
    held[1]({200, "next"});
    ASSERT_TRUE(net::test::runUntil(scheduler.context(), [&] { return ended(); }));
    EXPECT_EQ(loader->data(), "next");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "complete"), 1);
}

// A schema or text file whose server takes the connection and never answers must still end the
// load, or the start-up waiting for it waits for ever. The loader bounds every load, also one
// whose request asks to wait as long as the server takes.
TEST_F(TextLoaderTest, AnAddressThatNeverAnswersEndsAsAnIoErrorWithinTheLoadersBounds) {
    struct StallCase {
        const char* scheme;
        double bound;
    };
    // The silent peer never answers the TLS handshake, so https is still connecting when its bound
    // is reached. Plain http has connected and sent its request, so the stall bound ends it.
    for (const auto& c : std::vector<StallCase>{{"https", TextLoader::CONNECT_TIMEOUT_MS},
                                                {"http", TextLoader::STALL_TIMEOUT_MS}}) {
        net::test::SilentPeer peer(scheduler.context());
        auto loader = watched();
        seen.clear();
        net::UrlRequest request(peer.url("/Init/resources/localization.xsd", c.scheme));
        // Ten times the loader's own bound, which must not lengthen the wait.
        request.stallTimeoutMs = 10 * TextLoader::STALL_TIMEOUT_MS;
        loader->load(request);
        // Bytes at the peer show that the connection was taken, so this is a silent server and not
        // a refused connection.
        ASSERT_TRUE(net::test::runUntil(scheduler.context(), [&] { return peer.bytesReceived() > 0; }));
        // One millisecond short of the bound the load still waits, and the next one ends it. The
        // clock is moved by hand, so the test does not sit through the bound.
        scheduler.advance(c.bound - 1);
        EXPECT_FALSE(ended()) << c.scheme;
        scheduler.advance(1);
        ASSERT_TRUE(net::test::runUntil(scheduler.context(), [&] { return ended(); })) << c.scheme;
        EXPECT_EQ(seen.back(), "ioError") << c.scheme;
    }
}
