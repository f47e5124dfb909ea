/*
 * Feeds XML configuration files to LogManager and checks the loggers, the warnings and the
 * listener calls that result. The fixture writes a file into a temporary directory, starts the
 * reading, and runs a manual scheduler so that the loader can finish inside the test. A recording
 * publisher on the "logging" logger collects the warnings, and a counting listener tells the three
 * outcomes apart: read, reading error and security error. As LogManager and the loggers live as
 * long as the process, the fixture detaches its observers afterwards and switches logging on
 * again.
 */
#include "foundation/logging/DefaultFormatter.h"
#include "foundation/logging/LogManager.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/LoggingSupport.h"
#include "foundation/logging/TraceOutput.h"
#include "platform/load/ReadAsOrdinaryUser.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/net/ErrorEvent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace logging;
using logging::testing::RecordingPublisher;
using logging::testing::StderrCapture;

namespace {

// Counts the three outcomes separately, so a test can show that one was reported and how often.
// Both error callbacks store their event in lastError, where the later one replaces the earlier.
class CountingListener : public IPropertyChangeListener {
public:
    void onPropertyRead(const events::PropertyChangeEvent& event) override {
        ++read;
        // Compares addresses, so the event has to carry the manager itself and not a copy.
        sourceWasManager = &event.getSource() == &LogManager::getInstance();
    }
    void onPropertyReadingError(const platform::events::EventPtr& event) override {
        ++readingErrors;
        lastError = event;
    }
    void onPropertySecurityError(const platform::events::EventPtr& event) override {
        ++securityErrors;
        lastError = event;
    }
    int read = 0;
    int readingErrors = 0;
    int securityErrors = 0;
    bool sourceWasManager = false;
    platform::events::EventPtr lastError;
};

// One reading at a time on manual time: writes the file, reads it, lets the loader finish, and
// keeps the warnings of the library's own loggers.
class PropertyLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, hence a writable string and data(). Each
        // test gets a new directory and cannot pick up another's file.
        std::string pattern = (std::filesystem::temp_directory_path() / "velbrook-logging-XXXXXX").string();
        _directory = mkdtemp(pattern.data());
        // The level sits on the publisher, so less severe records of the library are kept out of
        // the list without changing the logger.
        _warnings->setLevel(&Level::WARNING);
        Logger::getLogger("logging")->addPublisher(_warnings);
        LogManager::getInstance().addPropertyChangeListener(listener);
    }
    void TearDown() override {
        LogManager::getInstance().removePropertyChangeListener(listener);
        Logger::getLogger("logging")->removePublisher(_warnings);
        // A file with enabled="false" switches logging off for the whole process; undoing it here
        // keeps later tests from running silenced.
        LogManager::getInstance().enableLogging();
        std::filesystem::remove_all(_directory);
    }

    void readText(const std::string& text) {
        const auto path = _directory / "logging.xml";
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the reading starts.
        std::ofstream(path, std::ios::trunc) << text;
        readPath(path.string());
    }
    void readPath(const std::string& path) {
        // Swallows the announcement and other output during the reading. A test that wants to see
        // them has to call readProperties itself.
        StderrCapture quiet;
        LogManager::getInstance().readProperties(path);
        // readProperties merely starts the work; the listeners hear of the outcome when the
        // scheduler runs what is due.
        _scheduler.runDue();
    }
    const std::vector<std::string>& warnings() const { return _warnings->received(); }
    std::string uniqueName(const std::string& suffix) const {
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + suffix;
    }

    std::shared_ptr<CountingListener> listener = std::make_shared<CountingListener>();
    std::filesystem::path _directory;

private:
    // Has to come before _current, which refers to it: members are built in this order and
    // destroyed in reverse.
    platform::loop::ManualScheduler _scheduler;
    platform::loop::CurrentScheduler _current{_scheduler};
    std::shared_ptr<RecordingPublisher> _warnings = std::make_shared<RecordingPublisher>();
};

} // namespace

