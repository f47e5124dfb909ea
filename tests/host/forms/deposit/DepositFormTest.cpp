/*
 * Presses the buttons of a DepositForm and checks which events it raises and what it shows. The
 * fixture brings the form into its logged-in state and collects the raised events in order. An
 * accepted amount adds a deposit event, cancel adds an event of its own and a refused press adds
 * none, so the list and the warning together tell the outcome.
 */
#include "host/forms/deposit/DepositForm.h"

#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using forms::deposit::DepositEvent;
using forms::deposit::DepositForm;

namespace {

void click(const platform::display::DisplayObjectPtr& target) {
    // The click goes straight to the target, with no stage or hit test between, so a hidden button
    // receives it too.
    target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
}

class DepositFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->showComponents();
        form->addDepositListener([this](const platform::events::EventPtr& event) {
            raised.push_back(std::dynamic_pointer_cast<DepositEvent>(event));
        });
    }
    std::shared_ptr<DepositForm> form = DepositForm::create();
    std::vector<std::shared_ptr<DepositEvent>> raised;
};

TEST_F(DepositFormTest, EmptyOrZeroAmountsShowTheWarningAndRaiseNothing) {
    // "000" counts as zero in spite of its length, and " " is the text that showComponents()
    // itself leaves in the field.
    for (const std::string amount : {"", "0", "000", " "}) {
        form->amount_txt->setText(amount);
        click(form->deposit_btn);
        EXPECT_TRUE(form->amountChecker_txt->visible()) << "'" << amount << "'";
    }
    EXPECT_TRUE(raised.empty());
}

TEST_F(DepositFormTest, AnAmountRaisesTheDepositAndCancelHidesTheWarning) {
    form->amount_txt->setText("0");
    click(form->deposit_btn);
    form->amount_txt->setText("25");
    click(form->deposit_btn);
    // The refused 0 brought the warning up; the accepted 25 leaves it there, and the cancel below
    // takes it away.
    EXPECT_TRUE(form->amountChecker_txt->visible()) << "a valid press keeps an earlier warning";
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->type(), DepositEvent::ONDEPOSIT);
    EXPECT_EQ(raised[0]->DepositM->Amount, 25);
    click(form->cancel_btn);
    EXPECT_FALSE(form->amountChecker_txt->visible());
    EXPECT_EQ(raised.back()->type(), DepositEvent::ONCANCEL);
    EXPECT_EQ(form->amount_txt->restrict(), "0-9");
}

TEST_F(DepositFormTest, WithoutALoginOnlyCancelIsOfferedAndTheAmountAsksForALogin) {
    form->hideComponents();
    EXPECT_FALSE(form->deposit_btn->visible());
    EXPECT_EQ(form->amount_txt->text(), DepositForm::LOGIN_FIRST);
    // Standing alone, cancel is centred on the amount field; with the deposit button back, its
    // right edge ends 15 before that button.
    EXPECT_EQ(form->cancel_btn->x() + form->cancel_btn->width() / 2,
              form->amount_txt->x() + form->amount_txt->width() / 2);
    click(form->deposit_btn);
    EXPECT_TRUE(raised.empty());
    form->showComponents();
    EXPECT_EQ(form->amount_txt->text(), " ");
    EXPECT_EQ(form->cancel_btn->x() + form->cancel_btn->width() + 15, form->deposit_btn->x());
}

} // namespace
