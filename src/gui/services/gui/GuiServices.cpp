/*
 * Puts messages, the help and options screens and the About box on the stage, and passes on host
 * settings. Messages go through the controller to one shared message box, whose closing first
 * records the pressed button and at the end runs the callers waiting for a free screen. A help or
 * options request keeps its details, loads the screen once through the component queue and shows
 * it from componentLoaded; later requests reuse it. After stopContent, component, avatar and
 * screen requests are ignored, while messages and the About box still work.
 */
#include "gui/services/gui/GuiServices.h"

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/ComponentLoadModel.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/client/interfaces/gui/OptionsScreenEvent.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "gui/client/interfaces/gui/event/ContentConfigurationEvent.h"
#include "gui/forms/winForm/WinFormArt.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"

#include <map>

namespace services::gui {

using client::interfaces::enums::MessageTypes;
using client::interfaces::gui::ConfigFormModel;
using client::interfaces::gui::GuiEventHandler;
using client::interfaces::gui::MessageLevelsEnum;
using client::interfaces::gui::event::ContentConfigurationEvent;
using client::settings::VariableHolder;
using client::util::Constants;

namespace {

constexpr double ABOUT_SCALE = 0.6;

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.Lumora.online.client.gui.GuiServices");
}

// Names must match exactly, case included: "error" is unknown and becomes GAME_MESSAGE with a
// warning.
int levelNamed(const std::string& name) {
    static const std::map<std::string, int> levels{
        {"GAME_MESSAGE", MessageLevelsEnum::GAME_MESSAGE},
        {"SERVER_MESSAGE", MessageLevelsEnum::SERVER_MESSAGE},
        {"NOTIFICATION", MessageLevelsEnum::NOTIFICATION},
        {"NOTIFICATION_ERROR", MessageLevelsEnum::NOTIFICATION_ERROR},
        {"ERROR", MessageLevelsEnum::ERROR},
        {"SERVER_ERROR", MessageLevelsEnum::SERVER_ERROR},
        {"FATAL_ERROR", MessageLevelsEnum::FATAL_ERROR}};
    const auto found = levels.find(name);
    if (found == levels.end()) {
        logger()->warning("Unknown message level " + name + "; the popup is shown as a game message.");
        return MessageLevelsEnum::GAME_MESSAGE;
    }
    return found->second;
}

// Null when the holder has no stage clip or one that is not a container, so callers have to test
// the result.
std::shared_ptr<platform::display::DisplayObjectContainer> stageClip() {
    return std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        VariableHolder::getInstance().StageMC());
}

} // namespace

GuiServices::GuiServices(components::ComponentRegistry& registry, platform::loop::Scheduler& scheduler)
    : _messageBox(std::make_shared<forms::winform::WinForm>()), _registry(registry), _scheduler(scheduler),
      _componentQueue(registry, scheduler) {
    // Runs before the closed popup's own callback, which answers with the pressed button.
    _messageBoxEvents.add(
        *_messageBox, client::interfaces::gui::WinFormEvent::FORM_CLOSED,
        [this](const platform::events::EventPtr& event) {
            const auto closed = std::dynamic_pointer_cast<client::interfaces::gui::WinFormEvent>(event);
            // A close without a button name gives "", so that onAnswer does not receive the button
            // of an earlier popup.
            _pressedButton = closed ? closed->PressedButtonName().value_or("") : "";
        },
        1);
    // Runs after the closed popup's own callback, which may already show the next popup.
    _messageBoxEvents.add(
        *_messageBox, client::interfaces::gui::WinFormEvent::FORM_CLOSED,
        [this](const platform::events::EventPtr&) { screenFreed(); }, -1);
}

GuiServices::~GuiServices() = default;