// Covers the plain case, with an XML declaration and a comment ahead of the root. The logger's
// level and the publisher's level are set independently of each other, WARNING and SEVERE here.
TEST_F(PropertyLoaderTest, AppliesLevelsAndPublishersAndTellsListenersOnce) {
    const auto name = uniqueName(".net");
    readText("<?xml version=\"1.0\"?>\n<!-- release -->\n<logging>\n  <logger name=\"" + name +
             "\" level=\"WARNING\">\n    <publisher name=\"logging.TraceOutput\" level=\"SEVERE\"/>\n"
             "  </logger>\n</logging>\n");
    auto logger = Logger::getLogger(name);
    EXPECT_EQ(logger->getLevel(), &Level::WARNING);
    ASSERT_EQ(logger->getPublishers().size(), 1u);
    EXPECT_EQ(logger->getPublishers()[0]->getLevel(), &Level::SEVERE);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(listener->read, 1);
    EXPECT_TRUE(listener->sourceWasManager);
    // The file does not mention this logger; the reading itself sets it to FINEST.
    EXPECT_EQ(Logger::getLogger("logging")->getLevel(), &Level::FINEST);
}

TEST_F(PropertyLoaderTest, ReportsEveryBadValueAndMisplacedElementAndGoesOn) {
    const auto a = uniqueName(".a");
    // Puts the faults into one file to show that a bad value costs that value and not the rest of
    // the reading. The same logger is named three times, so that bad later values meet a good
    // earlier one.
    readText(
        "<logging>\n"
        "  <logger name=\"" +
        a +
        "\" level=\"INFO\"/>\n"
        "  <logger name=\"" +
        a +
        "\" level=\"info\" filter=\"no.Such\"/>\n"
        "  <logger name=\"" +
        a +
        "\" level=\"\" filter=\"logging.TraceOutput\">\n"
        "    <publisher name=\"logging.DefaultFormatter\"/>\n"
        "    <publisher name=\"missing.Class\" level=\"LOUD\"/>\n"
        "    <publisher name=\"logging.TraceOutput\" formatter=\"logging.TraceOutput\" level=\"LOUD\"/>\n"
        "    <publisher level=\"WARNING\"/>\n"
        "    <x/>\n"
        "  </logger>\n"
        "  <other/>\n"
        "  stray text\n"
        "  <logger level=\"SEVERE\"><publisher name=\"nope\"/></logger>\n"
        "</logging>");
    // The warnings follow the order of the document, and the level of an element comes before its
    // filter or formatter. "LOUD" is reported once though it is written twice, because the
    // publisher whose class is missing is given up before its level is looked at. The publisher
    // without a name passes silently, stray text counts as a node called 'null', and the logger
    // without a name still has its child examined.
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "[Error] 'info' is not a valid Level",
                              "[Error] Could not find class 'no.Such'",
                              "[Error] '' is not a valid Level",
                              "[Error] 'logging.TraceOutput' is not a valid Filter",
                              "[Error] 'logging.DefaultFormatter' is not a valid Publisher",
                              "[Error] Could not find class 'missing.Class'",
                              "[Error] 'LOUD' is not a valid Level",
                              "[Error] 'logging.TraceOutput' is not a valid Formatter",
                              "Invalid child node 'x' found -> 'publisher' expected instead.",
                              "Invalid child node 'other' found -> 'logger' expected instead.",
                              "Invalid child node 'null' found -> 'logger' expected instead.",
                              "[Error] Could not find class 'nope'",
                          }));
    auto logger = Logger::getLogger(a);
    // INFO comes from the first element; neither "info" nor the empty level after it overwrote it.
    EXPECT_EQ(logger->getLevel(), &Level::INFO);
    EXPECT_EQ(logger->getFilter(), nullptr);
    ASSERT_EQ(logger->getPublishers().size(), 1u);
    // The one publisher left is the TraceOutput. Its formatter attribute named a class of the
    // wrong kind, so it has a DefaultFormatter instead.
    EXPECT_NE(std::dynamic_pointer_cast<DefaultFormatter>(logger->getPublishers()[0]->getFormatter()),
              nullptr);
    // A reading with bad values still counts as read, not as a reading error.
    EXPECT_EQ(listener->read, 1);
}

// Within one file the level is replaced, so SEVERE wins over FINE, while the publishers add up to
// two.
TEST_F(PropertyLoaderTest, LaterElementsForTheSameLoggerWinAndAddTheirPublishers) {
    const auto name = uniqueName("");
    readText("<logging><logger name=\"" + name +
             "\" level=\"FINE\"><publisher name=\"logging.TraceOutput\"/></logger>"
             "<logger name=\"" +
             name +
             "\" level=\"SEVERE\"><publisher name=\"logging.TraceOutput\"/></logger>"
             "</logging>");
    EXPECT_EQ(Logger::getLogger(name)->getLevel(), &Level::SEVERE);
    EXPECT_EQ(Logger::getLogger(name)->getPublishers().size(), 2u);
}

