/*
 * Builds the About box, fills it from a model and takes it down again. The look comes complete
 * from the form library or, failing that, is drawn plainly; either way the same part members are
 * set, and the later steps work through them alone. Configuring can swap parts for those of a skin
 * before the texts are written. The OK button, Enter and Escape all end in the same closing
 * routine, which restores the focus, detaches the form and then announces the closing.
 */
#include "gui/forms/about/AboutForm.h"

#include "foundation/logging/Logger.h"
#include "gui/forms/about/AboutFormEnum.h"
#include "gui/forms/winForm/WinFormArt.h"
#include "gui/forms/winForm/WinFormLibrary.h"
#include "platform/display/HtmlText.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/Keyboard.h"
#include "platform/input/MouseEvent.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace forms::about {

using platform::display::DisplayObjectPtr;
using platform::display::HtmlText;
using platform::display::TextField;
using winform::WinFormArt;

namespace {

constexpr std::uint32_t BACKGROUND_FILL = 0x1C1F26;
constexpr std::uint32_t BACKGROUND_STROKE = 0xC9A227;
constexpr double TEXT_SIZE = 22;
constexpr double TITLE_SIZE = 26;
constexpr double LABEL_X = 20;
constexpr double LABEL_WIDTH = 160;
// Labels end at 20 + 160 = 180, so the values start 5 units to their right; changing the label
// column means moving this one too.
constexpr double VALUE_X = 185;
constexpr double VALUE_WIDTH = 175;
constexpr double ROW_HEIGHT = 30;
constexpr double BUTTON_WIDTH = 120;
constexpr double BUTTON_HEIGHT = 40;

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.Lumora.online.forms.about.AboutForm");
}

std::shared_ptr<TextField> field(const std::string& name, double x, double y, double width, double size,
                                 const std::string& align, const std::string& text) {
    // The height grows with the font: 30 at size 22, and 30 + (26 - 22) = 34 for the title. The
    // exact comparison of doubles works because callers pass TITLE_SIZE itself.
    auto result = WinFormArt::textField(size, size == TITLE_SIZE, width, ROW_HEIGHT + (size - TEXT_SIZE));
    result->setName(name);
    // This is a copy of the format, so the changed alignment takes effect only once it is set
    // back.
    auto format = result->defaultTextFormat();
    format.align = align;
    result->setDefaultTextFormat(format);
    result->setX(x);
    result->setY(y);
    result->setText(text);
    return result;
}

// Builds a new sprite on each call, so that every button state has its own object and none has to
// sit in two places at once.
DisplayObjectPtr okButtonLook(std::uint32_t fill) {
    auto look = std::make_shared<platform::display::Sprite>();
    look->addChild(WinFormArt::panel(BUTTON_WIDTH, BUTTON_HEIGHT, fill, BACKGROUND_STROKE, 8));
    auto label = WinFormArt::textField(TEXT_SIZE, true, BUTTON_WIDTH, BUTTON_HEIGHT);
    label->setY(6);
    label->setText("OK");
    look->addChild(label);
    return look;
}