int GuiServices::showMessage(const client::interfaces::gui::ConfigFormModelPtr& request) {
    if (!request) {
        return MessagesController::REFUSED;
    }
    // An error shown during configuration takes the progress display away first, so that the two
    // do not overlap.
    if (request->MessageType() == MessageTypes::ERROR_MESSAGE && _configurationRunning) {
        logger()->info("hiding progress and showing error message.");
        // Cleared before the event goes out, so a listener that itself shows an error does not
        // send the hide event again.
        _configurationRunning = false;
        dispatchProgress(ContentConfigurationEvent::HIDE_CONFIGURATION_PROGRESS, 0, 0, std::nullopt);
    }
    return _controller.showMessage(request, _messageBox);
}

void GuiServices::hideMessage(int messageId) {
    // Only the change from a held message to none frees the screen. A call that leaves a message
    // held, or that found none, must not run the waiting callbacks.
    const bool held = _controller.VisibleMessageRef() != nullptr;
    _controller.hideMessage(messageId);
    if (held && !_controller.VisibleMessageRef()) {
        screenFreed();
    }
}

// Turns the description into a form request: text ids become texts, the level name becomes a
// number and a lock of stage size is added. The result is that of the other overload, REFUSED
// included.
int GuiServices::showMessage(const Popup& popup) {
    auto request = std::make_shared<ConfigFormModel>(noticeText(popup.textClass, popup.titleId),
                                                     noticeText(popup.textClass, popup.messageId), nullptr,
                                                     popup.messageType, popup.optionType);
    request->setMessageLevel(levelNamed(popup.level));
    request->setRotate(popup.rotation);
    request->setScreenLocker(client::gui::components::LockScreen::create(
        Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT, popup.lockAlpha));
    if (popup.onClose || popup.onAnswer) {
        // Both functions are copied into the callback, because it runs when the popup closes and
        // the caller's Popup may be gone by then.
        request->setCallbackRef([this, onClose = popup.onClose, onAnswer = popup.onAnswer](
                                    const client::interfaces::gui::FormCallbackArgument&) {
            // The pressed button was recorded by the listener of priority 1, ahead of this
            // callback. The answer is given before onClose, so onClose can build on it.
            if (onAnswer) {
                onAnswer(_pressedButton);
            }
            if (onClose) {
                onClose();
            }
        });
    }
    return showMessage(request);
}

// Runs the callback at once when no message is held, otherwise one time when the screen next
// becomes free. An empty function is dropped here, since calling it later would throw.
void GuiServices::whenShownPopupCloses(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    if (getLastMessageLevel() == -1) {
        callback();
        return;
    }
    _waitingForFreeScreen.push_back(std::move(callback));
}

void GuiServices::screenFreed() {
    // A waiting caller may show a popup at once and wait again: that is a new wait.
    auto waiting = std::move(_waitingForFreeScreen);
    _waitingForFreeScreen.clear();
    // Callbacks run in the order they were added. The whole batch runs in this round, even when an
    // early one has already shown a new popup.
    for (const auto& callback : waiting) {
        callback();
    }
}

std::string GuiServices::noticeText(const std::string& textClass, const std::string& textId) const {
    // Without a text source the id itself is shown, so a popup still has some content.
    return _noticeTexts ? _noticeTexts(textClass, textId) : textId;
}

platform::display::TextFormat GuiServices::DefaultTextFormat(std::uint32_t colour, double size) const {
    platform::display::TextFormat format;
    format.font = forms::winform::WinFormArt::FONT;
    format.color = colour;
    format.size = size;
    format.bold = false;
    return format;
}

std::shared_ptr<platform::display::DisplayObject> GuiServices::getMessageReference(int messageId) const {
    const auto& held = _controller.VisibleMessageRef();
    // One box serves all messages, so the id must be that of the message now held. The id of a
    // closed message gets null rather than a box showing something else.
    return held && held->MessageId() == messageId ? _messageBox : nullptr;
}

int GuiServices::getLastMessageLevel() const {
    const auto& held = _controller.VisibleMessageRef();
    // The value -1 means that no message is held. whenShownPopupCloses relies on it, so no message
    // level may use that number.
    return held ? held->MessageLevel() : -1;
}

