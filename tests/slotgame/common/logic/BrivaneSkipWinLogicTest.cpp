/*
 * Plays the skip-win logic against a real button stack whose first entry is a spin proxy, and
 * judges it by what the shared button then shows and calls. The fixture hands actions straight to
 * handleAction(), and the logic's own requests land in a registry double, where they are counted.
 * The panel controller has to reach the logic before a permission to skip can take effect.
 */
#include "slotgame/common/logic/BrivaneSkipWinLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "platform/loop/TestScheduler.h"
#include "slotgame/buttonstack/ButtonStack.h"
#include "slotgame/buttonstack/PanelController.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

#include <gtest/gtest.h>

namespace common::logic {
namespace {

using actions::BrivaneActionCreator;

// The real button under the stack: what it shows and what a click calls.
class ShownButton : public buttonstack::IButton {
public:
    const ClickHandler& clickHandler() const override { return _handler; }
    void setClickHandler(ClickHandler handler) override { _handler = std::move(handler); }
    std::optional<std::string> label() const override { return _label; }
    void setLabel(const std::optional<std::string>& label) override { _label = label; }
    bool visible() const override { return true; }
    void setVisible(bool) override {}
    bool enabled() const override { return true; }
    void setEnabled(bool) override {}
    bool active() const override { return false; }
    void setActive(bool) override {}
    // Runs whichever handler was set last, so one click tells who owns the button at that moment;
    // with an empty handler it does nothing.
    void click() const {
        if (_handler) {
            _handler();
        }
    }

private:
    ClickHandler _handler;
    std::optional<std::string> _label;
};

class BrivaneSkipWinLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The click sound plays on the test's clock.
        client::testing::testScheduler();
        controller->primaryButtonStack = std::make_shared<buttonstack::ButtonStack>(button);
        controller->primaryButtonStack->activate(spin);
    }
    void allow(bool allowed) {
        logic->handleAction(BrivaneActionCreator::ALLOW_SKIP_WIN, std::make_shared<platform::Flag>(allowed),
                            nullptr);
    }
    // Counts over the whole test without a reset: the second check for 1 in the first test proves
    // that the click on the returned button raised no further request.
    std::size_t skipRequests() const {
        std::size_t count = 0;
        for (const auto& [id, model] : registry.raised) {
            count += id == BrivaneActionCreator::ACTIVATE_SKIP_WIN ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<ShownButton> button = std::make_shared<ShownButton>();
    std::shared_ptr<buttonstack::PanelController> controller =
        std::make_shared<buttonstack::PanelController>();
    int spins = 0;
    buttonstack::ButtonProxy spin{[this] { ++spins; }, std::string("SPIN")};
    // Declared before the logic, which is given its address, so that it is destroyed after the
    // logic.
    games::common::mvc::testing::LogicFactoryDouble registry;
    std::unique_ptr<BrivaneSkipWinLogic> logic = std::make_unique<BrivaneSkipWinLogic>(&registry);
};

TEST_F(BrivaneSkipWinLogicTest, ThePresentationLendsTheSpinButtonToSkipWinAndTakesItBack) {
    logic->handleAction(BrivaneActionCreator::SET_PANEL_CONTROLLER, controller, nullptr);
    allow(true);
    EXPECT_NE(button->label(), "SPIN");
    button->click();
    EXPECT_EQ(skipRequests(), 1u);
    EXPECT_EQ(spins, 0);
    // A repeated true pushes nothing more: one false hands the button back.
    allow(true);
    allow(false);
    EXPECT_EQ(button->label(), "SPIN");
    button->click();
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(skipRequests(), 1u);
}

TEST_F(BrivaneSkipWinLogicTest, SkipWinBeforeThePanelsButtonIsIgnored) {
    const ::client::testing::LogCapture log("net.lumora.online.brivane.common.logic.BrivaneSkipWinLogic");
    allow(true);
    EXPECT_EQ(log.atLevel("WARNING").size(), 1u);
    // The refused true must not count as a button already lent, because a repeated true pushes
    // nothing and the next call would then leave the label at SPIN.
    logic->handleAction(BrivaneActionCreator::SET_PANEL_CONTROLLER, controller, nullptr);
    allow(true);
    EXPECT_NE(button->label(), "SPIN");
}

TEST_F(BrivaneSkipWinLogicTest, TheButtonGoesBackToItsOwnerWhenTheLogicEnds) {
    logic->handleAction(BrivaneActionCreator::SET_PANEL_CONTROLLER, controller, nullptr);
    allow(true);
    // No false is sent here: ending the logic has to give the button back by itself. The fixture
    // still holds the stack, so the click afterwards shows that the spin handler is in place
    // again.
    logic->destroy();
    logic.reset();
    EXPECT_EQ(button->label(), "SPIN");
    button->click();
    EXPECT_EQ(spins, 1);
}

} // namespace
} // namespace common::logic
