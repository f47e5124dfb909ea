/*
 * Drives a LogicFactory wired to a real ActionsFactory and checks which logics run, in what order,
 * and how long their instances live. Definitions bind an id to a class and a state, and routes
 * bind an action id to logic ids. The recording logics write to one static log shared by the
 * tests, so the fixture resets it before building the factories. Expected logs therefore read as
 * the exact sequence of handler and destroy calls since the test began.
 */
#include "mvc/online/mvc/client/logic/LogicFactory.h"

#include "foundation/client/LogCapture.h"
#include "mvc/online/mvc/client/MvcTestSupport.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"

#include <gtest/gtest.h>

namespace online::mvc::client::logic {
namespace {

using interfaces::logic::LogicClass;
using interfaces::logic::LogicStates;
using mvc::testing::CallLog;
using mvc::testing::OtherLogic;
using mvc::testing::RecordingLogic;

constexpr const char* LOGGER = "net.ostelric.online.mvc.client.logic.LogicFactory";

class LogicFactoryTest : public ::testing::Test {
protected:
    // The reset comes first because the counters and the log are static and outlive a test. The
    // two factories refer to each other: the logic factory takes the registry at creation, and the
    // registry is handed the logic factory afterwards.
    void SetUp() override {
        mvc::testing::resetRecording();
        actions = std::make_shared<actions::ActionsFactory>();
        logics = LogicFactory::create(actions);
        actions->setLogicFactory(logics);
    }
    void TearDown() override { logics->destroy(); }

