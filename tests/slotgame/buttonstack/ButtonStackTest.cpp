#include "slotgame/buttonstack/ButtonStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace buttonstack {
namespace {

// A button that logs every write as "property=value".
class RecordingButton : public IButton {
public:
    const ClickHandler& clickHandler() const override { return _handler; }
    void setClickHandler(ClickHandler handler) override {
        _handler = std::move(handler);
        writes.push_back(std::string("clickHandler=") + (_handler ? "set" : "null"));
    }
    std::optional<std::string> label() const override { return _label; }
    void setLabel(const std::optional<std::string>& label) override {
        _label = label;
        writes.push_back("label=" + label.value_or("null"));
    }
    bool visible() const override { return _visible; }
    void setVisible(bool v) override { record("visible", _visible = v); }
    bool enabled() const override { return _enabled; }
    void setEnabled(bool v) override { record("enabled", _enabled = v); }
    bool active() const override { return _active; }
    void setActive(bool v) override { record("active", _active = v); }

    void click() const {
        if (_handler) {
            _handler();
        }
    }

    std::vector<std::string> writes;

private:
    void record(const char* name, bool v) {
        writes.push_back(std::string(name) + "=" + (v ? "true" : "false"));
    }

    ClickHandler _handler;
    std::optional<std::string> _label = "drawn";
    bool _visible = true;
    bool _enabled = true;
    bool _active = false;
};

using Writes = std::vector<std::string>;

// The panel's primary button with its three owners: spin at the bottom, the gamble's collect and
// a game's skip-win above it.
struct ButtonStackTest : ::testing::Test {
    std::shared_ptr<RecordingButton> button = std::make_shared<RecordingButton>();
    ButtonStack stack{button};
    std::vector<std::string> clicks;
    ButtonProxy spin{[this] { clicks.push_back("spin"); }};
    ButtonProxy collect{[this] { clicks.push_back("collect"); }, "Collect"};
    ButtonProxy skipWin{[this] { clicks.push_back("skip"); }, "Skip"};

    Writes take() {
        Writes taken;
        taken.swap(button->writes);
        return taken;
    }
};

TEST_F(ButtonStackTest, NewStackLeavesTheButtonAsItWasUntilTheFirstActivate) {
    EXPECT_TRUE(button->writes.empty());
    EXPECT_EQ(button->label(), "drawn");
    stack.activate(spin);
    EXPECT_EQ(take(),
              (Writes{"clickHandler=set", "visible=true", "enabled=true", "active=false", "label=null"}));
}

TEST_F(ButtonStackTest, CoveredProxyStoresItsWritesAndReplaysAllFiveInOrder) {
    stack.activate(spin);
    stack.activate(collect);
    take();

    spin.setLabel("Again");
    spin.setEnabled(false);
    spin.setActive(true);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(spin.label(), "Again");
    EXPECT_EQ(button->label(), "Collect");

    ButtonStack::deactivate(collect);
    EXPECT_EQ(take(),
              (Writes{"clickHandler=set", "visible=true", "enabled=false", "active=true", "label=Again"}));
    button->click();
    EXPECT_EQ(clicks, std::vector<std::string>{"spin"});
}

TEST_F(ButtonStackTest, MasterWritesThroughAtOnceAndActivatingItAgainWritesNothing) {
    stack.activate(spin);
    take();
    spin.setEnabled(false);
    EXPECT_EQ(take(), Writes{"enabled=false"});
    stack.activate(spin);
    EXPECT_TRUE(take().empty());
}

TEST_F(ButtonStackTest, LeavingOwnersUncoverTheOnesBelowInStackOrder) {
    stack.activate(spin);
    stack.activate(collect);
    stack.activate(skipWin);
    spin.setEnabled(false);
    spin.setActive(true);

    ButtonStack::deactivate(collect);
    EXPECT_EQ(button->label(), "Skip");
    button->click();

    ButtonStack::deactivate(skipWin);
    EXPECT_EQ(button->label(), std::nullopt);
    EXPECT_FALSE(button->enabled());
    EXPECT_TRUE(button->active());
    button->click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"skip", "spin"}));
}

TEST_F(ButtonStackTest, ActivatingACoveredProxyMovesItToTheTopAndCoversTheMaster) {
    stack.activate(spin);
    stack.activate(collect);
    stack.activate(spin);
    EXPECT_EQ(stack.current(), &spin);
    EXPECT_EQ(collect.stack(), nullptr);
    EXPECT_EQ(spin.next(), &collect);

    collect.setLabel("Later");
    EXPECT_EQ(button->label(), std::nullopt);
    ButtonStack::deactivate(spin);
    EXPECT_EQ(button->label(), "Later");
}

TEST_F(ButtonStackTest, LastOwnerLeavingHidesTheButtonAndKeepsItsLastLook) {
    stack.activate(collect);
    collect.setEnabled(false);
    take();
    ButtonStack::deactivate(collect);
    EXPECT_EQ(take(), (Writes{"clickHandler=null", "visible=false"}));
    EXPECT_EQ(button->label(), "Collect");
    EXPECT_FALSE(button->enabled());
    button->click();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonStackTest, DeactivatingAFreeProxyChangesNothing) {
    stack.activate(spin);
    take();
    ButtonStack::deactivate(collect);
    ButtonStack::deactivate(spin);
    take();
    ButtonStack::deactivate(spin);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(spin.prev(), &spin);
    EXPECT_EQ(spin.next(), &spin);
}

TEST_F(ButtonStackTest, AProxyThatGoesAwayWhileMasterHandsTheButtonBack) {
    stack.activate(spin);
    {
        ButtonProxy shortLived{[] {}, "Brief"};
        stack.activate(shortLived);
        EXPECT_EQ(button->label(), "Brief");
    }
    EXPECT_EQ(stack.current(), &spin);
    EXPECT_EQ(button->label(), std::nullopt);
}

TEST_F(ButtonStackTest, ActivatingOnAnotherStackPassesTheFirstStackToTheNodeBelow) {
    auto other = std::make_shared<RecordingButton>();
    ButtonStack otherStack{other};
    stack.activate(spin);
    stack.activate(collect);
    otherStack.activate(collect);
    EXPECT_EQ(stack.current(), &spin);
    EXPECT_EQ(button->label(), std::nullopt);
    EXPECT_EQ(other->label(), "Collect");
}

} // namespace
} // namespace buttonstack
