/*
 * Builds the message box from a request and takes it down again when a button or key closes it.
 * configure measures the texts, picks one of three styles by message type, and then lays the brand
 * graphics around the result; the styles add children through record, which keeps the list that
 * showText and reskinLoader work on. hideForm returns the focus, takes the form off the display,
 * releases its content and then announces the pressed button. The skin is shared by all forms, and
 * each graphic it lacks falls back to a built-in one.
 */
#include "gui/forms/winForm/WinForm.h"

#include "foundation/client/gui/components/TabsDisabler.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/enums/WinFormButtonIds.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "gui/client/interfaces/skin/ReskinUtil.h"
#include "gui/client/interfaces/skin/WinFormReskinEnum.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/forms/winForm/Banner.h"
#include "gui/forms/winForm/Frame.h"
#include "gui/forms/winForm/MenuButton.h"
#include "gui/forms/winForm/TextClips.h"
#include "gui/forms/winForm/WinFormButton.h"
#include "gui/forms/winForm/WinFormLibrary.h"
#include "platform/display/Stage.h"
#include "platform/input/Keyboard.h"
#include "platform/input/MouseEvent.h"

#include <algorithm>

namespace forms::winform {

using client::interfaces::enums::MessageTypes;
using client::interfaces::enums::OptionTypes;
using client::interfaces::enums::WinFormButtonIds;
using client::interfaces::gui::ConfigFormModel;
using client::interfaces::gui::WinFormEvent;
using client::interfaces::gui::model::ButtonModel;
using client::interfaces::skin::ReskinUtil;
using client::interfaces::skin::WinFormReskinEnum;
using platform::display::DisplayObjectPtr;
using platform::display::Point;

namespace {

// The places of the two texts when the skin has no template field for them.
constexpr Point TITLE_POSITION{0, 8.3};
constexpr Point MESSAGE_POSITION{0, 56};
constexpr int BASE_WIDTH = 200;
constexpr int BUTTON_SLOT_WIDTH = 110;
constexpr int LOADER_WIDTH = 270;
constexpr double MARGIN = 10;
constexpr double MENU_BUTTON_SLOT = 105;
constexpr double TRANSPARENT_ALPHA = 0.9;
constexpr double PROGRESS_WIDTH = 175;
constexpr double DEFAULT_MESSAGE_SIZE = 18;

// The ids that Enter presses. CONTINUE_DEMO and PLAY_FOR_REAL belong neither here nor to Escape,
// so that choice needs a click.
bool isEnterId(const std::string& id) {
    return id == WinFormButtonIds::OK || id == WinFormButtonIds::YES || id == WinFormButtonIds::CASHIER ||
           id == WinFormButtonIds::RELOAD || id == WinFormButtonIds::TO_LOBBY;
}

bool isEscapeId(const std::string& id) {
    return id == WinFormButtonIds::CANCEL || id == WinFormButtonIds::NO;
}

Point positionOf(const WinForm::TextFieldPtr& field, Point fallback) {
    return field ? Point{field->x(), field->y()} : fallback;
}

} // namespace

// The bar is made once and reused by every configure. It takes its skin parts while being created,
// so SKIN must be set before the form is constructed for the bar to be skinned.
WinForm::WinForm() : m_progress(ProgressBar::create()) {}

WinForm::~WinForm() = default;

// Null means that there is no skin or that the skin gave nothing, and callers then keep the
// built-in look.
DisplayObjectPtr WinForm::skinGraphics(const std::string& key) {
    return SKIN ? SKIN->getGraphics(key) : nullptr;
}

// Progress messages have text templates of their own. The cast makes a graphic that is not a text
// field count as absent.
WinForm::TextFieldPtr WinForm::getReskinedTitleTextField(int messageType) {
    return std::dynamic_pointer_cast<platform::display::TextField>(
        skinGraphics(messageType == MessageTypes::PROGRESS_MESSAGE ? WinFormReskinEnum::LOADER_TITLE_TEXTFIELD
                                                                   : WinFormReskinEnum::BANNER_TEXTFIELD));
}

WinForm::TextFieldPtr WinForm::getReskinedMessageTextField(int messageType) {
    return std::dynamic_pointer_cast<platform::display::TextField>(skinGraphics(
        messageType == MessageTypes::PROGRESS_MESSAGE ? WinFormReskinEnum::LOADER_MESSAGE_TEXTFIELD
                                                      : WinFormReskinEnum::FRAME_TEXTFIELD));
}

void WinForm::initProgress(double total, double current) {
    m_progress->init(total, current);
}

void WinForm::changeProgress(double current) {
    m_progress->changeCurrentProgress(current);
}

void WinForm::removeAllChildren() {
    removeChildren();
}

// The order is the order on screen from left to right, and also the index by which the request's
// ButtonTexts are matched. Options without buttons fall to the default and give an empty list.
std::vector<std::string> WinForm::buttonIds(int optionType) {
    using Ids = WinFormButtonIds;
    switch (optionType) {
    case OptionTypes::DEFAULT_OPTION:
        return {Ids::OK};
    case OptionTypes::YES_NO_OPTION:
        return {Ids::YES, Ids::NO};
    case OptionTypes::YES_NO_CANCEL_OPTION:
        return {Ids::YES, Ids::NO, Ids::CANCEL};
    case OptionTypes::OK_CANCEL_OPTION:
        return {Ids::OK, Ids::CANCEL};
    case OptionTypes::CANCEL_DEPOSIT_OPTION:
        return {Ids::CANCEL, Ids::CASHIER};
    case OptionTypes::RELOAD_OPTION:
        return {Ids::RELOAD};
    case OptionTypes::TO_LOBBY:
        return {Ids::TO_LOBBY};
    case OptionTypes::REAL_PLAY_OPTION:
        return {Ids::CONTINUE_DEMO, Ids::PLAY_FOR_REAL};
    default:
        return {};
    }
}

// Each button adds 110 to a base of 200: one button gives 310, two give 420 and three give 530.
// The loader has a fixed width of 270.
int WinForm::getWidthFromButtons(int optionType) {
    if (optionType == OptionTypes::NO_BUTTON_OPTION) {
        return BASE_WIDTH;
    }
    if (optionType == OptionTypes::LOADER_OPTION) {
        return LOADER_WIDTH;
    }
    return BASE_WIDTH + BUTTON_SLOT_WIDTH * static_cast<int>(buttonIds(optionType).size());
}

const std::string& WinForm::builtInLabel(const std::string& id) {
    static const std::map<std::string, std::string> labels = {
        {WinFormButtonIds::OK, "OK"},
        {WinFormButtonIds::CANCEL, "CANCEL"},
        {WinFormButtonIds::CASHIER, "CASHIER"},
        {WinFormButtonIds::YES, "YES"},
        {WinFormButtonIds::NO, "NO"},
        {WinFormButtonIds::RELOAD, "RELOAD"},
        {WinFormButtonIds::TO_LOBBY, "To lobby"},
        {WinFormButtonIds::PLAY_FOR_REAL, "Play for Real"},
        {WinFormButtonIds::CONTINUE_DEMO, "Continue Demo"}};
    // Throws std::out_of_range for an unknown id, so an id added to buttonIds needs a label here
    // too.
    return labels.at(id);
}

// Can be called again on the same form. It writes the width into the request, and depending on
// style and skin also the height and the text formats, so the caller's object is changed. The form
// must already be owned by a shared_ptr, because shared_from_this is used near the end.
void WinForm::configure(const client::interfaces::gui::ConfigFormModelPtr& request) {
    if (!request) {
        return;
    }
    // An engaged _children marks a form that has been configured and not yet stopped. The fresh
    // list must exist before a style method runs, since record writes to it.
    if (_children) {
        removeChildren();
    }
    _children.emplace();
    _buttonClicks.clear();
    // Drops the previous buttons, so that Enter and Escape cannot press one that is no longer
    // shown.
    _enterButton.reset();
    _escButton.reset();

    const int width = getWidthFromButtons(request->OptionType());
    // The style methods read the width back from the request.
    request->setWidth(width);
    _width = width;

    _callbackRef = request->callbackRef();
    _optionType = request->OptionType();

    const auto titleTemplate = getReskinedTitleTextField(request->MessageType());
    const auto messageTemplate = getReskinedMessageTextField(request->MessageType());
    // The message template alone decides whether skin formats are used. A title template without
    // it still moves the title but leaves its format as requested.
    messageReskined = messageTemplate != nullptr;
    if (messageReskined) {
        // Without a title template the request's own title format stays.
        if (titleTemplate) {
            request->setTitleFormatting(titleTemplate->getTextFormat());
        }
        request->setMessageFormatting(messageTemplate->getTextFormat());
    }
    _title = createTextField(TextClips::titleField(), positionOf(titleTemplate, TITLE_POSITION), width,
                             request->Title(), request->TitleFormatting());
    _message = createTextField(TextClips::messageField(), positionOf(messageTemplate, MESSAGE_POSITION),
                               width, request->Message(), request->MessageFormatting());

    _messageType = request->MessageType();
    // This size lasts for the custom style; the normal and error styles set _width and _height
    // again from the buttons and the message.
    if (const auto& background = request->Background()) {
        _height = static_cast<int>(background->height());
        _width = static_cast<int>(background->width());
    }

    switch (_messageType) {
    case MessageTypes::ERROR_MESSAGE:
    case MessageTypes::FATAL_ERROR_MESSAGE:
    case MessageTypes::ANNOUNCEMENT_ERROR_MESSAGE:
        setErrorStyle(*request);
        // Takes effect with a skin's message field, which ends up 13 to the right of its template
        // together with the 1 added in setErrorStyle. Otherwise centreMessage below sets x anew.
        _message->setX(_message->x() + 12);
        break;
    case MessageTypes::CUSTOM_MESSAGE:
        setCustomStyle(*request);
        break;
    default:
        setNormalStyle(*request);
        break;
    }
    // A skin's message field keeps the place the skin gives it.
    if (!messageReskined && _messageType != MessageTypes::CUSTOM_MESSAGE) {
        centreMessage(_width);
    }
    // Runs after the style has added its children, so that the brand foreground lands above them
    // and the brand background beneath.
    winFormRebranding(request->OptionType());

    _lockedScreen_mc = request->ScreenLocker();
    _messageLevel = request->MessageLevel();
    client::gui::components::TabsDisabler::disableTabs(
        std::static_pointer_cast<DisplayObject>(shared_from_this()));
    // The opaque case is set explicitly, because a reused form may still be transparent from an
    // earlier request.
    setAlpha(request->Transparent() ? TRANSPARENT_ALPHA : 1);
}

void WinForm::configureWinForm(const std::string& title, const std::string& message, int messageType,
                               int optionType, const client::gui::components::LockScreenPtr&,
                               const std::shared_ptr<platform::display::DisplayObjectContainer>&) {
    configure(std::make_shared<ConfigFormModel>(title, message, nullptr, messageType, optionType));
}

void WinForm::removeLocker() {
    if (_lockedScreen_mc) {
        _lockedScreen_mc->removeScreen();
    }
}

// Prepares the given field and returns the same one. Without a format the field keeps the look it
// has from its library clip.
WinForm::TextFieldPtr WinForm::createTextField(const TextFieldPtr& field, Point position, double width,
                                               const std::string& text,
                                               const std::optional<platform::display::TextFormat>& format) {
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setX(position.x);
    field->setY(position.y);
    field->setWidth(width);
    if (format) {
        // Set before the text, so that the text put in next takes this format.
        field->setDefaultTextFormat(*format);
    }
    field->setText(text);
    field->setAutoSize("left");
    return field;
}

// Must run after the message has its text and width, because wrapping decides the text height.
// With buttons and a text height of 45.6 the frame gets 20 + 70 + 45 = 135; the fraction is cut
// off. The request receives this frame height, while _height also includes the banner.
int WinForm::getHeightFromMessage(ConfigFormModel& request) {
    constexpr int BASE = 20;
    const int band = request.OptionType() == OptionTypes::NO_BUTTON_OPTION ? 20 : 70;
    const int height = BASE + band + static_cast<int>(_message->textHeight());
    request.setHeight(height);
    _height = height + static_cast<int>(BANNER_HEIGHT);
    return height;
}

// Adds the child to the display and to the list of children that showText makes visible again. It
// needs the list that configure creates.
void WinForm::record(const DisplayObjectPtr& child) {
    addChild(child);
    _children->push_back(child);
}

// What is recorded is the glow clip around the field, so hiding the field itself leaves the clip's
// own visibility alone.
void WinForm::addFramedText(const TextFieldPtr& field) {
    record(TextClips::glow(field));
}

// A message 298 wide in a box 310 wide starts at (310 - 298) / 2 = 6.
void WinForm::centreMessage(double boxWidth) {
    _message->setX((boxWidth - _message->width()) / 2);
}

// The message is narrowed before its height is measured, and the frame height must be in the
// request before createButtons reads it. The banner and the frame are recorded ahead of the texts
// so that they lie behind them.
void WinForm::setNormalStyle(ConfigFormModel& request) {
    const int width = request.Width();
    _width = width;
    _message->setWidth(width - 12);
    const int frameHeight = getHeightFromMessage(request);

    // The bar outlives a single configuration, so an earlier progress message may have left it
    // running; showProgressBar turns it on again where needed.
    m_progress->hideProgress();
    auto banner = NormalBanner::create();
    banner->setWidth(width);
    record(banner);
    auto frame = NormalFrame::create();
    frame->setY(BANNER_HEIGHT);
    frame->setWidth(width);
    frame->setHeight(frameHeight);
    record(frame);
    addFramedText(_title);
    addFramedText(_message);

    // Set before reskinLoader, which overwrites both edges when a skin frame takes the place of
    // this one.
    _visibleFormRight = width;
    _visibleFormBottom = BANNER_HEIGHT + frameHeight;
    if (request.OptionType() == OptionTypes::LOADER_OPTION) {
        if (request.MessageType() == MessageTypes::PROGRESS_MESSAGE) {
            showProgressBar(width, frameHeight);
            reskinLoader(banner, frame);
        } else {
            // A loader message of any other type shows a spinner, since it has no amount to draw.
            auto spinner = WinFormLibrary::create("LoaderMC");
            spinner->setX(130);
            spinner->setY(frameHeight);
            spinner->setWidth(40);
            spinner->setHeight(40);
            record(spinner);
        }
    } else {
        createButtons(request, false);
    }
}

// The skin's bar graphic gives just the position here, as its parts were already taken over when
// the bar was created. Without it the bar is centred: in the loader width of 270 it starts at (270
// - 175) / 2 = 47.5.
void WinForm::showProgressBar(double width, int frameHeight) {
    m_progress->showProgress();
    if (const auto placed = skinGraphics(WinFormReskinEnum::PROGRESS_BAR)) {
        m_progress->setX(placed->x());
        m_progress->setY(placed->y());
    } else {
        m_progress->setX((width - PROGRESS_WIDTH) / 2);
        m_progress->setY(frameHeight - 10);
    }
    record(m_progress);
}

void WinForm::reskinLoader(const DisplayObjectPtr& banner, const DisplayObjectPtr& frame) {
    const auto loaderFrame = skinGraphics(WinFormReskinEnum::LOADER_NORMAL_FRAME);
    const auto loaderBanner = skinGraphics(WinFormReskinEnum::LOADER_NORMAL_BANNER);
    // Both graphics are required, so a skin with one of them does not mix with the built-in look.
    if (!loaderFrame || !loaderBanner) {
        return;
    }
    const auto replaceRecorded = [this](const DisplayObjectPtr& builtIn,
                                        const DisplayObjectPtr& replacement) {
        if (!ReskinUtil::replaceChildsSkin(builtIn, replacement, false)) {
            return false;
        }
        // The list has to follow the display; otherwise showText would act on the clip that was
        // taken off.
        std::replace(_children->begin(), _children->end(), builtIn, replacement);
        return true;
    };
    replaceRecorded(banner, loaderBanner);
    // The replacement keeps its own placement and size, so the form is centred by its edges.
    if (replaceRecorded(frame, loaderFrame)) {
        _visibleFormRight = loaderFrame->x() + loaderFrame->width();
        _visibleFormBottom = loaderFrame->y() + loaderFrame->height();
    }
}

// The variant follows the option type, not the message type. The graphics are added without
// record, so they are not among the children that showText goes through.
void WinForm::winFormRebranding(int optionType) {
    const bool loader = optionType == OptionTypes::LOADER_OPTION;
    if (const auto foreground = skinGraphics(loader ? WinFormReskinEnum::LOADER_BRAND_FOREGROUND
                                                    : WinFormReskinEnum::BRAND_FOREGROUND)) {
        addChild(foreground);
    }
    if (const auto background = skinGraphics(loader ? WinFormReskinEnum::LOADER_BRAND_BACKGROUND
                                                    : WinFormReskinEnum::BRAND_BACKGROUND)) {
        addChildAt(background, 0);
    }
}

// Follows the same order as setNormalStyle with the error parts. An error in loader form shows a
// spinner and no progress bar.
void WinForm::setErrorStyle(ConfigFormModel& request) {
    const int width = request.Width();
    _width = width;
    _message->setWidth(width - 12);
    _message->setX(_message->x() + 1);
    const int frameHeight = getHeightFromMessage(request);

    m_progress->hideProgress();
    auto banner = ErrorBanner::create();
    banner->setWidth(width);
    record(banner);
    auto frame = ErrorFrame::create();
    frame->setY(BANNER_HEIGHT);
    frame->setWidth(width);
    frame->setHeight(frameHeight);
    record(frame);
    _message->setWidth(width - 30);
    addFramedText(_title);
    addFramedText(_message);

    if (request.OptionType() == OptionTypes::LOADER_OPTION) {
        auto spinner = WinFormLibrary::create("LoaderMC");
        spinner->setX(5);
        // Near the lower left of the form; the spinner keeps the size of its library clip here.
        spinner->setY(frameHeight - 10);
        record(spinner);
    } else {
        createButtons(request, true);
    }
    _visibleFormRight = width;
    _visibleFormBottom = BANNER_HEIGHT + frameHeight;
}

// Lays the message and the buttons straight onto the request's background, without banner or
// frame. A missing background counts as size 0 by 0.
void WinForm::setCustomStyle(const ConfigFormModel& request) {
    _background = request.Background();
    const double backgroundWidth = _background ? _background->width() : 0;
    const double backgroundHeight = _background ? _background->height() : 0;
    if (_background) {
        addChildAt(_background, 0);
    }
    m_progress->hideProgress();

    // Replaces the field that configure made, because here the place and width come from the
    // background. On a background 200 high the message starts at 200 / 2 - 20 = 80.
    _message = createTextField(TextClips::messageField(), {0, backgroundHeight / 2 - 20},
                               backgroundWidth - 12, request.Message(), request.MessageFormatting());
    centreMessage(backgroundWidth);
    addChild(_message);

    const auto ids = buttonIds(request.OptionType());
    const double count = static_cast<double>(ids.size());
    // Shares the width left beside the button slots equally between the gaps. For a background 435
    // wide and two buttons the gap is (435 - 210) / 3 = 75, which puts the buttons at 75 and 255
    // and leaves 75 on the right.
    const double gap = (backgroundWidth - MENU_BUTTON_SLOT * count) / (count + 1);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto button = MenuButton::create();
        initButton(button, buttonModel(ids[i]), request.ButtonTexts(), i);
        button->setX((static_cast<double>(i) + 1) * gap + MENU_BUTTON_SLOT * static_cast<double>(i));
        button->setY(backgroundHeight - 20);
        // Buttons hidden here are recorded, so showText can bring them back together with the
        // message.
        button->setVisible(!request.hideText());
        record(button);
    }
    if (request.hideText()) {
        hideText();
    }
}