    std::shared_ptr<actions::ActionsFactory> actions;
    std::shared_ptr<LogicFactory> logics;
    const interfaces::logic::LogicClassPtr recording = LogicClass::of<RecordingLogic>("RecordingLogic");
    const interfaces::logic::LogicClassPtr other = LogicClass::of<OtherLogic>("OtherLogic");
};

TEST_F(LogicFactoryTest, StatelessLogicLivesThroughOneHandlerPerRoute) {
    logics->defineLogic("S", other, LogicStates::STATELESS);
    EXPECT_EQ(RecordingLogic::made, 0);
    logics->defineLogicAction("A", "S");
    logics->defineLogicAction("A", "S");
    // Taken after the definitions and before the run, so the equal count at the end shows that
    // both handlers made by the two "A" to "S" routes were released again.
    const int alive = RecordingLogic::alive;
    logics->invokeLogicAction("A", nullptr, nullptr);
    EXPECT_EQ(RecordingLogic::log, (CallLog{"other:A", "other:destroy", "other:A", "other:destroy"}));
    EXPECT_EQ(RecordingLogic::made, 2);
    EXPECT_EQ(RecordingLogic::alive, alive);
}

TEST_F(LogicFactoryTest, UndefinedRouteIsReportedAndTheOthersStillRun) {
    ::client::testing::LogCapture capture(LOGGER);
    // Routes may name logics that are not defined yet, since ids are looked up when the action
    // runs. The run follows route order, so Later comes before Kept although Kept was defined
    // first.
    logics->defineLogicAction("A", "Later");
    logics->defineLogicAction("A", "Never");
    logics->defineLogicAction("A", "Kept");
    logics->defineLogic("Kept", recording, LogicStates::STATEFULL);
    logics->defineLogic("Later", other, LogicStates::STATELESS);
    logics->invokeLogicAction("A", nullptr, nullptr);
    EXPECT_EQ(RecordingLogic::log, (CallLog{"other:A", "other:destroy", "logic:A"}));
    EXPECT_EQ(capture.atLevel("SEVERE"),
              (std::vector<std::string>{"SEVERE logic for Never was not found. Define it first"}));
}

TEST_F(LogicFactoryTest, DefinitionsReplaceAndRemove) {
    ::client::testing::LogCapture capture(LOGGER);
    logics->defineLogic("K", recording, LogicStates::STATEFULL);
    auto first = logics->getLogicInstance("K");
    // A null class is refused with a warning and the earlier definition stays, down to the same
    // kept instance.
    logics->defineLogic("K", nullptr, LogicStates::STATELESS);
    EXPECT_EQ(logics->getLogicInstance("K"), first);
    EXPECT_TRUE(capture.contains("WARNING logicClass not found"));
    // Replacing a definition destroys the instance kept under the old one, which gives the first
    // logic:destroy.
    logics->defineLogic("K", other, LogicStates::STATEFULL);
    EXPECT_EQ(RecordingLogic::log, (CallLog{"logic:destroy"}));
    EXPECT_NE(logics->getLogicInstance("K"), first);
    EXPECT_TRUE(logics->destroyLogic("K"));
    EXPECT_FALSE(logics->destroyLogic("K"));
    EXPECT_EQ(RecordingLogic::log, (CallLog{"logic:destroy", "other:destroy"}));
}

TEST_F(LogicFactoryTest, InstanceLookups) {
    logics->defineLogic("full", recording, LogicStates::STATEFULL);
    logics->defineLogic("less", other, LogicStates::STATELESS);
    auto external = std::make_shared<RecordingLogic>(logics.get());
    logics->defineExternalLogic("ext", external);
    EXPECT_EQ(logics->getLogicInstance("ext"), external);
    EXPECT_EQ(logics->getLogicInstance("less"), nullptr);
    // A stateful, an external and an unknown id all give null here, so a caller must check the
    // result before using it.
    for (const char* id : {"full", "ext", "missing"}) {
        EXPECT_EQ(logics->getStatelessLogicInstance(id), nullptr) << id;
    }
    auto a = logics->getStatelessLogicInstance("less");
    auto b = logics->getStatelessLogicInstance("less");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
}

TEST_F(LogicFactoryTest, RouteRemoval) {
    for (const char* id : {"X", "Y", "X"}) {
        logics->defineLogicAction("A", id);
    }
    logics->destroyLogicAction("A", "Z");
    EXPECT_EQ(logics->routesOf("A"), (std::vector<std::string>{"X", "Y", "X"}));
    // One call removes one route, the first match: X, Y, X becomes Y, X.
    logics->destroyLogicAction("A", "X");
    EXPECT_EQ(logics->routesOf("A"), (std::vector<std::string>{"Y", "X"}));
    logics->destroyLogicAction("A");
    EXPECT_TRUE(logics->routesOf("A").empty());
}

TEST_F(LogicFactoryTest, LogicsRaiseThroughTheActionRegistry) {
    actions->defineAction("Outer", nullptr);
    actions->defineAction("Inner", interfaces::actions::ModelClass::text());
    logics->defineLogic("K", recording, LogicStates::STATEFULL);
    logics->defineLogic("S", other, LogicStates::STATELESS);
    logics->defineLogicAction("Outer", "S");
    logics->defineLogicAction("Outer", "K");
    logics->defineLogicAction("Inner", "K");
    // The nested raise has no model, so the registry's model test drops it.
    RecordingLogic::raiseOn["Outer"] = "Inner";
    // Outer is defined without a model class, so a null model passes and both of its routes run.
    // Inner expects text, so K logs nothing for it.
    logics->invokeAction("Outer", nullptr);
    EXPECT_EQ(RecordingLogic::log, (CallLog{"other:Outer", "other:destroy", "logic:Outer"}));
}

TEST_F(LogicFactoryTest, TeardownDestroysKeptAndExternalInstances) {
    logics->defineLogic("K", recording, LogicStates::STATEFULL);
    logics->defineExternalLogic("E", std::make_shared<OtherLogic>(logics.get()));
    logics->destroy();
    // Sorted because the test leaves open which instance is destroyed first. TearDown calls
    // destroy again after this test, so a second call must be harmless.
    std::sort(RecordingLogic::log.begin(), RecordingLogic::log.end());
    EXPECT_EQ(RecordingLogic::log, (CallLog{"logic:destroy", "other:destroy"}));
    EXPECT_EQ(logics->getLogicInstance("K"), nullptr);
}

} // namespace
} // namespace online::mvc::client::logic
