/*
 * Covers the registration form and the lists that feed it. The form tests fill the inputs, press a
 * button and read either the warning that shows or the RegistrationEvent that the fixture
 * collected. A press runs its checks in a fixed order and stops at the first failure; when all
 * pass, the event carries a model built from the inputs, the lists and the gender mark. The last
 * test reads the hard-coded lists directly, without a form.
 */
#include "host/forms/registerForm/RegisterForm.h"

#include "host/forms/registerForm/HardCodedData.h"
#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using forms::registerForm::HardCodedData;
using forms::registerForm::RegisterForm;
using forms::registerForm::RegistrationEvent;

namespace {

void click(const platform::display::DisplayObjectPtr& target) {
    target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
}

class RegisterFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->addRegistrationEvent([this](const platform::events::EventPtr& event) {
            raised.push_back(std::dynamic_pointer_cast<RegistrationEvent>(event));
        });
    }
    // Sets the four inputs that the checks look at and leaves the others alone. The e-mail may be
    // left out, since an empty one passes the checks.
    void fill(const std::string& user, const std::string& password, const std::string& repeat,
              const std::string& email = "") {
        form->userName_txt->setText(user);
        form->password_txt->setText(password);
        form->password2_txt->setText(repeat);
        form->email_txt->setText(email);
    }
    std::string shownWarning() const {
        // Walks the warnings in the order of the checks and gives the name of the first visible
        // one, or an empty text when none shows. A warning left over from an earlier press would
        // be found here as well.
        for (const auto& warning : {form->unameChecker_txt, form->noPassChecker_txt, form->passChecker_txt,
                                    form->emailChecker_txt}) {
            if (warning->visible()) {
                return warning->name();
            }
        }
        return "";
    }
    std::shared_ptr<RegisterForm> form = RegisterForm::create();
    std::vector<std::shared_ptr<RegistrationEvent>> raised;
};

TEST_F(RegisterFormTest, ChecksRunInOrderAndTheFirstFailureShowsItsWarning) {
    struct Case {
        std::string user, password, repeat, email, warning;
    };
    // Each row passes the checks of the rows above it and fails the next one. Row two has an empty
    // password and the repeat "x", which also differ, yet the missing password is reported. Row
    // three differs in the case of one letter, so the comparison is case-sensitive. The last row
    // passes with no e-mail at all.
    const std::vector<Case> cases = {{"", "", "", "", "unameChecker_txt"},
                                     {"bob", "", "x", "", "noPassChecker_txt"},
                                     {"bob", "secret", "secreT", "", "passChecker_txt"},
                                     {"bob", "secret", "secret", "bob.example.com", "emailChecker_txt"},
                                     {"bob", "secret", "secret", "", ""}};
    // The rows share one form, so each press must also hide the warning of the row before. The
    // events are cleared by hand, which makes the expected count 1 or 0 for the row alone.
    for (const auto& c : cases) {
        raised.clear();
        fill(c.user, c.password, c.repeat, c.email);
        click(form->register_btn);
        EXPECT_EQ(shownWarning(), c.warning)
            << c.user << "/" << c.password << "/" << c.repeat << "/" << c.email;
        EXPECT_EQ(raised.size(), c.warning.empty() ? 1u : 0u);
    }
}

TEST_F(RegisterFormTest, EmailAddressesFollowTheAllowedShape) {
    struct Case {
        std::string address;
        bool valid;
    };
    // The refused rows lack the "@" or end in a part of one or five letters; the accepted ones end
    // in three. Capitals are allowed on both sides of the "@".
    for (const auto& c : std::vector<Case>{{"A.B_C%D+E-F@MAIL-HOST.EXAMPLE.COM", true},
                                           {"bob@example.org", true},
                                           {"bob.example.org", false},
                                           {"bob@example.o", false},
                                           {"bob@example.abcde", false}}) {
        EXPECT_EQ(RegisterForm::isValidEmail(c.address), c.valid) << c.address;
    }
}