// The prefix has to be lower case, since only the text's characters are lowered.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Characters that would end the attribute or the tag, and blanks, go percent-encoded.
std::string attributeSafe(const std::string& address) {
    std::string result;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'' || c == '"' || c == '<' || c == '>' || byte <= 0x20 || byte == 0x7F) {
            // Room for '%', two hex digits and the closing zero: a blank becomes "%20", a single
            // quote "%27". A '%' already in the address is kept, so existing escapes are not
            // encoded twice.
            std::array<char, 4> code{};
            std::snprintf(code.data(), code.size(), "%%%02X", byte);
            result += code.data();
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

std::shared_ptr<AboutForm> AboutForm::create() {
    auto form = std::make_shared<AboutForm>();
    // Drawing comes first because it sets _OKButton, which the listener is then attached to.
    form->draw();
    form->listenToOkButton();
    return form;
}

AboutForm::~AboutForm() {
    // The click listener holds a bare this, and the button may outlive the form if someone else
    // owns it too, so the listener has to go with the form.
    if (_OKButton && _okClick) {
        _OKButton->removeEventListener(*_okClick);
    }
}

void AboutForm::draw() {
    if (!takeLibraryParts()) {
        drawPlain();
    }
}

// Takes all parts or none: every name is looked up before the first child is moved, so on failure
// the form is still empty and the plain look can be drawn into it.
bool AboutForm::takeLibraryParts() {
    const auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        winform::WinFormLibrary::create(className()));
    // An empty clip is the library's own stand-in, already reported.
    if (!art || art->numChildren() == 0) {
        return false;
    }
    std::string missing;
    const auto part = [&](const std::string& name) {
        auto found = art->getChildByName(name);
        if (!found && missing.empty()) {
            missing = name;
        }
        return found;
    };
    const auto text = [&](const std::string& name) {
        auto found = std::dynamic_pointer_cast<TextField>(part(name));
        // A part that exists but is not a text field counts as missing as well. Only the first
        // missing name is kept for the log.
        if (!found && missing.empty()) {
            missing = name;
        }
        return found;
    };
    auto background = part(AboutFormEnum::BACKGROUND);
    auto title = text(AboutFormEnum::TITLE);
    auto clientText = text(AboutFormEnum::CLIENT_TEXT);
    auto clientValue = text(AboutFormEnum::CLIENT_VALUE);
    auto serverText = text(AboutFormEnum::SERVER_TEXT);
    auto serverValue = text(AboutFormEnum::SERVER_VALUE);
    auto developerText = text(AboutFormEnum::DEVELOPER_TEXT);
    auto developerValue = text(AboutFormEnum::DEVELOPER_VALUE);
    auto okButton = part(AboutFormEnum::OK_BUTTON);
    if (!missing.empty()) {
        logger()->severe("The About box art has no part " + missing + ", a plain box is drawn instead");
        return false;
    }
    // Relies on addChild taking the child out of the art, which shrinks the count until the loop
    // ends. Taking index 0 each time keeps the stacking order, and children that are not named
    // parts come along too.
    while (art->numChildren() > 0) {
        addChild(art->getChildAt(0));
    }
    _background = std::move(background);
    _title = std::move(title);
    _clientText = std::move(clientText);
    _clientValue = std::move(clientValue);
    _serverText = std::move(serverText);
    _serverValue = std::move(serverValue);
    _developerText = std::move(developerText);
    _developerValue = std::move(developerValue);
    _OKButton = std::move(okButton);
    return true;
}

// The stand-in look when the library cannot give the form; a skin replaces any of these parts.
void AboutForm::drawPlain() {
    // The background is added first so that it lies beneath the texts and the button.
    _background = WinFormArt::panel(WIDTH, HEIGHT, BACKGROUND_FILL, BACKGROUND_STROKE, 12);
    _background->setName(AboutFormEnum::BACKGROUND);
    addChild(_background);
    _title = field(AboutFormEnum::TITLE, 0, 14, WIDTH, TITLE_SIZE, "center", "About");
    _clientText =
        field(AboutFormEnum::CLIENT_TEXT, LABEL_X, 62, LABEL_WIDTH, TEXT_SIZE, "left", "Client version");
    _clientValue = field(AboutFormEnum::CLIENT_VALUE, VALUE_X, 62, VALUE_WIDTH, TEXT_SIZE, "left", "");
    _serverText =
        field(AboutFormEnum::SERVER_TEXT, LABEL_X, 98, LABEL_WIDTH, TEXT_SIZE, "left", "Server version");
    _serverValue = field(AboutFormEnum::SERVER_VALUE, VALUE_X, 98, VALUE_WIDTH, TEXT_SIZE, "left", "");
    _developerText =
        field(AboutFormEnum::DEVELOPER_TEXT, LABEL_X, 134, LABEL_WIDTH, TEXT_SIZE, "left", "Developer");
    _developerValue = field(AboutFormEnum::DEVELOPER_VALUE, VALUE_X, 134, VALUE_WIDTH, TEXT_SIZE, "left", "");
    for (const auto& part :
         {_title, _clientText, _clientValue, _serverText, _serverValue, _developerText, _developerValue}) {
        addChild(part);
    }
    auto button = std::make_shared<platform::display::SimpleButton>(
        okButtonLook(0x3A4150), okButtonLook(0x4A5366), okButtonLook(0x2A2F3A), okButtonLook(0x3A4150));
    button->setName(AboutFormEnum::OK_BUTTON);
    button->setX((WIDTH - BUTTON_WIDTH) / 2);
    // Leaves a margin of 20 between the button's lower edge and that of the box.
    button->setY(HEIGHT - BUTTON_HEIGHT - 20);
    _OKButton = button;
    addChild(_OKButton);
}

