// Every input of the login, registration and deposit forms, typed into as a player types a
// long entry, with the installed fonts.

#include "host/forms/deposit/DepositForm.h"
#include "host/forms/loginForm/MainLogin.h"
#include "host/forms/registerForm/RegisterForm.h"
#include "platform/display/Stage.h"
#include "platform/display/TypedEntry.h"
#include "platform/input/KeyInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::display::TextFieldPtr;

TEST(FormInputs, ALongEntryKeepsItsEndInViewAsItIsTyped) {
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    auto login = forms::loginForm::MainLogin::create();
    auto registration = forms::registerForm::RegisterForm::create();
    auto deposit = forms::deposit::DepositForm::create();
    // Puts the deposit form in the state where an amount can be entered; after hideComponents()
    // the same field holds the LOGIN_FIRST text instead.
    deposit->showComponents();
    for (const auto& form : std::vector<platform::display::DisplayObjectPtr>{login, registration, deposit}) {
        stage->addChild(form);
    }
    const std::vector<TextFieldPtr> inputs{
        login->userName_txt,           login->password_txt,        registration->firstName_txt,
        registration->lastName_txt,    registration->userName_txt, registration->password_txt,
        registration->password2_txt,   registration->email_txt,    registration->nickName_txt,
        registration->description_txt, deposit->amount_txt};
    platform::input::KeyInput keys(stage);
    for (const auto& input : inputs) {
        // Typing into a field of another type would prove nothing, so the first such field ends
        // the whole test, and the streamed name tells which one it was.
        ASSERT_EQ(input->type(), "input") << input->name();
        stage->setFocus(input);
        // Where a tap puts the caret.
        input->setSelection(input->length(), input->length());
        // The amount field is restricted to 0-9, so a "w" would not get in there and the entry
        // would never grow long; it gets nines, the ten text fields get letters.
        EXPECT_TRUE(platform::display::testing::typedWithTheCaretInView(
            keys, *input, input == deposit->amount_txt ? "9" : "w", 150));
    }
}

} // namespace
