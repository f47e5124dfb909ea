/*
 * Lays out the desktop registration form, checks what was typed and raises the result as an event
 * on the form. build() places the parts from top to bottom with a running y and connects the
 * buttons. REGISTER collects the inputs into a model and dispatches it if the checks pass, and
 * CANCEL dispatches without a model. The gender has no field of its own: the visibility of the two
 * marks is the state, written by chooseGender() and read back by registerPressed(). AUTO fills
 * part of the form from the test persons.
 */
#include "host/forms/registerForm/RegisterForm.h"

#include "foundation/client/gui/components/TabsDisabler.h"
#include "host/forms/registerForm/HardCodedData.h"
#include "platform/input/MouseEvent.h"

#include <cmath>
#include <random>
#include <regex>

namespace forms::registerForm {

using forms::loginForm::FormParts;
using platform::input::MouseEvent;

namespace {

// The text holds the code first while addItem() takes the label first, so the two change places
// here. The list starts without a selection, and its value is empty until one is made.
std::shared_ptr<DropDownList> listOf(const std::string& text, double x, double y, double width) {
    auto list = DropDownList::create(width);
    list->setX(x);
    list->setY(y);
    for (const auto& [code, label] : HardCodedData::entries(text)) {
        list->addItem(label, code);
    }
    return list;
}

std::shared_ptr<platform::display::Sprite> mark(double x, double y) {
    auto sprite = std::make_shared<platform::display::Sprite>();
    sprite->setX(x);
    sprite->setY(y);
    sprite->graphics().beginFill(0xffd866);
    sprite->graphics().drawCircle(6, 6, 5);
    sprite->graphics().endFill();
    return sprite;
}

double defaultRandom() {
    // Seeded once, at the first call; later calls continue the same sequence.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0, 1)(engine);
}

} // namespace

std::shared_ptr<RegisterForm> RegisterForm::create() {
    auto form = std::make_shared<RegisterForm>();
    // Has to run after make_shared: build() calls shared_from_this(), which needs a shared pointer
    // that already owns the form, so this work cannot move into the constructor.
    form->build();
    return form;
}

void RegisterForm::build() {
    addChild(FormParts::panel(WIDTH, HEIGHT));
    // Pairs the address of each member with its label, so the loop can create the field and store
    // it in the form.
    const std::pair<std::shared_ptr<platform::display::TextField>*, const char*> inputs[] = {
        {&firstName_txt, "First name:"}, {&lastName_txt, "Last name:"}, {&userName_txt, "User name:"},
        {&password_txt, "Password:"},    {&password2_txt, "Repeat:"},   {&email_txt, "E-mail:"},
        {&nickName_txt, "Nickname:"}};
    double y = 16;
    // Runs parallel to the table above: the same position must name the same field, or an input
    // gets another one's name.
    const char* names[] = {"firstName_txt", "lastName_txt", "userName_txt", "password_txt",
                           "password2_txt", "email_txt",    "nickName_txt"};
    int index = 0;
    for (const auto& [field, label] : inputs) {
        addChild(FormParts::text("", label, 16, y, 100));
        *field = FormParts::input(names[index++], 120, y, 200);
        addChild(*field);
        // Seven rows of 28 take y from 16 to 212, where the gender row begins. The later steps
        // lead to 242 for the description, 294 for the lists and 378 for the warnings, which
        // leaves room above the buttons at 430.
        y += 28;
    }
    password_txt->setDisplayAsPassword(true);
    password2_txt->setDisplayAsPassword(true);
    addChild(FormParts::text("", "Gender:", 16, y, 100));
    female_btn = FormParts::button("female_btn", "F", 120, y, 40);
    male_btn = FormParts::button("male_btn", "M", 190, y, 40);
    female_check = mark(164, y + 7);
    male_check = mark(234, y + 7);
    // Leaves the female mark as the starting choice, so exactly one mark is visible from the
    // beginning.
    male_check->setVisible(false);
    for (const auto& part : {female_btn, male_btn, female_check, male_check}) {
        addChild(part);
    }
    y += 30;
    addChild(FormParts::text("", "Description:", 16, y, 100));
    description_txt = FormParts::input("description_txt", 120, y, 280);
    description_txt->setMultiline(true);
    description_txt->setHeight(44);
    addChild(description_txt);
    y += 52;
    culture_cb = listOf(HardCodedData::cultureList, 120, y, 280);
    country_cb = listOf(HardCodedData::countriesList, 120, y + 26, 280);
    // Selects the repeated Slovenia entry, the last but one of the country list. The other four
    // lists start without a selection.
    country_cb->setSelectedIndex(country_cb->length() - 2);
    year_cb = listOf(HardCodedData::yearList, 120, y + 52, 90);
    month_cb = listOf(HardCodedData::monthList, 215, y + 52, 110);
    day_cb = listOf(HardCodedData::dayList, 330, y + 52, 70);
    for (const auto& list : {culture_cb, country_cb, year_cb, month_cb, day_cb}) {
        addChild(list);
    }
    y += 84;
    // The four warnings share one place, so registerPressed() shows at most one of them.
    unameChecker_txt = FormParts::warning("unameChecker_txt", "Please enter a user name!", 120, y, 280);
    noPassChecker_txt = FormParts::warning("noPassChecker_txt", "Please enter a password!", 120, y, 280);
    passChecker_txt = FormParts::warning("passChecker_txt", "The passwords differ!", 120, y, 280);
    emailChecker_txt =
        FormParts::warning("emailChecker_txt", "The e-mail address is not valid!", 120, y, 280);
    for (const auto& warning : {unameChecker_txt, noPassChecker_txt, passChecker_txt, emailChecker_txt}) {
        addChild(warning);
    }
    register_btn = FormParts::button("register_btn", "REGISTER", 310, HEIGHT - 40);
    cancel_btn = FormParts::button("cancel_btn", "CANCEL", 210, HEIGHT - 40);
    auto_btn = FormParts::button("auto_btn", "AUTO", 16, HEIGHT - 40, 60);
    for (const auto& button : {register_btn, cancel_btn, auto_btn}) {
        addChild(button);
    }
    // The shared pointer is brought to DisplayObject by way of platform::Object; the casts share
    // ownership with the existing pointer and create no second owner.
    client::gui::components::TabsDisabler::disableFocusRect(
        std::static_pointer_cast<platform::display::DisplayObject>(
            std::static_pointer_cast<platform::Object>(shared_from_this())));
    _buttons.add(*register_btn, MouseEvent::CLICK,
                 [this](const platform::events::EventPtr&) { registerPressed(); });
    _buttons.add(*cancel_btn, MouseEvent::CLICK, [this](const platform::events::EventPtr&) {
        dispatchEvent(std::make_shared<RegistrationEvent>(RegistrationEvent::ONCANCEL));
    });
    _buttons.add(*auto_btn, MouseEvent::CLICK, [this](const platform::events::EventPtr&) { autoFill(); });
    _buttons.add(*female_btn, MouseEvent::CLICK,
                 [this](const platform::events::EventPtr&) { chooseGender(true); });
    _buttons.add(*male_btn, MouseEvent::CLICK,
                 [this](const platform::events::EventPtr&) { chooseGender(false); });
}

bool RegisterForm::isValidEmail(const std::string& address) {
    // regex_match needs the whole address to fit, so surrounding spaces make it fail. The group
    // must occur at least once, which demands a dot after the @, and a last part of five or more
    // letters is refused. The pattern is compiled once, at the first call.
    static const std::regex pattern("[A-Za-z0-9._%+-]+@([A-Za-z0-9-]+\\.)+[A-Za-z]{2,4}");
    return std::regex_match(address, pattern);
}

// Fills the whole model before checking it, then reports the first problem found, in the order
// user name, password, repetition, e-mail address. An empty address passes, as do empty names and
// lists; a wrong one stops the event.
void RegisterForm::registerPressed() {
    for (const auto& warning : {unameChecker_txt, noPassChecker_txt, passChecker_txt, emailChecker_txt}) {
        warning->setVisible(false);
    }
    auto model = std::make_shared<RegistrationModel>();
    model->FirstName = firstName_txt->text();
    model->LastName = lastName_txt->text();
    model->UserName = userName_txt->text();
    model->Password = password_txt->text();
    model->Email = email_txt->text();
    model->description = description_txt->text();
    model->nickName = nickName_txt->text();
    model->culture = culture_cb->value();
    model->country = country_cb->value();
    // With at least one part chosen both hyphens are kept: 2000 and 05 without a month give
    // "2000--05". With none chosen the date is empty.
    const auto year = year_cb->value();
    const auto month = month_cb->value();
    const auto day = day_cb->value();
    // Joined as chosen: the server checks the date.
    model->dateOfBirth = (year.empty() && month.empty() && day.empty()) ? "" : year + "-" + month + "-" + day;
    model->gender = female_check->visible() ? "F" : (male_check->visible() ? "M" : "");
    if (model->UserName.empty()) {
        unameChecker_txt->setVisible(true);
    } else if (model->Password.empty()) {
        noPassChecker_txt->setVisible(true);
    } else if (model->Password != password2_txt->text()) {
        passChecker_txt->setVisible(true);
    } else if (!model->Email.empty() && !isValidEmail(model->Email)) {
        emailChecker_txt->setVisible(true);
    } else {
        auto event = std::make_shared<RegistrationEvent>(RegistrationEvent::ONREGISTER);
        event->RegModel = model;
        dispatchEvent(event);
    }
}

// Sets both marks together, so one is visible and the other is not.
void RegisterForm::chooseGender(bool female) {
    female_check->setVisible(female);
    male_check->setVisible(!female);
}

void RegisterForm::autoFill() {
    // A generator set in random takes precedence, which makes the drawn person predictable.
    const double draw = random ? random() : defaultRandom();
    const auto count = HardCodedData::randomNames.size();
    // Scales to the last index and rounds: with 21 persons a draw of 0.5 gives 10, and 0.99 gives
    // 19.8, so 20. A number outside [0, 1) could lead past the tables, which are read unchecked.
    const auto i = static_cast<std::size_t>(std::lround(draw * static_cast<double>(count - 1)));
    firstName_txt->setText(HardCodedData::randomNames[i]);
    lastName_txt->setText(HardCodedData::randomSurnames[i]);
    nickName_txt->setText(HardCodedData::randomNicknames[i]);
    email_txt->setText(HardCodedData::randomEmails[i]);
    const auto& name = HardCodedData::randomNames[i];
    // The mark follows the last letter of the name: "Ana" selects F, "Marko" selects M. The user
    // name, both passwords and the lists keep what they held, so REGISTER can still stop at a
    // warning.
    chooseGender(!name.empty() && name.back() == 'a');
    description_txt->setText("Some description descripted");
}

void RegisterForm::addRegistrationEvent(const platform::events::Listener& listener) {
    // Clearing first means a second call replaces the earlier listener, and one press is not
    // reported twice.
    _listeners.clear();
    _listeners.add(*this, RegistrationEvent::ONREGISTER, listener);
    _listeners.add(*this, RegistrationEvent::ONCANCEL, listener);
}

void RegisterForm::removeRegistrationEvent() {
    _listeners.clear();
}

void RegisterForm::showProgressMessage(const std::string& message) {
    // The panel is kept in _progress, so later messages use the one made at the first call.
    forms::loginForm::ProgressScreen::showOver(*this, _progress, WIDTH, HEIGHT, message);
}

} // namespace forms::registerForm