// Fits a row of equal buttons into the band between the message and the lower edge of the frame.
// It reads the request's height and the message's text height, so both must be settled before the
// call.
void WinForm::createButtons(const ConfigFormModel& request, bool errorStyle) {
    const auto ids = buttonIds(request.OptionType());
    if (ids.empty()) {
        return;
    }
    const double n = static_cast<double>(ids.size());
    const auto makeButton = [errorStyle]() -> ButtonPtr {
        return errorStyle ? ButtonPtr(ErrorButton::create()) : ButtonPtr(NormalButton::create());
    };
    // Built just to be measured; it is not added to the form.
    const auto sample = makeButton();
    const double buttonWidth = sample->width();
    const double buttonHeight = sample->height();
    const double inner = request.Width() - 2 * MARGIN;
    // A button is narrowed when the row would leave less than 10 between neighbours. For two
    // buttons 140 wide in a form 420 wide, inner is 400, the slot stays min(140, 185) = 140 and
    // the gap is (400 - 280) / 3 = 40, so the buttons start at 50 and 230.
    const double slotWidth = std::min(buttonWidth, (inner - 10 * (n + 1)) / n);
    const double gap = (inner - n * slotWidth) / (n + 1);
    const double textBottom = _message->y() + _message->textHeight() + 4;
    const double band = BANNER_HEIGHT + request.Height() - textBottom;
    // Leaves at least 5 above and below the button within the band.
    const double slotHeight = std::min(buttonHeight, band - 2 * 5);
    // The smaller ratio is used for both directions, which keeps the button's proportions.
    const double scale = std::min(slotWidth / buttonWidth, slotHeight / buttonHeight);
    const double width = buttonWidth * scale;
    const double height = buttonHeight * scale;

    for (std::size_t i = 0; i < ids.size(); ++i) {
        ButtonPtr button = makeButton();
        initButton(button, buttonModel(ids[i]), request.ButtonTexts(), i);
        setButtonRefs(button);
        const double index = static_cast<double>(i);
        button->setX(MARGIN + (index + 1) * gap + index * width);
        button->setY(textBottom + (band - height) / 2);
        if (!errorStyle) {
            button->setScaleX(scale);
            button->setScaleY(scale);
        }
        record(button);
    }
}