platform::display::Point
GuiServices::calculateChildPosition(const std::shared_ptr<platform::display::DisplayObject>& /*parent*/,
                                    const std::shared_ptr<platform::display::DisplayObject>& child) const {
    if (!child) {
        return MessagesController::calculateWindowPosition(0, 0);
    }
    // The height goes first and the width second; swapping them would compile and misplace the
    // window. The parent plays no part in the result.
    return MessagesController::calculateWindowPosition(child->height(), child->width());
}

// Begins a new count. With 3 items the listeners get 3 and 0 here, then 3 and 1, 3 and 2, and 3
// and 3 as the components start.
void GuiServices::configurationStarted(int itemsToConfigure) {
    _configurationRunning = true;
    _itemsCount = itemsToConfigure;
    _itemsStarted = 0;
    dispatchProgress(ContentConfigurationEvent::CONFIGURATION_STARTED, _itemsCount, 0, std::nullopt);
}

void GuiServices::configuringComponentStarted(const std::string& componentName) {
    ++_itemsStarted;
    // The run counts as over when the last item starts, not when it is finished, so an error popup
    // from then on no longer sends the hide event.
    if (_itemsStarted >= _itemsCount) {
        _configurationRunning = false;
    }
    dispatchProgress(ContentConfigurationEvent::CONFIGURING_ITEM, _itemsCount, _itemsStarted, componentName);
}

void GuiServices::dispatchProgress(const std::string& type, int itemsCount, int itemsLoaded,
                                   std::optional<std::string> itemName) {
    auto event = std::make_shared<ContentConfigurationEvent>(type);
    event->setItemsCount(itemsCount);
    event->setItemsLoaded(itemsLoaded);
    event->setCurrentItemName(std::move(itemName));
    logger()->fine(event->toString());
    dispatchEvent(event);
}

void GuiServices::stopContent() {
    // Raised first, so that a component arriving while the queue and the loaders are being stopped
    // is turned away by componentLoaded.
    _componentsStopped = true;
    _componentQueue.stopContent();
    for (const auto& loader : _avatarLoaders) {
        loader->stopContent();
    }
    _avatarLoaders.clear();
    // The subscriptions to the options screen go before the screen itself is released below.
    _screenEvents.clear();
    _destMovie.reset();
    _popupSource.reset();
    _optionsLock.reset();
    _helpScreen.reset();
    _help = {};
    _optionsScreen.reset();
    _optionsModel.reset();
    _pendingOptionsCallback = nullptr;
}

void GuiServices::loadComponents(
    const std::vector<platform::ObjectPtr>& components,
    const std::shared_ptr<client::interfaces::gui::IDisplayDrawing>& display,
    const std::shared_ptr<platform::display::DisplayObjectContainer>& destMovie) {
    if (_componentsStopped || !display) {
        return;
    }
    // Remembered for loadAvatar and requestScreen, which have no destination of their own. The
    // reference is weak: it does not keep the clip alive, and lock() gives null once the clip is
    // gone.
    _destMovie = destMovie;
    _componentQueue.loadComponents(components, display, destMovie);
}

void GuiServices::loadAvatar(const std::shared_ptr<client::interfaces::gui::IDisplayDrawing>& display,
                             client::interfaces::gui::AvatarCallback callback,
                             const std::optional<std::string>& avatarUrl,
                             platform::events::Listener progressCall,
                             const std::optional<std::string>& skinName, bool leftProfile) {
    if (_componentsStopped) {
        return;
    }
    auto avatarLoader =
        std::make_shared<loader::CommonAssetsLoader>(display, _destMovie.lock(), _registry, _scheduler);
    // The list keeps the loader alive after this call and lets stopContent reach it.
    _avatarLoaders.push_back(avatarLoader);
    avatarLoader->loadAvatar(std::move(callback), avatarUrl, std::move(progressCall), skinName, leftProfile);
}

