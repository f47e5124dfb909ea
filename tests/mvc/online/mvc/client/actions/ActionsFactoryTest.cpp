/*
 * Checks how ActionsFactory dispatches an action: model test first, then injected data, then
 * mediators, then logics, with errors caught at the outermost dispatch. The fixture joins a real
 * logic factory with a fake mediator registry, and the handlers write to the static log of
 * RecordingLogic, which the tests compare as an exact sequence. An action id has to be defined on
 * the actions factory and routed on the logic factory or the registry before anyone hears it.
 * Sequences and their result codes are covered too.
 */
#include "mvc/online/mvc/client/actions/ActionsFactory.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/event/BaseEvent.h"
#include "mvc/online/mvc/client/MvcTestSupport.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"

#include <gtest/gtest.h>

namespace online::mvc::client::actions {
namespace {

using interfaces::actions::ModelClass;
using interfaces::actions::ModelClassPtr;
using interfaces::logic::LogicClass;
using interfaces::logic::LogicStates;
using mvc::testing::FakeMediatorRegistry;
using mvc::testing::OtherLogic;
using mvc::testing::RecordingLogic;

// The logger the captures listen to. Captured lines begin with the level, as in "WARNING ...".
constexpr const char* LOGGER = "net.lumora.online.client.actions.ActionsFactory";

// A mediator that raises one action when it hears another, and publishes "Value".
class RaisingMediator : public interfaces::views::IMediator {
public:
    // The factory is borrowed, not owned; the fixture holds it while the test runs. Empty ids make
    // a mediator that serves as a property source and raises nothing for "A".
    RaisingMediator(interfaces::actions::IActionsFactory* actions, std::string on, std::string raise)
        : _actions(actions), _on(std::move(on)), _raise(std::move(raise)) {}
    void setId(const std::string& id) override { _id = id; }
    const std::string& Id() const override { return _id; }
    void destroy() override {}
    void handleAction(const std::string& actionId, const platform::ObjectPtr&,
                      const interfaces::actions::InjectedData*) override {
        if (actionId == _on) {
            _actions->invokeAction(_raise, nullptr);
        }
    }
    void handleViewAction(const platform::ObjectPtr&) override {}
    void setGuiInstance(const platform::ObjectPtr&) override {}
    void setViewFactory(interfaces::views::IViewsFactory*) override {}
    interfaces::views::IViewsFactory* ViewFactory() const override { return nullptr; }
    void destroyGui() override {}
    platform::ObjectPtr readProperty(const std::string& name) const override {
        return name == "Value" ? std::make_shared<platform::Text>("from mediator") : nullptr;
    }

private:
    interfaces::actions::IActionsFactory* _actions;
    std::string _on, _raise, _id;
};

class ActionsFactoryTest : public ::testing::Test {
protected:
    // The two factories need each other: the logic factory takes the actions factory when it is
    // created, and the actions factory gets the logic factory afterwards through its setter. The
    // static records are reset before anything is built, so counts from an earlier test do not mix
    // in.
    void SetUp() override {
        mvc::testing::resetRecording();
        actions = std::make_shared<ActionsFactory>();
        logics = logic::LogicFactory::create(actions);
        views = std::make_shared<FakeMediatorRegistry>();
        actions->setLogicFactory(logics);
        actions->setViewsFactory(views);
        // "L" keeps one instance between actions, while "O" is made for an action and destroyed
        // after it, which shows in the log as "other:destroy".
        logics->defineLogic("L", LogicClass::of<RecordingLogic>("RecordingLogic"), LogicStates::STATEFULL);
        logics->defineLogic("O", LogicClass::of<OtherLogic>("OtherLogic"), LogicStates::STATELESS);
        // Drops anything the definitions themselves recorded, so each test compares the log from
        // empty.
        RecordingLogic::log.clear();
    }
    void TearDown() override { logics->destroy(); }

