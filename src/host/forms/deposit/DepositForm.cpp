/*
 * Builds the deposit form and turns its button clicks into deposit and cancel events. DEPOSIT
 * reads the amount field through amountOf, and either shows the warning or dispatches an event
 * that carries the amount. The form has two looks, with and without a login, which differ in the
 * deposit button, the state of the amount field and the place of CANCEL.
 */
#include "host/forms/deposit/DepositForm.h"

#include "foundation/client/gui/components/TabsDisabler.h"
#include "platform/input/MouseEvent.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace forms::deposit {

using forms::loginForm::FormParts;
using platform::input::MouseEvent;

std::shared_ptr<DepositForm> DepositForm::create() {
    auto form = std::make_shared<DepositForm>();
    form->addChild(FormParts::panel(WIDTH, HEIGHT));
    form->addChild(FormParts::text("amountLabel_txt", "Amount:", 16, 24, 70));
    form->amount_txt = FormParts::input("amount_txt", 90, 24, 210);
    form->amount_txt->setRestrict("0-9");
    form->amountChecker_txt = FormParts::warning("amountChecker_txt", "Please enter an amount!", 90, 50, 210);
    form->deposit_btn = FormParts::button("deposit_btn", "DEPOSIT", 210, 94);
    form->cancel_btn = FormParts::button("cancel_btn", "CANCEL", 105, 94);
    for (const auto& part : std::initializer_list<platform::display::DisplayObjectPtr>{
             form->amount_txt, form->amountChecker_txt, form->deposit_btn, form->cancel_btn}) {
        form->addChild(part);
    }
    client::gui::components::TabsDisabler::disableFocusRect(form);
    // A raw pointer avoids an ownership cycle: the form owns the buttons, and a shared pointer
    // inside their listeners would own the form in turn.
    auto* self = form.get();
    form->_buttons.add(*form->deposit_btn, MouseEvent::CLICK,
                       [self](const platform::events::EventPtr&) { self->depositPressed(); });
    form->_buttons.add(*form->cancel_btn, MouseEvent::CLICK,
                       [self](const platform::events::EventPtr&) { self->cancelPressed(); });
    return form;
}

// The whole text has to be one number: " 12 " gives 12 and "12a" gives none. strtod also reads
// forms such as "1e2", which gives 100.
std::optional<double> DepositForm::amountOf(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return 0.0;
    }
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it, so an older error would otherwise
    // reject a good number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')) {
        ++end;
    }
    // The finite test is needed because strtod accepts "inf" and "nan" as numbers.
    if (errno != 0 || !end || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void DepositForm::depositPressed() {
    // Without a login the field holds LOGIN_FIRST, which is not to be read as an amount.
    if (!deposit_btn->visible()) {
        return;
    }
    const auto amount = amountOf(amount_txt->text());
    if (!amount || *amount == 0) {
        amountChecker_txt->setVisible(true);
        return;
    }
    auto event = std::make_shared<DepositEvent>(ONDEPOSIT);
    event->DepositM = std::make_shared<DepositModel>();
    event->DepositM->Amount = *amount;
    dispatchEvent(event);
}

void DepositForm::cancelPressed() {
    amountChecker_txt->setVisible(false);
    // This event has no DepositM, so a listener must look at the type before reading the amount.
    dispatchEvent(std::make_shared<DepositEvent>(ONCANCEL));
}

void DepositForm::hideComponents() {
    deposit_btn->setVisible(false);
    deposit_btn->setMouseEnabled(false);
    amount_txt->setText(LOGIN_FIRST);
    amount_txt->setType("dynamic");
    amount_txt->setSelectable(false);
    amount_txt->setBorder(false);
    // Centres CANCEL under the amount field: with x 90, width 210 and a button 90 wide, it goes to
    // 90 + (210 - 90) / 2 = 150.
    cancel_btn->setX(amount_txt->x() + (amount_txt->width() - cancel_btn->width()) / 2);
}

void DepositForm::showComponents() {
    deposit_btn->setVisible(true);
    deposit_btn->setMouseEnabled(true);
    // amountOf reads this blank as 0, so pressing DEPOSIT before typing shows the warning.
    amount_txt->setText(" ");
    amount_txt->setBorder(true);
    amount_txt->setType("input");
    amount_txt->setSelectable(true);
    cancel_btn->setX(deposit_btn->x() - 15 - cancel_btn->width());
}

void DepositForm::showProgressMessage(const std::string& message) {
    forms::loginForm::ProgressScreen::showOver(*this, _progress, WIDTH, HEIGHT, message);
}

void DepositForm::removeProgressMessage() {
    forms::loginForm::ProgressScreen::takeOff(*this, _progress);
}

// Holds one listener at a time, for both events; a new one replaces the last.
void DepositForm::addDepositListener(const platform::events::Listener& listener) {
    _listeners.clear();
    _listeners.add(*this, ONDEPOSIT, listener);
    _listeners.add(*this, ONCANCEL, listener);
}

void DepositForm::removeDepositListener() {
    _listeners.clear();
}

} // namespace forms::deposit