// A label from addButtonLabels wins over the built-in one unless it is empty.
ButtonModel WinForm::buttonModel(const std::string& id) const {
    ButtonModel model;
    model.setId(id);
    const auto label = _labelsMap.find(id);
    model.setText(label != _labelsMap.end() && !label->second.empty() ? label->second : builtInLabel(id));
    return model;
}

// A non-empty text at the button's index in the request wins over the label in the model, giving
// the order request, labels map, built-in. The id stays the same whatever the label says, and it
// is what the closing event reports.
void WinForm::initButton(const ButtonPtr& button, const ButtonModel& model,
                         const std::vector<std::string>& texts, std::size_t i) {
    ButtonModel labelled = model;
    if (i < texts.size() && !texts[i].empty()) {
        labelled.setText(texts[i]);
    }
    button->setText(labelled.Text());
    button->id = labelled.Id();
    _buttonClicks.add(*button, platform::input::MouseEvent::CLICK,
                      [this](const platform::events::EventPtr& event) { onButtonClick(event); });
}

// A later button replaces an earlier one of the same kind. With YES, NO and CANCEL, both NO and
// CANCEL are escape ids, and CANCEL wins because it comes last.
void WinForm::setButtonRefs(const ButtonPtr& button) {
    if (isEnterId(button->id)) {
        _enterButton = button;
    } else if (isEscapeId(button->id)) {
        _escButton = button;
    }
}