    std::shared_ptr<ActionsFactory> actions;
    std::shared_ptr<logic::LogicFactory> logics;
    std::shared_ptr<FakeMediatorRegistry> views;
};

// A null declared class means that the action takes no model, so a null model passes and any other
// is refused.
struct ModelCase {
    const char* name;
    ModelClassPtr declared;
    platform::ObjectPtr model;
    bool passes;
};

// A refused model costs one warning and reaches no handler; an accepted one reaches the logic
// without a warning. For int32 the value matters as well as the type: 3 passes, while 3.5 has a
// fraction and 4294967296 is 2 to the power 32, beyond the range.
TEST_F(ActionsFactoryTest, ModelTestDecidesWhetherAnyoneIsCalled) {
    auto event = std::make_shared<::client::event::BaseEvent>("primaryWagerResponse");
    const std::vector<ModelCase> cases = {
        {"no class, no model", nullptr, nullptr, true},
        {"no class, a model", nullptr, std::make_shared<platform::Text>("x"), false},
        {"a class, no model", ModelClass::text(), nullptr, false},
        {"whole number as int", ModelClass::int32(), std::make_shared<platform::Number>(3), true},
        {"fraction as int", ModelClass::int32(), std::make_shared<platform::Number>(3.5), false},
        {"beyond 32 bits as int", ModelClass::int32(), std::make_shared<platform::Number>(4294967296.0),
         false},
        {"fraction as number", ModelClass::number(), std::make_shared<platform::Number>(3.5), true},
        {"text as number", ModelClass::number(), std::make_shared<platform::Text>("1"), false},
        {"anything as any object", ModelClass::anyObject(), std::make_shared<platform::List>(), true},
        {"derived class", ModelClass::of<platform::events::Event>("Event"), event, true},
        {"unrelated class", ModelClass::of<::client::event::BaseEvent>("BaseEvent"),
         std::make_shared<platform::Flag>(true), false},
    };
    // The route lives in the logic factory, so it survives the redefinitions of "A" in the loop.
    logics->defineLogicAction("A", "L");
    for (const auto& c : cases) {
        // The log is cleared and the capture made anew in each round, so the counts below belong
        // to one case.
        RecordingLogic::log.clear();
        ::client::testing::LogCapture capture(LOGGER);
        // Defining the same id again replaces the declared class of the previous case.
        actions->defineAction("A", c.declared);
        actions->invokeAction("A", c.model);
        EXPECT_EQ(RecordingLogic::log.size(), c.passes ? 1u : 0u) << c.name;
        EXPECT_EQ(capture.atLevel("WARNING").size(), c.passes ? 0u : 1u) << c.name;
    }
}

TEST_F(ActionsFactoryTest, WrongModelWarningNamesModelAndClass) {
    ::client::testing::LogCapture capture(LOGGER);
    actions->defineAction("A", ModelClass::number());
    logics->defineLogicAction("A", "L");
    // An empty route is enough here: the fake registry notes the call before it looks at routes,
    // so seenData would show that it had been reached.
    views->routes["A"] = {};
    actions->invokeAction("A", std::make_shared<platform::Text>("abc"));
    // The text after "Original type" is the model's own value, "abc", not the name of its class.
    EXPECT_TRUE(capture.contains(
        "WARNING Provided model object is not correct type. Original type = abc, expected = Number"));
    EXPECT_TRUE(RecordingLogic::log.empty());
    EXPECT_TRUE(views->seenData.empty());
}

TEST_F(ActionsFactoryTest, WrongModelWarningWritesANumberInFull) {
    ::client::testing::LogCapture capture(LOGGER);
    actions->defineAction("A", ModelClass::text());
    // Default stream formatting keeps six significant digits and would give 1.23457e+06, so this
    // value shows whether the number is written in full.
    actions->invokeAction("A", std::make_shared<platform::Number>(1234567.5));
    EXPECT_TRUE(capture.contains(
        "WARNING Provided model object is not correct type. Original type = 1234567.5, expected = String"));
}

TEST_F(ActionsFactoryTest, UndefinedOrDestroyedIdReachesNobodySilently) {
    ::client::testing::LogCapture capture(LOGGER);
    logics->defineLogicAction("A", "L");
    // A logic route alone is not enough: "A" is not defined yet, so the call ends without a
    // handler and without a warning.
    actions->invokeAction("A", nullptr);
    actions->defineAction("A", nullptr);
    actions->destroyAction("A");
    actions->invokeAction("A", nullptr);
    EXPECT_TRUE(RecordingLogic::log.empty());
    EXPECT_TRUE(views->seenData.empty());
    EXPECT_TRUE(capture.atLevel("WARNING").empty());
}

TEST_F(ActionsFactoryTest, MediatorsThenLogicsDepthFirst) {
    actions->defineAction("A", nullptr);
    actions->defineAction("B", nullptr);
    // The mediator hears "A" first and raises "B" from inside its handler. "B" then runs to its
    // end, including the making and destroying of the stateless logic, before "A" goes on to its
    // own logic. The expected log is therefore M:A, other:B, other:destroy, logic:A.
    views->instances["M"] = {{"MediInt1", std::make_shared<RaisingMediator>(actions.get(), "A", "B")}};
    views->routes["A"] = {"M"};
    logics->defineLogicAction("A", "L");
    logics->defineLogicAction("B", "O");
    actions->invokeAction("A", nullptr);
    EXPECT_EQ(RecordingLogic::log, (mvc::testing::CallLog{"M:A", "other:B", "other:destroy", "logic:A"}));
}

TEST_F(ActionsFactoryTest, InjectedDataIsReadOnceBeforeTheFirstHandler) {
    actions->defineAction("A", nullptr);
    actions->defineAction("Change", nullptr);
    // Reads as action "A", data name "Value", source id "L", source property "Value".
    actions->defineActionData("A", "Value", "L", "Value");
    RecordingLogic::value = std::make_shared<platform::Text>("before");
    // The stateless logic changes the source while the action is being handled.
    views->onAction = [](const std::string& id) {
        if (id == "Change") {
            RecordingLogic::value = std::make_shared<platform::Text>("after");
        }
    };
    // The stateless logic is routed first, so it uses up this entry and raises "Change". That
    // action has no route, but the fake registry still calls onAction, which replaces the source
    // value. The second logic must nevertheless see "before", because both handlers share the data
    // gathered at the start of "A".
    RecordingLogic::raiseOn["A"] = "Change";
    logics->defineLogicAction("A", "O");
    logics->defineLogicAction("A", "L");
    actions->invokeAction("A", nullptr);
    EXPECT_EQ(RecordingLogic::seen, (std::vector<std::string>{"before", "before"}));
}

// Each invocation adds one entry to seen, and the list at the end is read in the order of the
// steps: a mediator, a table without living mediators, a logic of the same id, a stateless logic,
// and no injection.
TEST_F(ActionsFactoryTest, InjectionSources) {
    actions->defineAction("A", nullptr);
    logics->defineLogicAction("A", "L");
    RecordingLogic::value = std::make_shared<platform::Text>("logic value");

    actions->defineActionData("A", "Value", "M", "Value");
    views->instances["M"] = {{"MediInt1", std::make_shared<RaisingMediator>(actions.get(), "", "")}};
    actions->invokeAction("A", nullptr);
    // Only the mediator's elements are gone: an empty list, not a fallback to a logic of that id.
    views->instances["M"] = {{"MediInt1", nullptr}};
    // From here a logic named "M" exists too, yet the next call still finds the mediator table and
    // records "-".
    logics->defineLogic("M", LogicClass::of<RecordingLogic>("RecordingLogic"), LogicStates::STATEFULL);
    actions->invokeAction("A", nullptr);
    // With no instance table, the logic of that id is the source.
    views->instances.erase("M");
    actions->invokeAction("A", nullptr);
    // A stateless source is made for the read and released without destroy.
    actions->defineActionData("A", "Value", "O", "Value");
    // An unchanged count shows that the instance made for reading is gone again, and the log
    // without "other:destroy" shows that its destroy was not called.
    const int aliveBefore = RecordingLogic::alive;
    RecordingLogic::log.clear();
    actions->invokeAction("A", nullptr);
    EXPECT_EQ(RecordingLogic::alive, aliveBefore);
    EXPECT_EQ(RecordingLogic::log, (mvc::testing::CallLog{"logic:A"}));
    // Redefinition forgets every injection.
    actions->defineAction("A", nullptr);
    actions->invokeAction("A", nullptr);
    EXPECT_EQ(RecordingLogic::seen,
              (std::vector<std::string>{"from mediator", "-", "logic value", "logic value", "-"}));
}

TEST_F(ActionsFactoryTest, RefusedInjections) {
    ::client::testing::LogCapture capture(LOGGER);
    actions->defineActionData("missing", "d", "s", "p");
    actions->defineAction("A", nullptr);
    // An empty source id counts as a missing parameter, so the injection is refused although the
    // action exists.
    actions->defineActionData("A", "d", "", "p");
    EXPECT_EQ(capture.atLevel("WARNING"),
              (std::vector<std::string>{
                  "WARNING actionData cannot be added. Action was not found",
                  "WARNING data injection cannot be added. Some provided major parameters are null"}));
    EXPECT_TRUE(actions->getAction("A")->DataInjections().empty());
}

// The codes tell the cases apart. An unknown sequence gives -2 for starting and for adding. -1
// stands for an empty id when defining, for a missing start element when starting, and for an
// empty response list when adding. 0 is success.
TEST_F(ActionsFactoryTest, SequenceResultCodes) {
    ::client::testing::LogCapture capture(LOGGER);
    const std::vector<interfaces::actions::SequenceResponseElement> responses = {{"End", "", ""}};
    EXPECT_EQ(actions->defineSequence(1, ""), -1);
    EXPECT_EQ(actions->startSequence("S"), -2);
    EXPECT_EQ(actions->addSequenceElement("S", "Start", responses), -2);
    EXPECT_EQ(actions->defineSequence(1, "S"), 0);
    EXPECT_EQ(actions->startSequence("S"), -1);
    EXPECT_EQ(actions->addSequenceElement("S", "Start", {}), -1);
    EXPECT_EQ(actions->addSequenceElement("S", "Start", responses), 0);
    // The element could be added before its action was defined; the action has to exist by the
    // time the sequence starts, since starting invokes it.
    actions->defineAction("Start", nullptr);
    logics->defineLogicAction("Start", "L");
    EXPECT_EQ(actions->startSequence("S"), 0);
    EXPECT_EQ(RecordingLogic::log, (mvc::testing::CallLog{"logic:Start"}));
    EXPECT_TRUE(capture.contains("WARNING sequence cannot be started before it is defined."));
    EXPECT_TRUE(capture.contains("WARNING start ActionId is not defined"));
}

// "outer" reaches the stateful logic, which raises "inner", whose logic throws. The error passes
// through the nested dispatch and is caught at the outer one, so handler and log name "outer"
// although "inner" failed.
TEST_F(ActionsFactoryTest, AnErrorInAHandlerEndsItsChainAtTheOutermostDispatch) {
    ::client::testing::LogCapture capture(LOGGER);
    mvc::testing::CaughtErrors caught;
    // The handler keeps a pointer to caught, so that object must stay in place while actions are
    // invoked.
    actions->errorGuard().addHandler(caught.handler());
    logics->defineLogic("T", LogicClass::of<mvc::testing::ThrowingLogic>("ThrowingLogic"),
                        LogicStates::STATELESS);
    actions->defineAction("outer", nullptr);
    actions->defineAction("inner", nullptr);
    logics->defineLogicAction("outer", "L");
    logics->defineLogicAction("outer", "O");
    logics->defineLogicAction("inner", "T");
    RecordingLogic::raiseOn["outer"] = "inner";

    EXPECT_NO_THROW(actions->invokeAction("outer", nullptr));
    // The rest of the chain is not run: the second logic of "outer" never hears it.
    EXPECT_EQ(RecordingLogic::log, (mvc::testing::CallLog{"logic:outer"}));
    EXPECT_EQ(caught.seen, (std::vector<std::string>{"outer: No valid bets found!"}));
    EXPECT_EQ(capture.atLevel("SEVERE"),
              (std::vector<std::string>{"SEVERE Error while handling outer: No valid bets found!"}));

    // The logic made for the action is destroyed although its handler did not return.
    EXPECT_EQ(mvc::testing::ThrowingLogic::destroyed, 1);

    // The next chain starts afresh.
    EXPECT_NO_THROW(actions->invokeAction("inner", nullptr));
    // This time "inner" is itself the outermost dispatch, so the error carries its name.
    EXPECT_EQ(caught.seen.back(), "inner: No valid bets found!");
}

// A handler may raise actions to recover, and those may fail as well. The second failure is logged
// but not passed to the handlers; otherwise this handler would call itself without end.
TEST_F(ActionsFactoryTest, ARecoveryThatFailsAgainIsOnlyLogged) {
    ::client::testing::LogCapture capture(LOGGER);
    logics->defineLogic("T", LogicClass::of<mvc::testing::ThrowingLogic>("ThrowingLogic"),
                        LogicStates::STATEFULL);
    actions->defineAction("fail", nullptr);
    logics->defineLogicAction("fail", "T");
    int recoveries = 0;
    const auto id =
        actions->errorGuard().addHandler([&](const std::string&, const interfaces::actions::ActionError&) {
            ++recoveries;
            actions->invokeAction("fail", nullptr);
        });
    EXPECT_NO_THROW(actions->invokeAction("fail", nullptr));
    EXPECT_EQ(recoveries, 1);
    // One entry for the first failure and one for the failed recovery, which has its own wording.
    EXPECT_EQ(capture.atLevel("SEVERE").size(), 2u);
    EXPECT_TRUE(
        capture.contains("SEVERE Error while recovering from an error, handling fail: No valid bets found!"));

    // Removal goes by the id that addHandler returned. The action still fails afterwards, but the
    // count of recoveries stays at 1.
    actions->errorGuard().removeHandler(id);
    actions->invokeAction("fail", nullptr);
    EXPECT_EQ(recoveries, 1);
}

} // namespace
} // namespace online::mvc::client::actions
