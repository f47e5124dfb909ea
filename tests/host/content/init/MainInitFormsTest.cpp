// The desktop forms on a running game start: their requests reach the init session, which sends
// them on the running game's connection once its own is closed, and the answers come back onto
// the forms.

#include "foundation/client/settings/VariableHolder.h"
#include "host/content/init/HostStartSupport.h"
#include "host/content/init/InitMovie.h"
#include "host/content/init/MainInit.h"
#include "platform/input/MouseEvent.h"
#include "session/client/interfaces/money/event/CashInResponseReceivedEvent.h"
#include "session/client/interfaces/user/event/LoginUserCompletedEvent.h"

#include <gtest/gtest.h>

namespace content::init {
namespace {

using client::settings::VariableHolder;

// Sends the click to the target itself, so a test need not know where the button lies on the
// stage.
void press(const platform::display::DisplayObjectPtr& target) {
    target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
}

// Adds access to the running game's scripted services, where the tests look for the requests that
// the forms sent.
class MainInitFormsTest : public testing::HostStartFixture {
protected:
    // Looks the service up through the holder on each call, so it follows the factory in use at
    // that moment. Needs a started game, because the factory is dereferenced unchecked, and the
    // reference cast throws if the service is not the scripted one.
    testing::ScriptedUser& gameUser() const {
        return dynamic_cast<testing::ScriptedUser&>(
            *VariableHolder::getInstance().getServiceFactory()->getUserService());
    }
    testing::ScriptedMoney& gameMoney() const {
        return dynamic_cast<testing::ScriptedMoney&>(
            *VariableHolder::getInstance().getServiceFactory()->getMoneyService());
    }
};

// Follows a login both ways. The button's request has to turn up at the game's user service, and
// the completed event, handed to the driver, has to change both the logged state and the message
// on the form.
TEST_F(MainInitFormsTest, TheLoginAndItsAnswerGoThroughTheInitSessionOntoTheForm) {
    startToGame();
    auto& forms = driver()->forms();
    forms.showLoginForm();
    ASSERT_EQ(forms.loginForm()->parent(), host->root_mc()) << "the form stands on the game layer";
    forms.loginForm()->userName_txt->setText("bob");
    forms.loginForm()->password_txt->setText("secret");
    press(forms.loginForm()->login_btn);
    EXPECT_EQ(gameUser().logins, std::vector<std::string>{"bob"});

    // The test plays the server's answer itself: the scripted service records the login, and the
    // completed event is built here by hand.
    auto data = std::make_shared<client::interfaces::user::model::LoginDataModel>();
    data->loginId = "s-9";
    data->username = "bob";
    data->statusCode = "OK";
    driver()->eventHandler(std::make_shared<client::interfaces::user::event::LoginUserCompletedEvent>(data));
    EXPECT_TRUE(forms.userLogged());
    EXPECT_EQ(forms.loginForm()->progress()->progress_txt->text(), FormsHost::LOGIN_COMPLETED);

    // Logging out starts from a form event too, and it has to reach the same user service as the
    // login did.
    forms.handleLoginEvent(std::make_shared<forms::loginForm::LogoutEvent>());
    EXPECT_EQ(gameUser().logouts, 1);
}

// The form is opened while just the init session exists, before any game. Creating the game must
// then clear the layer, or the form would stand over the game.
TEST_F(MainInitFormsTest, TheGameBeingMadeTakesTheLoginFormAndItsProgressMessageAway) {
    reset();
    openInitSession();
    auto& forms = driver()->forms();
    forms.showLoginForm();
    forms.loginForm()->showProgressMessage("Logging in");
    // Confirms that the progress message really hangs on the form first; otherwise its absence at
    // the end would prove nothing.
    ASSERT_EQ(forms.loginForm()->progress()->parent(), forms.loginForm());
    launch();
    answerGameInit();
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(forms.loginForm()->parent(), nullptr);
    // The message counts as gone when the form has dropped it and also when it still exists but
    // hangs on nothing.
    EXPECT_EQ(forms.loginForm()->progress() ? forms.loginForm()->progress()->parent() : nullptr, nullptr);
}

// Configuring the content puts the game on show first, because a loss before that ends the start
// on another path. The login form then has to leave the game layer, so that the lost-connection
// message is not shared with an open form.
TEST_F(MainInitFormsTest, ALostGameConnectionTakesTheFormOffBeforeItsMessage) {
    startToGame();
    game()->content()->configured();
    auto& forms = driver()->forms();
    forms.showLoginForm();
    ASSERT_EQ(forms.loginForm()->parent(), host->root_mc());
    gameTransport().fire("onDisconnection");
    EXPECT_FALSE(forms.loginForm()->parent());
    EXPECT_TRUE(shows(gameGui(), "t:connectionToServerLost"));
}

// Fills in the text fields, presses the button and compares the recorded model field by field, so
// two swapped fields would show up. The names, login, mail and nickname all differ for that
// reason.
TEST_F(MainInitFormsTest, ARegistrationSendsItsElevenFieldsAndTheFormSaysItWentOut) {
    startToGame();
    auto& forms = driver()->forms();
    forms.showRegistrationForm();
    auto form = forms.registrationForm();
    form->firstName_txt->setText("Carol");
    form->lastName_txt->setText("Ames");
    form->userName_txt->setText("carol");
    form->password_txt->setText("pw");
    form->password2_txt->setText("pw");
    form->email_txt->setText("carol@example.org");
    form->nickName_txt->setText("cara");
    press(form->register_btn);
    // Stops the test here if nothing was sent, since the next line reads the first entry.
    ASSERT_EQ(gameUser().registrations.size(), 1u);
    const auto& sent = *gameUser().registrations[0];
    EXPECT_EQ(sent.firstName, std::optional<std::string>("Carol"));
    EXPECT_EQ(sent.lastName, std::optional<std::string>("Ames"));
    EXPECT_EQ(sent.userName, std::optional<std::string>("carol"));
    EXPECT_EQ(sent.password, std::optional<std::string>("pw"));
    EXPECT_EQ(sent.email, std::optional<std::string>("carol@example.org"));
    EXPECT_EQ(sent.nickName, std::optional<std::string>("cara"));
    // The test sets neither gender nor country, so F and SI are what the form sends when the
    // player leaves them alone.
    EXPECT_EQ(sent.gender, std::optional<std::string>("F"));
    EXPECT_EQ(sent.country, std::optional<std::string>("SI"));
    EXPECT_EQ(form->progress()->progress_txt->text(), FormsHost::REGISTRATION_SENT);
}

// The request starts on the game's side, through the GUI services of its factory, and not by a
// call on the forms. That checks that the driver has connected the two.
TEST_F(MainInitFormsTest, TheGamesDepositRequestShowsTheFormWhoseAnswerComesBackOntoIt) {
    startToGame();
    // Set by hand along with the logged flag, because this test goes through no login.
    VariableHolder::getInstance().loginId(std::string("s-9"));
    auto& forms = driver()->forms();
    forms.setUserLogged(true);
    VariableHolder::getInstance().getServiceFactory()->getGuiServices()->showDepositWindow();
    auto form = forms.depositForm();
    ASSERT_NE(form, nullptr) << "the game's deposit request shows no form";
    form->amount_txt->setText("25");
    press(form->deposit_btn);
    // The text "25" typed into the form has to arrive as the number 25.
    EXPECT_EQ(gameMoney().deposits, std::vector<double>{25});
    // As with the login, the cash-in answer is made here and handed to the driver, which has to
    // find its way back to the open form.
    auto status = std::make_shared<client::interfaces::money::model::CashStatusModel>();
    status->Status = "OK";
    driver()->eventHandler(
        std::make_shared<client::interfaces::money::event::CashInResponseReceivedEvent>(status));
    EXPECT_EQ(form->progress()->progress_txt->text(), FormsHost::DEPOSIT_COMPLETED);
    // The holder is a singleton, so the id is taken out again before the next test.
    VariableHolder::getInstance().loginId(std::nullopt);
}

} // namespace
} // namespace content::init
