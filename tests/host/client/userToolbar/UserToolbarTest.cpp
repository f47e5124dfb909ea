/*
 * Exercises a user toolbar without a stage: its layout, its rebuild on reconfiguration and the
 * dimming of a button under the pointer. The tests change the toolbar through its public calls and
 * read positions, texts and alpha from its children. Mouse input is dispatched straight on a
 * button, so results can be checked on the next line.
 */
#include "host/client/userToolbar/UserToolbar.h"

#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

using client::userToolbar::UserToolbar;
using client::userToolbar::UserToolbarConfigurationModel;

namespace {

void click(const platform::display::DisplayObjectPtr& target) {
    target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
}

TEST(UserToolbar, WideLayoutPlacesBarAndButtonsFromTheRight) {
    auto toolbar = UserToolbar::create(100);
    UserToolbarConfigurationModel model;
    model.ToolbarWidth = 1024;
    model.ButtonWidth = 80;
    toolbar->configureToolbar(model);
    // The bar comes out ten wider than ToolbarWidth, 1024 + 10 = 1034, and the login button starts
    // one ButtonWidth in from that edge, 1034 - 80 = 954.
    EXPECT_EQ(toolbar->container()->getToolbar()->width(), 1034);
    EXPECT_EQ(toolbar->container()->getToolbar()->height(), 25);
    EXPECT_EQ(toolbar->loginButton()->x(), 954);
    EXPECT_EQ(toolbar->registerButton()->x(), 891);
    EXPECT_EQ(toolbar->depositButton()->x(), 824);
    EXPECT_EQ(toolbar->loginButton()->text_txt->text(), "LOGIN");
    EXPECT_EQ(toolbar->registerButton()->text_txt->text(), "REGISTER");
    EXPECT_EQ(toolbar->depositButton()->text_txt->text(), "DEPOSIT");
}

TEST(UserToolbar, ReconfigureMakesNewButtonsAndKeepsTheUserName) {
    auto toolbar = UserToolbar::create(100);
    int oldClicks = 0;
    toolbar->addLoginEventListener([&oldClicks](const platform::events::EventPtr&) { ++oldClicks; });
    toolbar->setUserName("alice");
    toolbar->setLoginButtonText("LOGOUT");
    toolbar->reconfigureToolbar(640);

    int clicks = 0;
    // The first listener sat on the login button that the reconfiguration replaced, so it must
    // stay at zero while this one counts the click.
    toolbar->addLoginEventListener([&clicks](const platform::events::EventPtr&) { ++clicks; });
    click(toolbar->loginButton());
    EXPECT_EQ(oldClicks, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(toolbar->userNameField()->text(), "alice");
    // The user name survives the rebuild but the label falls back from LOGOUT to LOGIN, so a
    // caller must set it again.
    EXPECT_EQ(toolbar->getLoginButtonText(), "LOGIN");
    EXPECT_EQ(toolbar->loginButton()->x(), 570);
    EXPECT_EQ(toolbar->container()->numChildren(), 6) << "bar, three buttons, label and name";
}

TEST(UserToolbar, ButtonsDimOnRollOver) {
    auto toolbar = UserToolbar::create(100);
    auto button = toolbar->depositButton();
    button->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::ROLL_OVER, false, 0, 0, false, platform::input::Modifiers{}));
    EXPECT_DOUBLE_EQ(button->alpha(), 0.7);
    button->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::ROLL_OUT, false, 0, 0, false, platform::input::Modifiers{}));
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
}

} // namespace
