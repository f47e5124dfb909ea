/*
 * Drives the forms host through its public calls and through clicks on the forms it shows. Hooks
 * from the fixture take the place of the game and the services: they record what the host sends
 * and return a result the test chooses. Server answers are built as events and passed in directly,
 * and the delayed closing of forms runs on the test scheduler, so time moves only when a test
 * advances it. Settings live in one shared holder, which the fixture clears around each test.
 */
#include "host/content/init/FormsHost.h"

#include "foundation/client/settings/VariableHolder.h"
#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using client::interfaces::money::event::CashInResponseReceivedEvent;
using client::interfaces::user::event::LoginUserCompletedEvent;
using content::init::FormsHost;
using content::init::ToolbarHost;

namespace {

client::settings::VariableHolder& holder() {
    return client::settings::VariableHolder::getInstance();
}

void click(const platform::display::DisplayObjectPtr& target) {
    target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
}

// The user name is fixed, since the tests vary the two values that decide the outcome: the login
// id and the status.
std::shared_ptr<LoginUserCompletedEvent> loginAnswer(const std::string& loginId, const std::string& status) {
    auto data = std::make_shared<client::interfaces::user::model::LoginDataModel>();
    data->username = "bob";
    data->loginId = loginId;
    data->statusCode = status;
    return std::make_shared<LoginUserCompletedEvent>(data);
}

std::shared_ptr<CashInResponseReceivedEvent> cashAnswer(const std::string& status) {
    auto model = std::make_shared<client::interfaces::money::model::CashStatusModel>();
    model->Status = status;
    return std::make_shared<CashInResponseReceivedEvent>(model);
}

// The hooks capture the fixture and read its members when called, so a test can change depositSent
// or registrationSent after the host exists. Declaration order matters: toolbars is passed to the
// constructor of forms and must be built before it, and is destroyed after it.
class FormsHostTest : public ::testing::Test {
protected:
    // Runs after the fixture's members are built, so the host already exists when the holder is
    // cleared. The content size gives the centre used by the layout test: 640 / 2 = 320 and 1136 /
    // 2 = 568.
    void SetUp() override {
        client::testing::testScheduler();
        holder().userToolbar(nullptr);
        holder().loginId(std::nullopt);
        holder().ContentSize({640, 1136});
    }
    // The holder is a single shared object, so values left here would reach the next test. The
    // user name and login mechanism are cleared here and not in SetUp.
    void TearDown() override {
        holder().userToolbar(nullptr);
        holder().loginId(std::nullopt);
        holder().username(std::nullopt);
        holder().LoginMechanism(nullptr);
    }
    FormsHost::Hooks hooks() {
        FormsHost::Hooks made;
        made.gameLayer = [this] { return layer; };
        // Records the user name alone; the password and the flag are dropped.
        made.loginUser = [this](const std::string& user, const std::string&, bool) {
            logins.push_back(user);
        };
        made.logoutUser = [this] { ++logouts; };
        made.registerUser = [this](const forms::registerForm::RegistrationModel& model) {
            registered.push_back(model.UserName);
            // The result tells the host whether the registration went out, which decides the
            // message on the form.
            return registrationSent;
        };
        made.addDeposit = [this](double amount) {
            deposits.push_back(amount);
            return depositSent;
        };
        return made;
    }
    // Goes the way a player does: show the form, fill it in, press the button. The form has to be
    // shown first, because loginForm() is null until then.
    void login(const std::string& user, const std::string& password) {
        forms.showLoginForm();
        forms.loginForm()->userName_txt->setText(user);
        forms.loginForm()->password_txt->setText(password);
        click(forms.loginForm()->login_btn);
    }

