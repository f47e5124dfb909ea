/*
 * Checks the tree of named loggers: how parents are found from dotted names, how levels are
 * inherited, and which publishers a record reaches. The tests work on the process-wide logger
 * table and LogManager, with "global" at the root, so they use names of their own and put back
 * shared switches. Records are observed through recording publishers, or through captured standard
 * error where the default publisher is expected to print.
 */
#include "foundation/logging/Logger.h"
#include "foundation/logging/LogManager.h"
#include "foundation/logging/LoggingSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace logging;
using logging::testing::RecordingPublisher;
using logging::testing::StderrCapture;

namespace {

// Every test names its loggers under its own first piece, so the shared logger table does not
// carry one test's loggers into another's tree.
std::string unique(const std::string& suffix) {
    // The test info is null outside a running test, so this may be called from test bodies but not
    // from static initialisers.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->name()) + suffix;
}

} // namespace

TEST(LoggerTest, SameNameGivesSameLoggerAndEmptyNameAFreshAnonymousOne) {
    EXPECT_EQ(Logger::getLogger(unique(".a.b")), Logger::getLogger(unique(".a.b")));
    auto first = Logger::getLogger();
    auto second = Logger::getLogger("");
    // Anonymous loggers are not shared: an omitted name and an empty one give two different
    // objects, although both are called "anonymous".
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getName(), "anonymous");
    EXPECT_EQ(second->getParent()->getName(), "global");
    EXPECT_EQ(Logger::getLogger("global")->getParent(), nullptr);
}

// Creates the leaf first and its ancestors later. The leaf starts under "global", moves under the
// root logger when that appears, and then under the middle one as the longer match.
TEST(LoggerTest, ParentIsRecomputedAsPrefixLoggersAppear) {
    auto leaf = Logger::getLogger(unique(".b.c"));
    EXPECT_EQ(leaf->getParent()->getName(), "global");

    auto root = Logger::getLogger(unique(""));
    EXPECT_EQ(leaf->getParent(), root);

    auto middle = Logger::getLogger(unique(".b"));
    EXPECT_EQ(leaf->getParent(), middle);
    EXPECT_EQ(middle->getParent(), root);
}

TEST(LoggerTest, PrefixCountsInWholePiecesOnly) {
    // ".ab" is a prefix of ".abc" as text but not as a dotted piece, so the second logger stays
    // directly under "global".
    Logger::getLogger(unique(".ab"));
    auto other = Logger::getLogger(unique(".abc"));
    EXPECT_EQ(other->getParent()->getName(), "global");
}

TEST(LoggerTest, EffectiveLevelComesFromNearestConfiguredAncestor) {
    struct Case {
        const char* name;
        const Level* ancestorLevel;
        const Level& logged;
        bool passes;
    };
    // A record passes when its level is at or above the effective one, so OFF, the highest, still
    // passes a logger set to OFF. A null ancestor level means that none is set there.
    const std::vector<Case> cases{
        {"no level anywhere lets FINEST pass", nullptr, Level::FINEST, true},
        {"INFO blocks fine", &Level::INFO, Level::FINE, false},
        {"INFO lets info pass", &Level::INFO, Level::INFO, true},
        {"OFF blocks severe", &Level::OFF, Level::SEVERE, false},
        {"OFF lets OFF itself pass", &Level::OFF, Level::OFF, true},
        {"ALL lets FINEST pass", &Level::ALL, Level::FINEST, true},
    };
    auto ancestor = Logger::getLogger(unique(""));
    auto leaf = Logger::getLogger(unique(".x.y"));
    for (const auto& c : cases) {
        ancestor->setLevel(c.ancestorLevel);
        EXPECT_EQ(leaf->isLoggable(c.logged), c.passes) << c.name;
    }
    // The logger's own level wins over its ancestor's: with SEVERE on the leaf, ALL above it does
    // not let a warning through.
    leaf->setLevel(&Level::SEVERE);
    ancestor->setLevel(&Level::ALL);
    EXPECT_FALSE(leaf->isWarningEnabled());
    EXPECT_TRUE(leaf->isSevereEnabled());
}