// Queues one entry: a load model when a skin is named, the bare key otherwise. The service passes
// itself as the display, so it must be owned by a shared_ptr for shared_from_this to work.
void GuiServices::requestScreen(const std::string& key, const std::optional<std::string>& skinName) {
    platform::ObjectPtr entry;
    if (skinName) {
        entry = std::make_shared<client::interfaces::gui::ComponentLoadModel>(key, *skinName);
    } else {
        entry = std::make_shared<platform::Text>(key);
    }
    loadComponents({entry},
                   std::dynamic_pointer_cast<client::interfaces::gui::IDisplayDrawing>(shared_from_this()),
                   _destMovie.lock());
}

void GuiServices::ShowHelpScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>& source,
                                 std::function<void()> callback, const std::string& gameName,
                                 const std::string& helpText, bool showLicense,
                                 const std::optional<std::string>& skinName,
                                 const std::optional<std::string>& link) {
    if (_componentsStopped) {
        return;
    }
    if (!source) {
        logger()->fine("ShowHelpScreen without a source clip; the help screen goes on the stage clip.");
    }
    // The stage clip is used whether or not a source was given; the source only affects the log.
    _popupSource = stageClip();
    // Kept in a member because the screen may still have to load. If a second request comes before
    // it arrives, the later details are the ones shown.
    _help = {gameName, helpText, showLicense, link, std::move(callback)};
    // The skin matters only for the first load; a screen already loaded is configured again and
    // keeps its look.
    if (_helpScreen) {
        configureAndShowHelp();
    } else {
        requestScreen(HELP_SCREEN, skinName);
    }
}

void GuiServices::hideHelpScreen() {
    // The screen object is kept, so the next ShowHelpScreen needs no new load.
    if (_helpScreen) {
        _helpScreen->remove();
    }
}

void GuiServices::showOptionsScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>& source,
                                    platform::events::Listener callback,
                                    const client::interfaces::gui::OptionsScreenModelPtr& optionsConfigModel,
                                    bool lock, const std::optional<std::string>& skinName) {
    if (_componentsStopped) {
        return;
    }
    _popupSource = stageClip();
    _pendingOptionsCallback = std::move(callback);
    _optionsLock.reset();
    // This lock goes into the caller's source clip, unlike the screen, which goes into the stage
    // clip. Without a source no such lock is made.
    if (lock && source) {
        _optionsLock =
            client::gui::components::LockScreen::create(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT);
        source->addChild(_optionsLock);
    }
    _optionsModel = optionsConfigModel;
    if (_optionsScreen) {
        configureAndShowOptions();
    } else {
        requestScreen(OPTIONS_SCREEN, skinName);
    }
}

// Takes a loaded component and tells by its interface which screen it is. A child that is neither
// a help nor an options screen is ignored.
void GuiServices::componentLoaded(const platform::display::DisplayObjectPtr& child) {
    if (_componentsStopped || !child) {
        return;
    }
    if (const auto help = std::dynamic_pointer_cast<client::interfaces::gui::IHelpScreen>(child)) {
        _helpScreen = help;
        // Scaled once on arrival, as later requests reuse the same object; present reads this
        // scale when it works out the position.
        child->setScaleX(0.5);
        child->setScaleY(0.5);
        configureAndShowHelp();
    } else if (const auto options =
                   std::dynamic_pointer_cast<client::interfaces::gui::IOptionsScreen>(child)) {
        _optionsScreen = options;
        child->setScaleX(0.5);
        child->setScaleY(0.5);
        // The listener is attached here because the object that sends SCREEN_CLOSING does not
        // exist before the load ends.
        if (_pendingOptionsCallback) {
            _screenEvents.add(*child, client::interfaces::gui::OptionsScreenEvent::SCREEN_CLOSING,
                              std::move(_pendingOptionsCallback));
            // A moved-from listener need not be empty, so it is cleared by hand to keep the test
            // above reliable.
            _pendingOptionsCallback = nullptr;
        }
        configureAndShowOptions();
    }
}

void GuiServices::configureAndShowHelp() {
    _helpScreen->configure(_help.gameName, _help.helpText,
                           client::gui::components::LockScreen::create(1024, 768), _popupSource,
                           _help.showLicense, _help.link);
    present(std::dynamic_pointer_cast<platform::display::DisplayObject>(_helpScreen));
}