TEST_F(RegisterFormTest, TheModelCarriesTheListsTheDateAndTheGender) {
    fill("bob", "secret", "secret");
    click(form->register_btn);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->RegModel->gender, "F") << "the female mark shows at the start";
    EXPECT_EQ(raised[0]->RegModel->country, "SI");
    // No date has been chosen yet, so the model carries an empty text rather than a partial date.
    EXPECT_EQ(raised[0]->RegModel->dateOfBirth, "");

    // The indexes count from zero: 80 gives 1980, 1 gives "02" and 30 gives "31". The three parts
    // are joined as chosen, even though February has no such day.
    form->year_cb->setSelectedIndex(80);
    form->month_cb->setSelectedIndex(1);
    form->day_cb->setSelectedIndex(30);
    click(form->male_btn);
    click(form->register_btn);
    EXPECT_EQ(raised[1]->RegModel->dateOfBirth, "1980-02-31");
    EXPECT_EQ(raised[1]->RegModel->gender, "M");
}

TEST_F(RegisterFormTest, AutoFillTakesATestPersonAndLeavesTheLogin) {
    fill("bob", "secret", "secret");
    // A draw of 0.0 picks the first entry of each list, which makes the expected texts known.
    RegisterForm::random = [] { return 0.0; };
    click(form->auto_btn);
    // The source of random numbers is static and would outlive this test, so it is cleared before
    // any check runs.
    RegisterForm::random = nullptr;
    EXPECT_EQ(form->firstName_txt->text(), HardCodedData::randomNames[0]);
    EXPECT_EQ(form->email_txt->text(), HardCodedData::randomEmails[0]);
    EXPECT_EQ(form->description_txt->text(), "Some description descripted");
    EXPECT_EQ(form->userName_txt->text(), "bob");
    EXPECT_EQ(form->password_txt->text(), "secret");
    // Auto-fill derives the gender from the first name: a final 'a' shows the female mark.
    EXPECT_EQ(form->female_check->visible(), HardCodedData::randomNames[0].back() == 'a');
}

TEST(HardCodedData, ListsHoldTheirEntriesWithWholeLabels) {
    const auto countries = HardCodedData::entries(HardCodedData::countriesList);
    ASSERT_EQ(countries.size(), 201u);
    EXPECT_EQ(countries.front().first, "SI");
    EXPECT_EQ(countries.back().first, "SJ");
    // Counts the labels that contain a comma. "Korea, Republic of" must come back whole, so a
    // comma inside a label may not end it; a label cut short would lower the count of 8.
    int withComma = 0;
    for (const auto& [code, label] : countries) {
        withComma += label.find(',') != std::string::npos;
        if (code == "KR") {
            EXPECT_EQ(label, "Korea, Republic of");
        }
    }
    EXPECT_EQ(withComma, 8);
    const auto cultures = HardCodedData::entries(HardCodedData::cultureList);
    ASSERT_EQ(cultures.size(), 126u);
    EXPECT_EQ(cultures.front().first, "sl");
    EXPECT_EQ(cultures.back(), (std::pair<std::string, std::string>{"fr", "French (Standard)"}));
    EXPECT_EQ(HardCodedData::entries(HardCodedData::yearList).size(), 112u);
    // Index 2 is the third month, so the list has no prompt entry ahead of January.
    EXPECT_EQ(HardCodedData::entries(HardCodedData::monthList)[2],
              (std::pair<std::string, std::string>{"03", "March"}));
    EXPECT_EQ(HardCodedData::entries(HardCodedData::dayList).back().first, "31");
    for (const auto* list :
         {&HardCodedData::randomSurnames, &HardCodedData::randomNicknames, &HardCodedData::randomEmails}) {
        EXPECT_EQ(list->size(), 21u);
    }
    for (const auto& address : HardCodedData::randomEmails) {
        EXPECT_TRUE(address.ends_with("@example.com")) << address;
    }
}

} // namespace
