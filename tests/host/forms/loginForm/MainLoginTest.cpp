/*
 * Checks MainLogin without a stage: the inputs are set as text, the buttons are pressed by
 * dispatched clicks, and a listener records what the form raises. A login press looks at the user
 * name before the password, and the first empty input decides which warning shows. With both
 * filled, the form raises a LoginEvent carrying its model; cancel hides the warning and raises an
 * event of its own.
 */
#include "host/forms/loginForm/MainLogin.h"

#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using forms::loginForm::LoginEvent;
using forms::loginForm::MainLogin;

namespace {

void click(const platform::display::DisplayObjectPtr& target) {
    target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
}

TEST(MainLogin, LoginRaisesTheModelOnlyWithBothInputsAndShowsOneWarningAtATime) {
    struct Case {
        std::string user;
        std::string password;
        bool userWarning;
        bool passwordWarning;
        bool raised;
    };
    // The first row leaves both inputs empty yet expects the user warning alone: the password is
    // judged after the user name has passed.
    const std::vector<Case> cases = {{"", "", true, false, false},
                                     {"", "secret", true, false, false},
                                     {"bob", "", false, true, false},
                                     {"bob", "secret", false, false, true}};
    for (const auto& c : cases) {
        // A new form for each row keeps a warning of one row from showing up in the next.
        auto form = MainLogin::create();
        std::vector<std::shared_ptr<LoginEvent>> raised;
        form->addLoginEventListener([&raised](const platform::events::EventPtr& event) {
            raised.push_back(std::dynamic_pointer_cast<LoginEvent>(event));
        });
        form->userName_txt->setText(c.user);
        form->password_txt->setText(c.password);
        click(form->login_btn);
        EXPECT_EQ(form->unameChecker_txt->visible(), c.userWarning) << c.user << "/" << c.password;
        EXPECT_EQ(form->passChecker_txt->visible(), c.passwordWarning) << c.user << "/" << c.password;
        // ASSERT rather than EXPECT, because raised[0] is read below and must exist when the row
        // expects an event.
        ASSERT_EQ(raised.size(), c.raised ? 1u : 0u);
        if (c.raised) {
            EXPECT_EQ(raised[0]->type(), LoginEvent::ONLOGIN);
            EXPECT_EQ(raised[0]->LoginM->UserName, "bob");
            EXPECT_EQ(raised[0]->LoginM->Password, "secret");
            EXPECT_FALSE(raised[0]->LoginM->SwitchDealer);
        }
    }
}

TEST(MainLogin, CancelHidesWarningsAndRaisesCancelOnceForAListenerAddedTwice) {
    auto form = MainLogin::create();
    std::vector<std::string> raised;
    auto listener = [&raised](const platform::events::EventPtr& event) { raised.push_back(event->type()); };
    form->addLoginEventListener(listener);
    form->addLoginEventListener(listener);
    // With empty inputs this press raises nothing and shows the user warning, which gives cancel
    // something to hide. The recorded list therefore holds the cancel alone, and once, although
    // the listener was added twice.
    click(form->login_btn);
    click(form->cancel_btn);
    EXPECT_FALSE(form->unameChecker_txt->visible());
    EXPECT_EQ(raised, std::vector<std::string>{LoginEvent::ONLOGIN_CANCEL});
}

TEST(MainLogin, ReportsItsDrawnSizeAndTakesTheProgressPanelAway) {
    auto form = MainLogin::create();
    EXPECT_EQ(form->width(), 368);
    EXPECT_EQ(form->height(), 163);
    EXPECT_TRUE(form->password_txt->displayAsPassword());
    form->showProgressMessage("please wait");
    ASSERT_TRUE(form->progress());
    EXPECT_EQ(form->progress()->parent(), form);
    EXPECT_EQ(form->progress()->progress_txt->text(), "please wait");
    // Hidden by hand, so that the check below proves that removeProgressMessage() shows the button
    // again.
    form->login_btn->setVisible(false);
    form->removeProgressMessage();
    // progress() still returns the panel after its removal; the panel has merely lost its parent.
    EXPECT_FALSE(form->progress()->parent());
    EXPECT_TRUE(form->login_btn->visible());
    form->password_txt->setText("secret");
    form->clearPassword();
    EXPECT_EQ(form->password_txt->text(), "");
}

} // namespace