void GuiServices::configureAndShowOptions() {
    _optionsScreen->configure(_optionsModel);
    _optionsScreen->show(
        client::gui::components::LockScreen::create(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT),
        _popupSource);
    present(std::dynamic_pointer_cast<platform::display::DisplayObject>(_optionsScreen));
}

// Places a configured screen in the stage clip, gives it the focus and starts it. At scale 0.5 a
// displayed size of 400 by 300 is passed on as height 150 and width 200.
void GuiServices::present(const platform::display::DisplayObjectPtr& screen) {
    if (!screen || !_popupSource) {
        logger()->warning("There is no stage clip to show the screen in.");
        return;
    }
    // The displayed size is already scaled; the screen is centred by that size scaled once more.
    const auto corner = MessagesController::calculateWindowPosition(screen->height() * screen->scaleY(),
                                                                    screen->width() * screen->scaleX());
    screen->setX(corner.x);
    screen->setY(corner.y);
    screen->setVisible(true);
    _popupSource->addChild(screen);
    if (const auto popup = std::dynamic_pointer_cast<client::interfaces::gui::IPopup>(screen)) {
        // Asked only after the screen was added; the clip has no stage while it is not on display
        // itself, and then the focus step is left out.
        if (const auto onStage = _popupSource->stage()) {
            popup->applyFocus(onStage->focus());
        }
    }
    if (const auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(screen)) {
        // Sends a reused clip back to its first frame, so it plays from the start each time it is
        // shown.
        clip->gotoAndPlay(1);
    }
}