void AboutForm::listenToOkButton() {
    _okClick = _OKButton->addEventListener(platform::input::MouseEvent::CLICK,
                                           [this](const platform::events::EventPtr&) { close(); });
}

void AboutForm::configure(const AboutFormModelPtr& model) {
    if (!model) {
        return;
    }
    // The skin comes before the texts, because it can replace the very fields that are filled
    // below; the other way round the new fields would keep the skin's texts.
    if (const auto skin =
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(model->AboutForm())) {
        reskin(*skin);
    }
    const auto fill = [](const std::shared_ptr<TextField>& target, const std::optional<std::string>& text) {
        // An absent text leaves what the field already shows, while an empty one clears it.
        if (text && target) {
            target->setText(*text);
        }
    };
    fill(_title, model->Title());
    fill(_clientText, model->ClientVersionText());
    fill(_clientValue, model->ClientVersionValue());
    fill(_serverText, model->ServerVersionText());
    fill(_serverValue, model->ServerVersionValue());
    fill(_developerText, model->DeveloperText());
    fill(_developerValue, model->DeveloperValue());
    // The link comes last, as it takes the place of the plain developer value. When it is refused,
    // the plain value set above stays visible.
    if (model->Link() && !model->Link()->empty() && _developerValue) {
        if (const auto html = linkHtml(*model->Link())) {
            _developerValue->setHtmlText(*html);
        } else {
            logger()->warning("Only an http or https address is shown as a link: " + *model->Link());
        }
    }
}

// Each part is replaced on its own, so a skin may bring just some of them; those it lacks keep
// their present look.
void AboutForm::reskin(const platform::display::DisplayObjectContainer& skin) {
    replacePart(_background, skin.getChildByName(AboutFormEnum::BACKGROUND));
    replaceText(_title, skin, AboutFormEnum::TITLE);
    replaceText(_clientText, skin, AboutFormEnum::CLIENT_TEXT);
    replaceText(_clientValue, skin, AboutFormEnum::CLIENT_VALUE);
    replaceText(_serverText, skin, AboutFormEnum::SERVER_TEXT);
    replaceText(_serverValue, skin, AboutFormEnum::SERVER_VALUE);
    replaceText(_developerText, skin, AboutFormEnum::DEVELOPER_TEXT);
    replaceText(_developerValue, skin, AboutFormEnum::DEVELOPER_VALUE);
    if (const auto button = skin.getChildByName(AboutFormEnum::OK_BUTTON)) {
        // replacePart overwrites _OKButton, so the old button is kept here to take the listener
        // off it. If nothing was replaced, the old button keeps its listener.
        auto old = _OKButton;
        if (replacePart(_OKButton, button)) {
            if (_okClick) {
                old->removeEventListener(*_okClick);
            }
            listenToOkButton();
        }
    }
}