void WinForm::onButtonClick(const platform::events::EventPtr& event) {
    // After a fatal error a click closes the application, and the form is left as it is.
    if (_messageType == MessageTypes::FATAL_ERROR_MESSAGE) {
        content::main::ContentHooks::closeApp(event);
        return;
    }
    // Stays null when the event's target is not a button, and hideForm then does nothing.
    ButtonPtr pressed;
    if (event && event->target()) {
        pressed = std::dynamic_pointer_cast<client::interfaces::util::button::BaseButton>(
            event->target()->shared_from_this());
    }
    hideForm(pressed);
}

// Closes the form on behalf of the given button. Null means that no such button exists, as when a
// key has none assigned, and leaves the form open.
void WinForm::hideForm(const ButtonPtr& button) {
    if (!button) {
        return;
    }
    // Keeps the form alive to the end of the method, since removing it from its parent may release
    // the last other owner.
    const auto self = std::static_pointer_cast<WinForm>(shared_from_this());
    // Done while the form still has a parent, through which the stage is reached. The earlier
    // focus is held weakly, so null is passed on if that object is gone.
    if (auto owner = parent(); owner && owner->stage()) {
        owner->stage()->setFocus(_previousWithFocus.lock());
    }
    _previousWithFocus.reset();
    _messageLevel = -1;
    setVisible(false);
    if (_lockedScreen_mc) {
        _lockedScreen_mc->removeScreen();
        _lockedScreen_mc.reset();
    }
    if (auto owner = parent()) {
        owner->removeChild(self);
    }
    if (_background) {
        // Must come before this form's own stopContent, which drops the reference to the
        // background.
        _background->stopContent();
    }
    auto closed = std::make_shared<WinFormEvent>(WinFormEvent::FORM_CLOSED);
    closed->setMessageType(_messageType);
    // Read before stopContent, because `button` may refer to _enterButton or _escButton, which are
    // reset there.
    closed->setPressedButtonName(button->id);
    stopContent();
    // Dispatched last, so listeners find the form already off the display and emptied, and one
    // that configures it anew does not have its work undone.
    dispatchEvent(closed);
}