    std::shared_ptr<platform::display::Sprite> layer = std::make_shared<platform::display::Sprite>();
    ToolbarHost toolbars{ToolbarHost::Hooks{}};
    FormsHost forms{hooks(), toolbars};
    std::vector<std::string> logins;
    std::vector<double> deposits;
    int logouts = 0;
    std::vector<std::string> registered;
    bool depositSent = true;
    bool registrationSent = true;
};

TEST_F(FormsHostTest, LoginFormIsCentredAndSendsTheLogin) {
    login("bob", "secret");
    ASSERT_EQ(forms.loginForm()->parent(), layer);
    // Half of the form's 368 by 163 is 184 by 81.5, so the corner lies at 320 - 184 = 136 and 568
    // - 81.5 = 486.5.
    EXPECT_EQ(forms.loginForm()->x(), 320 - 184);
    EXPECT_EQ(forms.loginForm()->y(), 568 - 81.5);
    EXPECT_EQ(logins, std::vector<std::string>{"bob"});
    EXPECT_EQ(forms.loginForm()->progress()->progress_txt->text(), FormsHost::PLEASE_WAIT);
    EXPECT_FALSE(forms.userLogged()) << "sending a login proves nothing";
}

TEST_F(FormsHostTest, SuccessfulLoginLeavesAfterTheDelayAndADisconnectTakesItOffAtOnce) {
    login("bob", "secret");
    forms.loginUserCompleted(*loginAnswer("L-7", "OK"));
    EXPECT_TRUE(forms.userLogged());
    EXPECT_EQ(forms.loginForm()->progress()->progress_txt->text(), FormsHost::LOGIN_COMPLETED);
    // Tests both sides of the 2000 ms delay: the form is still up at 1999 and gone one millisecond
    // later.
    client::testing::testScheduler().advance(1999);
    EXPECT_EQ(forms.loginForm()->parent(), layer);
    client::testing::testScheduler().advance(1);
    EXPECT_FALSE(forms.loginForm()->parent());

    forms.showLoginForm();
    EXPECT_EQ(forms.loginForm()->userName_txt->text(), "bob") << "the name typed before stays";
    forms.loginUserCompleted(*loginAnswer("L-7", "ALREADY_LOGGEDIN"));
    // The answer before this has the form waiting to close. The disconnect removes it at once, and
    // running the full delay afterwards checks that the late timer does not disturb that.
    forms.transportDisconnected();
    EXPECT_FALSE(forms.loginForm()->parent());
    client::testing::testScheduler().advance(2000);
    EXPECT_FALSE(forms.loginForm()->parent());
}

TEST_F(FormsHostTest, FailedLoginAnswersLeaveTheUserLoggedOut) {
    // Id and status must both be good: an OK status does not help the id -1, and the id L-7 does
    // not help AUTHENTICATION_FAILED.
    for (const auto& [loginId, status] : std::vector<std::pair<std::string, std::string>>{
             {"-1", "OK"}, {"", "OK"}, {"L-7", "AUTHENTICATION_FAILED"}}) {
        login("bob", "secret");
        // Set by hand so that the check below has a name for the failed login to clear.
        holder().username(std::string("bob"));
        forms.loginUserCompleted(*loginAnswer(loginId, status));
        EXPECT_FALSE(forms.userLogged()) << loginId << " " << status;
        EXPECT_FALSE(holder().username().has_value());
        EXPECT_FALSE(forms.loginForm()->progress()->parent());
        EXPECT_EQ(forms.loginForm()->password_txt->text(), "");
    }
}

TEST_F(FormsHostTest, DepositFormIsReplacedAndOffersTheAmountOnlyAfterALogin) {
    forms.showDepositForm();
    // Holding the first form keeps it alive after its replacement, so its missing parent can be
    // checked.
    auto first = forms.depositForm();
    EXPECT_FALSE(first->deposit_btn->visible());
    forms.loginUserCompleted(*loginAnswer("L-7", "OK"));
    forms.showDepositForm();
    EXPECT_FALSE(first->parent());
    // One child means the second form took the place of the first and was not stacked on it.
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_TRUE(forms.depositForm()->deposit_btn->visible());
}

TEST_F(FormsHostTest, DepositAnswerShowsItsOutcomeAndTheFormLeavesAfterTheDelay) {
    struct Case {
        std::string status;
        std::string shown;
    };
    // A refused deposit shows the failure text followed by the status itself. Both outcomes then
    // close the form after the same delay, so a failure does not leave it open.
    for (const auto& c :
         std::vector<Case>{{"OK", FormsHost::DEPOSIT_COMPLETED},
                           {"ACTION_NOT_ALLOWED", FormsHost::DEPOSIT_FAILED + "ACTION_NOT_ALLOWED"}}) {
        forms.setUserLogged(true);
        forms.showDepositForm();
        forms.depositForm()->amount_txt->setText("25");
        click(forms.depositForm()->deposit_btn);
        EXPECT_EQ(deposits.back(), 25);
        forms.cashInResponseReceived(*cashAnswer(c.status));
        EXPECT_EQ(forms.depositForm()->progress()->progress_txt->text(), c.shown);
        client::testing::testScheduler().advance(2000);
        EXPECT_FALSE(forms.depositForm()->parent()) << c.status;
    }
}

TEST_F(FormsHostTest, ADroppedDepositIsReportedOnTheForm) {
    // The hook will report that the deposit was not taken. The user counts as logged in, so the
    // button works and the message comes from the hook's result.
    depositSent = false;
    forms.setUserLogged(true);
    forms.showDepositForm();
    forms.depositForm()->amount_txt->setText("25");
    click(forms.depositForm()->deposit_btn);
    EXPECT_EQ(forms.depositForm()->progress()->progress_txt->text(), FormsHost::DEPOSIT_NEEDS_LOGIN);
}

TEST_F(FormsHostTest, LoginButtonActsByItsLabel) {
    toolbars.loadUserToolbar(std::string("UserToolbar"));
    // The label selects the action. A label that is neither LOGIN nor LOGOUT must do nothing, so
    // no form may exist afterwards.
    toolbars.getUserToolbar()->setLoginButtonText("SOMETHING");
    forms.loginButtonClick();
    EXPECT_FALSE(forms.loginForm());

    toolbars.getUserToolbar()->setLoginButtonText("LOGIN");
    forms.loginButtonClick();
    ASSERT_TRUE(forms.loginForm());

    forms.loginUserCompleted(*loginAnswer("L-7", "OK"));
    EXPECT_EQ(toolbars.getLoginButtonText(), "LOGOUT");
    // Stored by hand so that the logout has an id to clear. Logging out also puts the label back
    // to LOGIN and names the user Anonymous.
    holder().loginId(std::string("L-7"));
    forms.loginButtonClick();
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(toolbars.getLoginButtonText(), "LOGIN");
    EXPECT_FALSE(holder().loginId().has_value());
    EXPECT_EQ(holder().username(), std::optional<std::string>("Anonymous"));
    EXPECT_FALSE(forms.userLogged());
}

TEST_F(FormsHostTest, EachRegistrationFormStaysUntilItsOwnButtonCloses) {
    forms.showRegistrationForm();
    auto first = forms.registrationForm();
    forms.showRegistrationForm();
    auto second = forms.registrationForm();
    // Unlike the deposit form, a second registration form does not replace the first; both stay on
    // the layer.
    EXPECT_EQ(layer->numChildren(), 2);
    first->userName_txt->setText("carol");
    first->password_txt->setText("pw");
    first->password2_txt->setText("pw");
    // A click on the older form makes it current again, so the progress text lands on the form
    // that was used and not on the newest one.
    click(first->register_btn);
    EXPECT_EQ(registered, std::vector<std::string>{"carol"});
    EXPECT_EQ(forms.registrationForm(), first) << "the form that raised the event is the current one";
    EXPECT_EQ(first->progress()->progress_txt->text(), FormsHost::REGISTRATION_SENT);
    click(second->cancel_btn);
    EXPECT_FALSE(second->parent()) << "cancel closes at once";
    // Cancel skipped the delay, while the sent form waits the full 2000 ms: present at 1999, gone
    // at 2000.
    client::testing::testScheduler().advance(1999);
    EXPECT_EQ(first->parent(), layer);
    client::testing::testScheduler().advance(1);
    EXPECT_EQ(layer->numChildren(), 0);
}

// The server answers no registration; a registration that no connection took says so rather
// than vanish as if it had gone out.
TEST_F(FormsHostTest, ARegistrationThatCouldNotBeSentSaysSoOnItsForm) {
    registrationSent = false;
    forms.showRegistrationForm();
    auto form = forms.registrationForm();
    form->userName_txt->setText("carol");
    form->password_txt->setText("pw");
    form->password2_txt->setText("pw");
    click(form->register_btn);
    EXPECT_EQ(form->progress()->progress_txt->text(), FormsHost::REGISTRATION_NOT_SENT);
    EXPECT_EQ(form->parent(), layer);
    // The failure text gets the same closing delay as a success, so the player has time to read
    // it.
    client::testing::testScheduler().advance(FormsHost::CLOSE_DELAY_MS);
    EXPECT_FALSE(form->parent());
}

// The next game start makes a new host; the forms the last one left on the game layer must not
// call back into it.
TEST_F(FormsHostTest, FormsLeftOnTheLayerByAnEndedHostNoLongerReachIt) {
    // Held by pointer so that it can end in mid-test while the layer and the toolbars live on.
    auto ended = std::make_unique<FormsHost>(hooks(), toolbars);
    ended->showLoginForm();
    ended->showDepositForm();
    ended->showRegistrationForm();
    // Kept before the next call, since registrationForm() then returns the newer form and the
    // older one could no longer be reached through the host.
    auto first = ended->registrationForm();
    ended->showRegistrationForm();
    auto login = ended->loginForm();
    auto deposit = ended->depositForm();
    auto second = ended->registrationForm();
    ended.reset();
    login->userName_txt->setText("bob");
    login->password_txt->setText("secret");
    click(login->login_btn);
    // A cancel that still reached the host would take this form off the layer and spoil the count
    // of four below: login, deposit and two registrations.
    click(deposit->cancel_btn);
    for (const auto& form : {first, second}) {
        form->userName_txt->setText("carol");
        form->password_txt->setText("pw");
        form->password2_txt->setText("pw");
        click(form->register_btn);
    }
    EXPECT_TRUE(logins.empty());
    EXPECT_TRUE(registered.empty());
    EXPECT_EQ(layer->numChildren(), 4) << "the forms stay where the ended host left them";
}

TEST_F(FormsHostTest, ADisconnectTakesOffOnlyTheLoginFormWhenTheRegistrationFormIsUpToo) {
    forms.showRegistrationForm();
    forms.showLoginForm();
    forms.transportDisconnected();
    EXPECT_FALSE(forms.loginForm()->parent());
    EXPECT_EQ(forms.registrationForm()->parent(), layer);
}

} // namespace