void GuiServices::showDepositWindow() {
    // Both the handle and the function it holds may be empty, and calling an empty function would
    // throw. The handler gets a made-up click at 0, 0, as no real mouse event exists here.
    if (_depositHandler && *_depositHandler) {
        (*_depositHandler)(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
}

void GuiServices::addDepositEventListener(const GuiEventHandler& handler) {
    // There is room for one handler: a new one displaces the former, whose later removal then only
    // logs the warning.
    _depositHandler = handler;
}

void GuiServices::removeDepositEventListener(const GuiEventHandler& handler) {
    // Handles are compared, not the functions in them, so the caller must keep the handle it added
    // and pass that same one.
    if (handler == _depositHandler) {
        _depositHandler.reset();
    } else {
        logger()->warning("DEposit function event listener not removed correctly");
    }
}

void GuiServices::enableFullScreen(const platform::events::EventPtr& event) {
    if (_fullScreenHandler && *_fullScreenHandler) {
        (*_fullScreenHandler)(event);
    }
}

void GuiServices::addFullScreenEvetListener(const GuiEventHandler& handler) {
    _fullScreenHandler = handler;
}

void GuiServices::removeFullScreenEvetListener(const GuiEventHandler& handler) {
    // The handle must be the one added, as for the deposit handler, but a mismatch is ignored
    // without a warning.
    if (handler == _fullScreenHandler) {
        _fullScreenHandler.reset();
    }
}

std::optional<std::string> GuiServices::CashierLink() const {
    // This getter and those below keep no copy; they read the holder on each call, so a value set
    // later is seen at the next call.
    return VariableHolder::getInstance().cashierLink();
}

std::string GuiServices::Language() const {
    return VariableHolder::getInstance().Language();
}

std::optional<std::string> GuiServices::SelfExclusion() const {
    return VariableHolder::getInstance().SelfExclusionURL();
}

std::optional<std::string> GuiServices::HelpURL() const {
    return VariableHolder::getInstance().BaseContentPath();
}

std::optional<std::string> GuiServices::HistoryURL() const {
    return VariableHolder::getInstance().HistoryURL();
}

std::optional<std::string> GuiServices::LoginSessionID() const {
    return VariableHolder::getInstance().loginId();
}

bool GuiServices::isDemoPlay() const {
    return VariableHolder::getInstance().DemoPlay();
}

double GuiServices::demoGameWithdrawAmountLimit() const {
    return VariableHolder::getInstance().DemoGameWithdrawAmountLimit();
}

std::optional<std::string> GuiServices::ServerVersion() const {
    return VariableHolder::getInstance().ServerVersion();
}

std::optional<std::string> GuiServices::ClientVersion() const {
    return VariableHolder::getInstance().ClientVersion();
}

std::optional<std::string> GuiServices::AboutUrl() const {
    return VariableHolder::getInstance().AboutURL();
}

std::shared_ptr<client::interfaces::gui::model::GlobalConfigModel> GuiServices::getGlobalParameters() const {
    auto& holder = VariableHolder::getInstance();
    auto held =
        std::dynamic_pointer_cast<client::interfaces::gui::model::GlobalConfigModel>(holder.globalConfig());
    // A record of another type fails the cast as well and is then replaced in the holder by the
    // defaults.
    if (!held) {
        // The game layers read the flags unguarded; before the host sets a record they get the
        // defaults, held from then on so that every reader shares it.
        held = std::make_shared<client::interfaces::gui::model::GlobalConfigModel>();
        holder.globalConfig(held);
    }
    return held;
}

void GuiServices::addButtonLabels(const std::map<std::string, std::string>& labels) {
    _messageBox->addButtonLabels(labels);
}

void GuiServices::ShowAboutBox(const std::shared_ptr<forms::about::AboutFormModel>& model) {
    const auto stage = stageClip();
    if (!stage) {
        logger()->warning("There is no stage clip to show the About box in.");
        return;
    }
    // One About box at a time: a second request replaces the open one.
    if (_aboutForm) {
        // The old form is taken off the stage first; onAboutClosed is then called directly to drop
        // its lock and subscription before the new form is made.
        if (const auto owner = _aboutForm->parent()) {
            owner->removeChild(_aboutForm);
        }
        onAboutClosed();
    }
    _aboutForm = forms::about::AboutForm::create();
    _aboutEvents.add(*_aboutForm, forms::about::AboutForm::CLOSED,
                     [this](const platform::events::EventPtr&) { onAboutClosed(); });
    // A model passed in is written to: its versions and link are overwritten with the holder's
    // values. Without one, a fresh model is used.
    const auto texts = model ? model : std::make_shared<forms::about::AboutFormModel>();
    texts->setClientVersionValue(ClientVersion());
    texts->setServerVersionValue(ServerVersion());
    texts->setLink(AboutUrl());
    _aboutForm->configure(texts);
    _aboutForm->setScaleX(ABOUT_SCALE);
    _aboutForm->setScaleY(ABOUT_SCALE);
    // The position comes from the form's fixed size times the scale, not from a measured size; a
    // height of 500 would count as 300.
    const auto corner = MessagesController::calculateWindowPosition(
        forms::about::AboutForm::HEIGHT * ABOUT_SCALE, forms::about::AboutForm::WIDTH * ABOUT_SCALE);
    _aboutForm->setX(corner.x);
    _aboutForm->setY(corner.y);
    _aboutForm->setVisible(true);
    // Made on first use and kept, so later About boxes share one lock.
    if (!_aboutLock) {
        _aboutLock =
            client::gui::components::LockScreen::create(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT);
    }
    // The lock is added before the form, because later children are drawn on top; the other order
    // would cover the form.
    stage->addChild(_aboutLock);
    stage->addChild(_aboutForm);
    if (const auto onStage = stage->stage()) {
        _aboutForm->applyFocus(onStage->focus());
    }
}

void GuiServices::onAboutClosed() {
    // The lock is removed only while it sits in the current stage clip. It stays in its member for
    // the next About box.
    if (_aboutLock && _aboutLock->parent() && _aboutLock->parent() == stageClip()) {
        _aboutLock->removeScreen();
    }
    // The subscription belongs to this form, so it is dropped together with it; the next form gets
    // its own.
    _aboutEvents.clear();
    _aboutForm.reset();
}

} // namespace services::gui