// A logger keeps the level it worked out; every change in the tree after that must reach it.
TEST(LoggerTest, EffectiveLevelFollowsEveryChangeMadeAfterItWasRead) {
    auto root = Logger::getLogger(unique(""));
    auto leaf = Logger::getLogger(unique(".b.c"));
    root->setLevel(&Level::INFO);
    ASSERT_EQ(leaf->effectiveLevel(), Level::INFO);
    struct Step {
        const char* change;
        std::function<void()> make;
        const Level& expected;
    };
    // The steps build on each other and have to run in this order. Adding the middle logger
    // without a level changes nothing, giving it FINE shadows the root's WARNING, and clearing it
    // brings WARNING back.
    const std::vector<Step> steps{
        {"the ancestor's level is set", [&] { root->setLevel(&Level::WARNING); }, Level::WARNING},
        {"a logger appears between them", [&] { Logger::getLogger(unique(".b")); }, Level::WARNING},
        {"the new middle logger is given a level",
         [&] { Logger::getLogger(unique(".b"))->setLevel(&Level::FINE); }, Level::FINE},
        {"the middle logger's level is taken back",
         [&] { Logger::getLogger(unique(".b"))->setLevel(nullptr); }, Level::WARNING},
        {"the logger's own level is set", [&] { leaf->setLevel(&Level::SEVERE); }, Level::SEVERE},
        {"its own level is taken back and the ancestor's cleared",
         [&] {
             // With both levels cleared nothing is set on the way up, and the result falls back to
             // ALL.
             leaf->setLevel(nullptr);
             root->setLevel(nullptr);
         },
         Level::ALL},
    };
    for (const Step& step : steps) {
        step.make();
        EXPECT_EQ(leaf->effectiveLevel(), step.expected) << step.change;
        // Asks the filter decision as well as the level, so a stale value in either one would
        // show. FINER passes in the last step, where the level is ALL.
        EXPECT_EQ(leaf->isLoggable(Level::FINER), step.expected <= Level::FINER) << step.change;
    }
}

TEST(LoggerTest, OnlyLogAtOffPassesAnOffLogger) {
    auto logger = Logger::getLogger(unique(""));
    auto publisher = std::make_shared<RecordingPublisher>();
    logger->addPublisher(publisher);
    logger->setLevel(&Level::OFF);
    logger->severe("severe");
    // A level is also a value that can be logged at; OFF equals the threshold here while SEVERE
    // lies below it.
    logger->log(Level::OFF, "off");
    EXPECT_EQ(publisher->received(), std::vector<std::string>{"off"});
}

// All four publishers write into one list, so the order between them is visible too. The record
// goes to the first publisher of the child and then to the first of the parent; the second ones, B
// and D, get nothing.
TEST(LoggerTest, RoutesToFirstOwnAndFirstInheritedPublisher) {
    auto sink = std::make_shared<std::vector<std::string>>();
    auto a = std::make_shared<RecordingPublisher>("A:", sink);
    auto b = std::make_shared<RecordingPublisher>("B:", sink);
    auto c = std::make_shared<RecordingPublisher>("C:", sink);
    auto d = std::make_shared<RecordingPublisher>("D:", sink);
    auto parent = Logger::getLogger(unique(""));
    auto child = Logger::getLogger(unique(".child"));
    child->addPublisher(a);
    child->addPublisher(b);
    parent->addPublisher(c);
    parent->addPublisher(d);

    child->info("m");
    EXPECT_EQ(*sink, (std::vector<std::string>{"A:m", "C:m"}));
}

// The two routes are not compared with each other, so a publisher registered on parent and child
// receives the record once for each.
TEST(LoggerTest, SamePublisherOnBothRoutesPublishesTwice) {
    auto a = std::make_shared<RecordingPublisher>();
    Logger::getLogger(unique(""))->addPublisher(a);
    auto child = Logger::getLogger(unique(".child"));
    child->addPublisher(a);
    child->info("m");
    EXPECT_EQ(a->received().size(), 2u);
}