TEST_F(PropertyLoaderTest, ReadingAgainReplacesThePublishersOfTheLastReading) {
    const auto name = uniqueName("");
    const std::string file =
        "<logging><logger name=\"" + name + "\"><publisher name=\"logging.TraceOutput\"/></logger></logging>";
    readText(file);
    // A copy of the list, so it still holds the first publisher after the second reading;
    // comparing the pointers then shows that a new one was made and not the old one kept.
    const auto first = Logger::getLogger(name)->getPublishers();
    readText(file);
    // A file with the wrong root ends in an error and leaves the publishers of the last good
    // reading in place.
    readText("<oops/>");
    ASSERT_EQ(Logger::getLogger(name)->getPublishers().size(), 1u);
    EXPECT_NE(Logger::getLogger(name)->getPublishers(), first);
    EXPECT_EQ(listener->read, 2);
    EXPECT_EQ(listener->readingErrors, 1);
}

TEST_F(PropertyLoaderTest, UnusableFileIsAReadingErrorWithItsWarning) {
    struct Case {
        std::string text;
        std::vector<std::string> warnings;
    };
    // Empty and blank files fail without a warning, while a wrong root, or words with no root at
    // all, are named in one. The last row is not well formed, so its message comes from the XML
    // parser.
    const std::vector<Case> cases{
        {"", {}},
        {"  \n", {}},
        {"<root/>", {"Invalid root node 'root' found -> 'logging' expected instead."}},
        {"just words", {"Invalid root node 'null' found -> 'logging' expected instead."}},
        {"<logging><logger></logging>", {}},
    };
    // The listener's counter runs on over the rows, so the expected value has to grow with it.
    int told = 0;
    for (const auto& c : cases) {
        // The warnings pile up as well; remembering the old size lets each row look at its own
        // part.
        const auto before = warnings().size();
        readText(c.text);
        ++told;
        EXPECT_EQ(listener->readingErrors, told) << c.text;
        if (c.text.starts_with("<logging>")) {
            EXPECT_EQ(warnings().size(), before + 1) << "the parser's message";
        } else {
            // Compares the tail added by this row, which also proves that the first two rows added
            // nothing.
            EXPECT_EQ(
                std::vector<std::string>(warnings().begin() + static_cast<long>(before), warnings().end()),
                c.warnings)
                << c.text;
        }
    }
    EXPECT_EQ(listener->read, 0);
}

// The file is missing, so the warning carries the full path and the listener receives the
// platform's own ErrorEvent.
TEST_F(PropertyLoaderTest, MissingFileEndsInAReadingErrorWithThePlatformsEvent) {
    const auto path = (_directory / "absent.xml").string();
    readPath(path);
    EXPECT_EQ(warnings(), std::vector<std::string>{"IOError: The file '" + path +
                                                   "' does not exist -> no logging properties loaded."});
    EXPECT_EQ(listener->readingErrors, 1);
    ASSERT_NE(std::dynamic_pointer_cast<platform::net::ErrorEvent>(listener->lastError), nullptr);
}

TEST_F(PropertyLoaderTest, RefusedAccessEndsInASecurityError) {
    const auto path = _directory / "locked.xml";
    std::ofstream(path) << "<logging/>";
    std::filesystem::permissions(path, std::filesystem::perms::none);
    {
        // A superuser reads a file whatever its permission bits say, so the reading is done under
        // this object and the test stops if ordinary() is false.
        platform::load::test::ReadAsOrdinaryUser reader;
        ASSERT_TRUE(reader.ordinary());
        readPath(path.string());
    }
    EXPECT_EQ(listener->securityErrors, 1);
    EXPECT_EQ(warnings(), std::vector<std::string>{"SecurityError: Cannot access the file '" + path.string() +
                                                   "' -> no logging properties loaded."});
}

// Adding a listener again is refused and does not make it hear twice. After its removal the second
// one stays at 1 while the fixture's listener goes on to 2.
TEST_F(PropertyLoaderTest, EachListenerIsToldOncePerReading) {
    auto second = std::make_shared<CountingListener>();
    EXPECT_TRUE(LogManager::getInstance().addPropertyChangeListener(second));
    EXPECT_FALSE(LogManager::getInstance().addPropertyChangeListener(second));
    EXPECT_FALSE(LogManager::getInstance().addPropertyChangeListener(listener));
    readText("<logging/>");
    EXPECT_EQ(second->read, 1);
    EXPECT_TRUE(LogManager::getInstance().removePropertyChangeListener(second));
    EXPECT_FALSE(LogManager::getInstance().removePropertyChangeListener(second));
    readText("<logging/>");
    EXPECT_EQ(second->read, 1);
    EXPECT_EQ(listener->read, 2);
}