// A custom form reports the size of its background, so that buttons reaching over the edge do not
// count. Once stopContent has dropped the background, the form's own size is given.
double WinForm::reportedWidth() const {
    return _background ? _background->width() : width();
}

double WinForm::reportedHeight() const {
    return _background ? _background->height() : height();
}

void WinForm::hideText() {
    if (_title) {
        _title->setVisible(false);
    }
    if (_message) {
        _message->setVisible(false);
    }
}

// Shows more than hideText hides: every recorded child becomes visible, including buttons that
// setCustomStyle created hidden. Title and message are handled on their own because their fields
// are not in the list themselves.
void WinForm::showText() {
    if (_children) {
        for (const auto& child : *_children) {
            child->setVisible(true);
        }
    }
    if (_title) {
        _title->setVisible(true);
    }
    if (_message) {
        _message->setVisible(true);
    }
}

void WinForm::changeTitle(const std::string& title) {
    if (_title) {
        _title->setText(title);
    }
}

// Takes the message as HTML, unlike configure, which sets it as plain text. The frame and the
// buttons keep the layout computed for the earlier message.
void WinForm::changeMessage(const std::string& message) {
    if (!_message) {
        return;
    }
    // Saved before the new text goes in and applied again afterwards, so that the message keeps
    // its look.
    const auto format = _message->getTextFormat();
    const int size = static_cast<int>(format.size.value_or(DEFAULT_MESSAGE_SIZE));
    _message->setHtmlText("<font size='" + std::to_string(size) + "'>" + message + "</font>");
    _message->setTextFormat(format);
}