// Puts the new part at the old one's place in the stacking order; its position and size are not
// adjusted. Without a new part, or when the old one has no parent, nothing changes and the result
// is false.
bool AboutForm::replacePart(DisplayObjectPtr& part, const DisplayObjectPtr& with) {
    const auto owner = part ? part->parent() : nullptr;
    if (!owner || !with) {
        return false;
    }
    // The index has to be read before the removal, after which the owner no longer knows the old
    // part.
    const int index = owner->getChildIndex(*part);
    owner->removeChild(part);
    owner->addChildAt(with, index);
    part = with;
    return true;
}

void AboutForm::replaceText(std::shared_ptr<TextField>& part,
                            const platform::display::DisplayObjectContainer& skin, const std::string& name) {
    const auto with = skin.getChildByName(name);
    if (!with) {
        return;
    }
    const auto text = std::dynamic_pointer_cast<TextField>(with);
    if (!text) {
        logger()->warning("The skin's part " + name + " is not a text field; the drawn one stays.");
        return;
    }
    // A pointer to a TextField cannot bind to the DisplayObjectPtr reference that replacePart
    // writes to, so a local one stands in and the member is updated only on success.
    DisplayObjectPtr slot = part;
    if (replacePart(slot, text)) {
        part = text;
    }
}

std::optional<std::string> AboutForm::linkHtml(const std::string& link) {
    std::size_t schemeLength = 0;
    if (startsWithNoCase(link, "https://")) {
        schemeLength = 8;
    } else if (startsWithNoCase(link, "http://")) {
        schemeLength = 7;
    } else {
        return std::nullopt;
    }
    return "<a href='" + attributeSafe(link) + "' target='_blank'>" +
           HtmlText::escape(link.substr(schemeLength)) + "</a>";
}

void AboutForm::handleKeyboardEvent(const std::shared_ptr<platform::input::KeyboardEvent>& keyEvent) {
    if (keyEvent && (keyEvent->keyCode() == platform::input::Keyboard::ENTER ||
                     keyEvent->keyCode() == platform::input::Keyboard::ESCAPE)) {
        close();
    }
}

// The button gets the focus only if the form already hangs below a stage, so the form has to be
// added to its parent before this call. The earlier holder of the focus is remembered in any case,
// without being kept alive.
void AboutForm::applyFocus(const std::shared_ptr<platform::display::DisplayObject>& previousWithFocus) {
    const auto owner = parent();
    if (const auto onStage = owner ? owner->stage() : nullptr) {
        onStage->setFocus(_OKButton);
    }
    _previousWithFocus = previousWithFocus;
}

bool AboutForm::isActive() const {
    // The parent is checked too, since a form that was taken off the display by other means has
    // not been through close().
    return _active && parent() != nullptr;
}

// Only the first call on an active form has an effect, so a second key press or click does not
// announce the closing again.
void AboutForm::close() {
    if (!_active) {
        return;
    }
    // Closing can drop the last owner of the form from a listener of "closed".
    const auto self = std::dynamic_pointer_cast<DisplayObject>(shared_from_this());
    setVisible(false);
    const auto owner = parent();
    // The focus goes back before the removal, while the stage is still reached through the parent.
    // If the earlier holder is gone by now, lock() gives null and that is what the stage receives.
    if (const auto onStage = owner ? owner->stage() : nullptr) {
        onStage->setFocus(_previousWithFocus.lock());
    }
    _previousWithFocus.reset();
    if (owner) {
        owner->removeChild(self);
    }
    _active = false;
    if (_okClick) {
        _OKButton->removeEventListener(*_okClick);
        // The reset tells the destructor that the listener is already off the button.
        _okClick.reset();
    }
    // Sent last, so that listeners find the form detached and inactive, and a close() called from
    // one of them returns at once.
    dispatchEvent(std::make_shared<platform::events::Event>(CLOSED));
}

} // namespace forms::about