TEST_F(PropertyLoaderTest, OnlyEnabledFalseSwitchesLoggingOffForGood) {
    // The value has to be exactly "false"; capitals, "0", "no" and an empty value leave logging
    // on.
    for (const char* value : {"FALSE", "0", "no", ""}) {
        readText(std::string("<logging enabled=\"") + value + "\"/>");
        EXPECT_TRUE(Logger::enabled()) << value;
    }
    const auto name = uniqueName("");
    readText("<logging enabled=\"false\"><logger name=\"" + name + "\" level=\"FINE\"/></logging>");
    EXPECT_FALSE(Logger::enabled());
    // The rest of the file is applied even though logging is now off, so the level is in place
    // should it be enabled again.
    EXPECT_EQ(Logger::getLogger(name)->getLevel(), &Level::FINE);
    // Four readings from the loop and the one that switched logging off.
    EXPECT_EQ(listener->read, 5);

    // A file without the attribute does not switch logging back on. Its bad level leaves no
    // warning, because the library's own loggers are silenced too.
    readText("<logging><logger name=\"" + name + "\" level=\"bad\"/></logging>");
    StderrCapture capture;
    Logger::getLogger(name)->severe("silenced");
    EXPECT_FALSE(Logger::enabled());
    EXPECT_EQ(capture.text(), "");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(PropertyLoaderTest, ReadingAnnouncesItselfOnStandardError) {
    const auto path = _directory / "logging.xml";
    std::ofstream(path) << "<logging/>";
    // Calls readProperties directly because readPath would swallow the line. The scheduler is not
    // run, so the announcement is shown to come at once and the outcome later.
    StderrCapture capture;
    LogManager::getInstance().readProperties(path.string());
    EXPECT_EQ(capture.lines().at(0), "------ Loggerr: ");
    EXPECT_EQ(listener->read, 0) << "the reading ends later, on the loop";
}

// Hands records straight to the output with no logger in between, so just its own level decides.
// FINE and INFO stop at WARNING.
TEST(TraceOutputTest, PrintsWhatPassesItsLevelAndFilter) {
    TraceOutput output;
    output.setLevel(&Level::WARNING);
    StderrCapture capture;
    for (const Level* level : {&Level::FINE, &Level::INFO, &Level::WARNING, &Level::SEVERE}) {
        output.publish(LogRecord(LogRecord::Clock::now(), " Content: null ## t", *level, level->getName()));
    }
    // Null takes the level away, after which even FINEST is printed, making three lines in all.
    output.setLevel(nullptr);
    output.publish(LogRecord(LogRecord::Clock::now(), " Content: null ## t", Level::FINEST, "FINEST"));
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].ends_with("[WARNING] WARNING"));
    EXPECT_TRUE(lines[1].ends_with("[SEVERE] SEVERE"));
    EXPECT_TRUE(lines[2].ends_with("[FINEST] FINEST"));
    EXPECT_EQ(output.toString(), "[object logging.TraceOutput]");
}

TEST_F(PropertyLoaderTest, ShippedConfigurationReadsCleanlyWithOneOutputOnGlobal) {
    const auto global = Logger::getLogger("global");
    readPath(std::string(VELBROOK_ASSETS) + "/Init/logging.xml");
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(listener->read, 1);
    EXPECT_EQ(global->getLevel(), &Level::INFO);
    ASSERT_EQ(global->getPublishers().size(), 1u);
    // This logger ends up at WARNING although "global" is at INFO, so the file sets something
    // closer to it than the root.
    EXPECT_EQ(Logger::getLogger("net.Lumora.online.client.transport.socket.SocketTransportService")->effectiveLevel(),
              Level::WARNING);
    // A logger the file does not name uses the publisher of "global" alone; the default publisher
    // is not added, so a record is not printed twice.
    EXPECT_EQ(Logger::getLogger(uniqueName(".x.y"))->activePublishers(), global->getPublishers());

    // Later tests of this process find "global" as a fresh process has it.
    LogManager::getInstance().removeConfiguredPublishers();
    // Removing the publishers does not touch levels, so both are cleared by hand: INFO on
    // "global", and the FINEST that the reading set on "logging".
    global->setLevel(nullptr);
    Logger::getLogger("logging")->setLevel(nullptr);
}