// The given map replaces the earlier one as a whole; none leaves it as it is. Labels are read
// while buttons are being built, so this has to be called before configure.
void WinForm::addButtonLabels(const std::optional<std::map<std::string, std::string>>& labelsMap) {
    if (labelsMap) {
        _labelsMap = *labelsMap;
    }
}

// Acts as a click on the assigned button, going directly to hideForm. Other keys are ignored.
void WinForm::handleKeyboardEvent(const std::shared_ptr<platform::input::KeyboardEvent>& keyEvent) {
    if (!keyEvent) {
        return;
    }
    if (keyEvent->keyCode() == platform::input::Keyboard::ENTER) {
        hideForm(_enterButton);
    } else if (keyEvent->keyCode() == platform::input::Keyboard::ESCAPE) {
        hideForm(_escButton);
    }
}

void WinForm::applyFocus(const std::shared_ptr<platform::display::DisplayObject>& previousWithFocus) {
    // Kept until hideForm gives the focus back to it.
    _previousWithFocus = previousWithFocus;
}

bool WinForm::isActive() const {
    return parent() != nullptr && visible();
}

// Releases what one configuration set up. Afterwards _children is empty, so nothing can be
// recorded until configure runs again; the progress bar is kept for that next use.
void WinForm::stopContent() {
    CommonComponent::stopContent();
    _buttonClicks.clear();
    _children.reset();
    _lockedScreen_mc.reset();
    _background.reset();
    _enterButton.reset();
    _escButton.reset();
}

} // namespace forms::winform