TEST(LoggerTest, DefaultPublisherFallbackDependsOnDepth) {
    // A logger two levels below "global" adds the default publisher; directly below it does not.
    auto a = std::make_shared<RecordingPublisher>();
    // The result is dropped on purpose: the table keeps the logger, and its presence puts ".deep"
    // two levels below "global" instead of one.
    Logger::getLogger(unique(""));
    auto deep = Logger::getLogger(unique(".deep"));
    deep->addPublisher(a);
    auto active = deep->activePublishers();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0], a);
    EXPECT_EQ(active[1], LogManager::getInstance().getDefaultPublisher());

    // Without a dot the suffix makes a different first piece, so this logger hangs directly under
    // "global".
    auto shallow = Logger::getLogger(unique("Shallow"));
    shallow->addPublisher(a);
    EXPECT_EQ(shallow->activePublishers(), Logger::PublisherList{a});
}

// No logger exists for ".p", so this one sits right below "global". With no publisher of its own
// or inherited, the default one steps in, and it must print one line, not two.
TEST(LoggerTest, LoggerWithoutAnyPublisherPrintsOnceThroughDefault) {
    StderrCapture capture;
    Logger::getLogger(unique(".p.q"))->warning("once");
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" ## " + unique(".p.q") + " | [WARNING] once"), std::string::npos);
}

TEST(LoggerTest, RecordOnGlobalWithoutPublishersIsPrintedNowhere) {
    // The outcome depends on "global" having no publisher, so the test stops here if something
    // earlier in the process left one behind.
    ASSERT_TRUE(Logger::getLogger("global")->getPublishers().empty());
    StderrCapture capture;
    Logger::getLogger("global")->severe("lost");
    EXPECT_EQ(capture.text(), "");
}

// The parent's filter rejects everything, yet "passes" arrives through the child: a filter guards
// records logged on its own logger and is not inherited.
TEST(LoggerTest, LoggerFilterIsAskedButNotAncestorsFilters) {
    struct RejectAll : IFilter {
        bool isLoggable(const LogRecord&) const override { return false; }
    };
    auto publisher = std::make_shared<RecordingPublisher>();
    auto parent = Logger::getLogger(unique(""));
    auto child = Logger::getLogger(unique(".child"));
    child->addPublisher(publisher);
    parent->setFilter(std::make_shared<RejectAll>());
    child->info("passes");
    child->setFilter(std::make_shared<RejectAll>());
    child->info("blocked");
    EXPECT_EQ(publisher->received(), std::vector<std::string>{"passes"});
}

// The return value tells whether the list changed, so a second add, a null and a second removal
// all give false.
TEST(LoggerTest, AddPublisherRefusesDuplicatesAndNone) {
    auto logger = Logger::getLogger(unique(""));
    auto publisher = std::make_shared<RecordingPublisher>();
    EXPECT_TRUE(logger->addPublisher(publisher));
    EXPECT_FALSE(logger->addPublisher(publisher));
    EXPECT_FALSE(logger->addPublisher(nullptr));
    EXPECT_TRUE(logger->removePublisher(publisher));
    EXPECT_FALSE(logger->removePublisher(publisher));
}

TEST(LoggerTest, CustomPublisherBecomesFirstOwnPublisherOfNewLoggers) {
    auto custom = std::make_shared<RecordingPublisher>();
    Logger::CustomPublisher(custom);
    auto made = Logger::getLogger(unique(""));
    // The custom publisher is a process-wide setting. It is reset at once, before the checks, so
    // that loggers made later do not pick it up; the one made in between keeps it.
    Logger::CustomPublisher(nullptr);
    EXPECT_EQ(made->getPublishers(), Logger::PublisherList{custom});
    EXPECT_TRUE(Logger::getLogger(unique("Later"))->getPublishers().empty());
}

TEST(LoggerTest, DisablingSilencesEveryLogger) {
    auto logger = Logger::getLogger(unique(""));
    auto publisher = std::make_shared<RecordingPublisher>();
    logger->addPublisher(publisher);
    LogManager::getInstance().disableLogging();
    logger->severe("silenced");
    // The answer is stored while logging is off, so that the shared switch can be turned back on
    // before anything is checked.
    const bool severeEnabled = logger->isSevereEnabled();
    LogManager::getInstance().enableLogging();
    EXPECT_FALSE(severeEnabled);
    EXPECT_TRUE(publisher->received().empty());
}
