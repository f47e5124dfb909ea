/*
 * Connects the main clip of a game with the services: it subscribes to their events, passes
 * betting events to ContentBetHandlers, and offers messages, translations, a full-screen lock,
 * announcements and the ambience sound setting. startContent has to run first, because it stores
 * the service factory from which the other methods fetch their services; without a factory they
 * log, return a fallback or do nothing. Clip and service listeners are held in subscription sets,
 * which removeAllEventListeners clears on disconnect and on shutdown. SyncContentLoading supplies
 * a delayed start step that may fire after the content has been stopped.
 */
#include "host/client/interfaces/content/Content.h"

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/event/IEventServices.h"
#include "foundation/client/interfaces/framework/FrameworkConfigurationModel.h"
#include "foundation/client/interfaces/restore/RestoreStatusEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/interfaces/storage/IStorageServices.h"
#include "foundation/client/interfaces/storage/StorageItem.h"
#include "foundation/client/interfaces/storage/event/ReadStorageItemsCompletedEvent.h"
#include "foundation/client/interfaces/storage/event/UpdateItemsCompletedEvent.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/client/interfaces/gui/OptionsScreenModel.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "gui/client/interfaces/localization/ILocalizationServices.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/localization/interfaces/event/LocalizationFileFailedEvent.h"
#include "gui/localization/interfaces/event/LocalizationFileLoadedEvent.h"
#include "host/client/interfaces/content/ContentRequests.h"
#include "host/client/interfaces/content/betting/BettingManager.h"
#include "host/client/interfaces/content/betting/ContentBetHandlers.h"
#include "host/client/interfaces/content/events/AmbienceSoundEvent.h"
#include "host/client/interfaces/content/events/ChipSelectedEvent.h"
#include "host/client/interfaces/util/popup/PopupMessageBase.h"
#include "host/client/menutoolbar/components/MenuToolbarReconfigurationEvent.h"
#include "platform/app/BrowserOpener.h"
#include "platform/app/PageBridge.h"
#include "platform/display/Stage.h"
#include "platform/display/StageScaleMode.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/betting/IBettingServices.h"
#include "session/client/interfaces/betting/event/MakeBetCompletedEvent.h"
#include "session/client/interfaces/game/IGameServices.h"
#include "session/client/interfaces/game/event/GameIdleEvent.h"
#include "session/client/interfaces/game/event/PrimaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/PrimaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameChoiceReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/event/AnnouncementEvent.h"
#include "session/client/interfaces/general/event/ContentConfiguredEvent.h"
#include "session/client/interfaces/general/event/MoneyInfoChangedEvent.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "session/client/interfaces/lobby/model/ContentInfoModel.h"
#include "session/client/interfaces/money/IMoneyServices.h"
#include "session/client/interfaces/money/event/CashInResponseReceivedEvent.h"
#include "session/client/interfaces/money/event/CashOutResponseReceivedEvent.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"
#include "session/client/interfaces/money/event/GetExternalCreditsCompletedEvent.h"

namespace client::interfaces::content {

namespace {

const std::string LOCALIZATION_PATH = "Init/resources/net/lumora/online/base/localization/";
// The live-table pushes of the betting service.
const std::string BET_START = "betStart";
const std::string NO_MORE_BETS = "noMoreBets";
const std::string BET_PHASE_CHANGED = "betPhaseChanged";

// The logger is created on first use, so it does not depend on the order in which statics of
// different source files are initialised.
const std::shared_ptr<logging::Logger>& log() {
    static const auto logger = logging::Logger::getLogger(Content::LOGGER_NAME);
    return logger;
}

const std::shared_ptr<logging::Logger>& syncLog() {
    static const auto logger =
        logging::Logger::getLogger("net.lumora.online.client.interfaces.content.SyncContentLoading");
    return logger;
}

} // namespace

// The bet handlers are given this object and are owned by it, so they end with it. A null main
// clip is allowed: the clip listeners are then left out, but the page callback is still
// registered.
Content::Content(const ClipPtr& mainClip)
    : _mainMovie_mc(mainClip), _bets(std::make_unique<betting::ContentBetHandlers>(*this)) {
    if (mainClip) {
        _clipListeners.add(*mainClip, events::HelpAboutEvent::HELP_ABOUT,
                           [this](const platform::events::EventPtr&) { showAbout(nullptr); });
        _clipListeners.add(*mainClip, events::BrowserCloseEvent::BROWSER_CLOSED,
                           [this](const platform::events::EventPtr& event) { browserClosed(event); });
    }
    auto& page = platform::app::PageBridge::current();
    // addCallback is tried only when the bridge is available. A missing bridge and a refused
    // registration end in the same warning, and construction goes on without the page's notice.
    if (!page.available() || !page.addCallback("notify", [this](const auto&) {
            browserClosed(nullptr);
            return platform::reflect::Value{};
        })) {
        log()->warning("externalCallback not available");
    }
}

Content::~Content() {
    *_alive = false;
}

void Content::closeApp(const platform::events::EventPtr& event) {
    ::content::main::ContentHooks::closeApp(event);
}

void Content::CloseBrowserWindow() {
    ::content::main::ContentHooks::CloseBrowserWindow();
}

void Content::reloadContent(const platform::events::EventPtr&) {
    // The target _self loads the address into the current window, so a successful reload replaces
    // the page the program runs in.
    if (!platform::app::BrowserOpener().open(RELOAD_ADDRESS, "_self")) {
        log()->severe("Error occurred during reload! the address was refused");
    }
}

void Content::GameId(std::optional<std::string> value) {
    // The bet handlers are told first, while _currentGameID still holds the previous id and value
    // has not been moved from.
    _bets->gameIdChanged(value);
    _currentGameID = std::move(value);
}

void Content::eventHandler(const platform::events::EventPtr& event) {
    if (event && event->type() == events::ChipSelectedEvent::CHIP_SELECTED) {
        handleChipSelected(event);
        return;
    }
    // Whatever is not a chip selection goes to the bet handlers, a null event included.
    _bets->eventHandler(event);
}

void Content::handleChipSelected(const platform::events::EventPtr& event) {
    auto selected = std::dynamic_pointer_cast<events::ChipSelectedEvent>(event);
    // An event of another class and a selection without a chip both give null here, which is
    // logged as none.
    const auto& chip = selected ? selected->ChipModel : nullptr;
    log()->fine("Chip selected: " +
                (chip ? chip->Id + " " + platform::number::toString(chip->Value) : "none"));
}

void Content::omAutoAddCoins(
    const std::shared_ptr<::client::interfaces::game::model::PrimaryWagerResponseModel>&) {}

void Content::handleBetPhaseChanged(const platform::events::EventPtr& event) {
    _bets->handleBetPhaseChanged(event);
}

void Content::changeCredits(const platform::events::EventPtr& event) {
    _bets->changeCredits(event);
}

void Content::TableName(std::optional<std::string> value) {
    // Logged before the move, while the old and the new name can both still be read.
    log()->fine("TableName " + _tableName.value_or("null") + " -> " + value.value_or("null"));
    _tableName = std::move(value);
}

std::shared_ptr<::client::interfaces::framework::FrameworkConfigurationModel>
Content::getFrameworkConfiguration() const {
    // Each call builds a new default model, so a change one caller makes to it is not seen by the
    // next.
    return std::make_shared<::client::interfaces::framework::FrameworkConfigurationModel>();
}

void Content::startContent(const ServiceFactoryPtr& serviceFac) {
    // Stored before the listeners are registered, because registerServiceListeners takes its
    // services from this factory and does nothing while it is null.
    _serviceFactory = serviceFac;
    // Closed forms go through eventHandler and so reach the bet handlers, while money changes go
    // straight to changeCredits. Both listeners are dropped again by removeAllEventListeners.
    if (auto clip = mainMovieMC()) {
        _clipListeners.add(*clip, gui::WinFormEvent::FORM_CLOSED,
                           [this](const platform::events::EventPtr& event) { eventHandler(event); });
        _clipListeners.add(*clip, general::event::MoneyInfoChangedEvent::MONEY_INFO_CHANGED,
                           [this](const platform::events::EventPtr& event) { changeCredits(event); });
    }
    registerServiceListeners();
    _bets->startListening();
    // The scheduled start can fire after this object is gone. The lambda therefore holds only a
    // weak pointer to _alive; once that no longer locks, the captured this is not touched.
    _syncContent = std::make_shared<SyncContentLoading>([alive = std::weak_ptr<bool>(_alive), this] {
        if (alive.lock()) {
            startLoadingComponents();
        }
    });
    _syncContent->loadComponents();
    // A betting manager, when there is one, does the self-exclusion check itself; otherwise the
    // page configured in the GUI service decides.
    if (_betting) {
        _betting->checkSelfExclusion();
    } else {
        checkSelfExclusion();
    }
}

void Content::checkSelfExclusion() {
    auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
    auto page = gui ? gui->SelfExclusion() : std::nullopt;
    // True only for a page that is set and not empty. A missing factory or GUI service gives no
    // page and therefore false.
    _selfExclusionButton = page && !page->empty();
}

// Subscribes to whichever services the factory provides; an absent service is skipped without a
// message. The game and general services are fetched once and tested again further down, because
// their subscriptions are interleaved.
void Content::registerServiceListeners() {
    if (!_serviceFactory) {
        return;
    }
    // Routes one event type to eventHandler. The subscriptions land in _serviceListeners, so
    // removeAllEventListeners can drop them together.
    auto handle = [this](platform::events::EventDispatcher& source, const std::string& type) {
        _serviceListeners.add(source, type,
                              [this](const platform::events::EventPtr& event) { eventHandler(event); });
    };
    if (auto money = _serviceFactory->getMoneyService()) {
        handle(*money, money::event::GetCurrentCreditsCompletedEvent::GET_CURRENT_CREDITS_COMPLETED);
        handle(*money, money::event::GetExternalCreditsCompletedEvent::GET_EXTERNAL_CREDITS_COMPLETED);
        handle(*money, money::event::CashInResponseReceivedEvent::CASH_IN_RESPONSE_RECEIVED);
        handle(*money, money::event::CashOutResponseReceivedEvent::CASH_OUT_RESPONSE_RECEIVED);
    }
    if (auto betting = _serviceFactory->getBettingService()) {
        handle(*betting, interfaces::betting::event::MakeBetCompletedEvent::MAKE_BET_COMPLETED);
        handle(*betting, BET_START);
        handle(*betting, NO_MORE_BETS);
        // Phase changes have a handler of their own and do not pass through the chip check in
        // eventHandler.
        _serviceListeners.add(*betting, BET_PHASE_CHANGED, [this](const platform::events::EventPtr& event) {
            handleBetPhaseChanged(event);
        });
    }
    auto game = _serviceFactory->getGameService();
    if (game) {
        handle(*game, game::event::PrimaryWagerResponseReceivedEvent::PRIMARY_WAGER_RESPONSE_RECEIVED);
    }
    auto general = _serviceFactory->getGeneralService();
    if (general) {
        handle(*general,
               general::event::SetGameConfigurationReceivedEvent::SET_GAME_CONFIGURATION_RESPONSE_RECEIVED);
    }
    if (game) {
        handle(*game,
               game::event::PrimaryGameEndedResponseReceivedEvent::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED);
        handle(*game, game::event::GameIdleEvent::GAME_IDLE);
        handle(*game, game::event::SecondaryWagerResponseReceivedEvent::SECONDARY_WAGER_RESPONSE_RECEIVED);
        handle(*game,
               game::event::SecondaryGameEndedResponseReceivedEvent::SECONDARY_GAME_ENDED_RESPONSE_RECEIVED);
        handle(*game, game::event::SecondaryGameChoiceReceivedEvent::SECONDARY_GAME_CHOICE_RECEIVED);
    }
    if (general) {
        _serviceListeners.add(*general, general::event::AnnouncementEvent::ANNOUNCEMENT_EVENT,
                              [this](const platform::events::EventPtr& event) {
                                  // _betting is tested when the announcement arrives, not at
                                  // registration, so a manager that is set later still takes over
                                  // from _announcements.
                                  if (_betting) {
                                      _betting->handleAnnouncementEvent(event);
                                  } else {
                                      _announcements.handleAnnouncementEvent(event);
                                  }
                              });
        listenOnce(*general, restore::RestoreStatusEvent::RESTORE_COMPLETED, &Content::restoreCompleted);
        listenOnce(*general, restore::RestoreStatusEvent::RESTORE_STARTED, &Content::restoreStarted);
    }
    // The handled message is announced by the event services themselves, so this listener depends
    // on them and not on the general service that sends the other restore events.
    if (auto eventServices = _serviceFactory->getEventServices()) {
        listenOnce(*eventServices, restore::RestoreStatusEvent::RESTORE_MSG_HANDLED,
                   &Content::restoreMsgHandled);
    }
    if (general) {
        listenOnce(*general, restore::RestoreStatusEvent::RESTORE_DONE, &Content::restoreDone);
    }
}

// Each restore acknowledgement hears one event only.
void Content::listenOnce(platform::events::EventDispatcher& source, const std::string& type,
                         void (Content::*handler)(const platform::events::EventPtr&)) {
    // The id is known only after add returns, but the handler needs it to remove itself. Shared
    // storage solves this: the lambda holds a copy of the pointer and reads the id when the event
    // arrives, long after this method has ended.
    auto id = std::make_shared<platform::events::ListenerId>();
    *id = _serviceListeners.add(source, type, [this, id, handler](const platform::events::EventPtr& event) {
        // Removed before the handler runs, so an event of the same type raised from inside the
        // handler does not reach it a second time.
        _serviceListeners.remove(*id);
        (this->*handler)(event);
    });
}

// Listeners are dropped first, so the teardown below does not call back into the handlers.
// removeAllEventListeners also puts up the screen lock through lockEntireScreen(0), so the locker
// must be taken down after it; in the reverse order a new locker would stay behind on the clip.
void Content::stopContent() {
    removeAllEventListeners();
    if (_screenLockerEntireScreen) {
        _screenLockerEntireScreen->stopContent();
        // Without a main clip the locker was created but not added anywhere, so a parent cannot be
        // taken for granted.
        if (auto parent = _screenLockerEntireScreen->parent()) {
            parent->removeChild(_screenLockerEntireScreen);
        }
        _screenLockerEntireScreen.reset();
    }
    closeConnection();
    if (_syncContent) {
        // Clears the loading mark, which SyncContentLoading::stopContent on its own would leave
        // set.
        _syncContent->loadingFinished();
        _syncContent->stopContent();
        // A start step still waiting in the scheduler then finds no _syncContent in
        // startLoadingComponents and only writes a log entry.
        _syncContent.reset();
    }
}

void Content::notifyContentAboutDisconnect() {
    handleDisconnectEvent();
}

void Content::handleDisconnectEvent(const platform::events::EventPtr&) {
    // Records the loss and cuts off the listeners. The transport is not closed here, unlike in
    // closeBrowserWindow and browserClosed.
    _disconnected = true;
    removeAllEventListeners();
}

// Cuts the content off from its clip and services, switches off the event queue and leaves the
// screen locked, so a caller that wants the screen free must remove the locker afterwards.
// Localization and storage subscriptions live in sets of their own and are not touched.
void Content::removeAllEventListeners() {
    _clipListeners.clear();
    _serviceListeners.clear();
    if (_serviceFactory) {
        if (auto eventServices = _serviceFactory->getEventServices()) {
            eventServices->disableQueue();
        }
    }
    _bets->stopListening();
    lockEntireScreen(0);
}

std::string Content::guiLanguage() const {
    auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
    // English is the fallback while no GUI service can name a language.
    return gui ? gui->Language() : std::string("en");
}

// Starts a chain of three text classes, requested one at a time: the general texts, then the
// currency texts, then the form texts. An arrival, whether loaded or failed, leads to
// localizationReady, which requests the following class.
void Content::loadLocalization() {
    auto localization = _serviceFactory ? _serviceFactory->getLocalizationService() : nullptr;
    if (!localization) {
        log()->warning("Cannot load localization... no localization service");
        return;
    }
    // Dropping the earlier listeners keeps a repeated call from handling one arrival twice, which
    // would also request the following class twice.
    _localizationListeners.clear();
    _localizationListeners.add(
        *localization, ::localization::interfaces::event::LocalizationFileLoadedEvent::LOCALIZATION_LOADED,
        [this](const platform::events::EventPtr& event) {
            if (auto loaded =
                    std::dynamic_pointer_cast<::localization::interfaces::event::LocalizationFileLoadedEvent>(
                        event)) {
                localizationArrived(loaded->ClassName());
            }
        });
    // A class missing in every language must not stop the chain: the next class still loads.
    _localizationListeners.add(
        *localization, ::localization::interfaces::event::LocalizationFileFailedEvent::LOCALIZATION_FAILED,
        [this](const platform::events::EventPtr& event) {
            if (auto failed =
                    std::dynamic_pointer_cast<::localization::interfaces::event::LocalizationFileFailedEvent>(
                        event)) {
                log()->warning("Text class " + failed->ClassName() + " could not be loaded");
                localizationArrived(failed->ClassName());
            }
        });
    // Requested only after both listeners are in place, so an answer given during this call is not
    // missed.
    localization->loadLocalization(LOCALIZATION_PATH, guiLanguage(), LOCALIZATION_CLASSNAME);
}

void Content::localizationArrived(const std::string& className) {
    localizationReady(className);
}

// Moves the chain on by the name of the class that has just arrived and returns whether the chain
// has reached its end. On a first run LOCALIZATION_CLASSNAME requests the currency class and
// returns false; LOCALIZATION_WINFORM_CLASSNAME sets the flag and returns true. A name outside the
// chain requests nothing and returns the current state. Since failures come here too, true means
// that the chain is through, not that every text is present.
bool Content::localizationReady(const std::string& className) {
    auto localization = _serviceFactory ? _serviceFactory->getLocalizationService() : nullptr;
    if (className == LOCALIZATION_CLASSNAME && localization) {
        localization->loadLocalization(LOCALIZATION_PATH, guiLanguage(), LOCALIZATION_CURRENCY_CLASSNAME);
    } else if (className == LOCALIZATION_CURRENCY_CLASSNAME && localization) {
        localization->loadLocalization(LOCALIZATION_PATH, guiLanguage(), LOCALIZATION_WINFORM_CLASSNAME);
    } else if (className == LOCALIZATION_WINFORM_CLASSNAME) {
        _localizationLoaded = true;
    }
    return _localizationLoaded;
}

// The fallback depends on className. With a class given, a missing localization or GUI service
// gives an empty string and a warning. Without one, a missing localization service gives back
// translName, and a missing GUI service only means English texts from LOCALIZATION_CLASSNAME. A
// name that has no translation is returned as it stands, so the gap shows on the screen.
std::string Content::getTranslations(const std::string& translName,
                                     const std::optional<std::string>& className) const {
    auto localization = _serviceFactory ? _serviceFactory->getLocalizationService() : nullptr;
    auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
    if (className && (!localization || !gui)) {
        log()->warning("Cannot load localization... ContentServiceFactory = " +
                       std::string(_serviceFactory ? "present" : "null"));
        return "";
    }
    if (!localization) {
        return translName;
    }
    auto text =
        localization->getTranslation(guiLanguage(), className.value_or(LOCALIZATION_CLASSNAME), translName);
    return text.value_or(translName);
}

// Collects the arguments in a form model and returns what the GUI service answers for it, or -2
// when there is no GUI service. In that case the callback is not invoked, so a caller must not
// wait for it.
int Content::showMessage(Callback callback, const std::string& messageTitle, const std::string& messageBody,
                         int messageType, int optionType, client::gui::components::LockScreenPtr screenLocker,
                         winform::IBackgroundPtr background,
                         std::optional<platform::display::TextFormat> titleFormatting,
                         std::optional<platform::display::TextFormat> messageFormatting, bool hideText,
                         ClipPtr container, int priority, bool transparent,
                         std::optional<platform::display::Point> location) {
    using enums::MessageTypes;
    auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
    if (!gui) {
        log()->warning("No GUI service to show the message " + messageTitle);
        return -2;
    }
    // An error or lock-screen message that brings no locker borrows the shared one, but only when
    // its priority is at least the level of the last message. With a last level of 3, priority 3
    // locks the screen and priority 2 leaves it as it is.
    if ((messageType == MessageTypes::ERROR_MESSAGE ||
         messageType == MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE) &&
        !screenLocker && priority >= gui->getLastMessageLevel()) {
        // The alpha of 0 counts only when the locker is created or added again. A locker already
        // on the clip keeps its alpha, which closeBrowserWindow relies on when it locks with 0.5
        // before showing its message.
        lockEntireScreen(0);
        screenLocker = _screenLockerEntireScreen;
    }
    // The lock-screen type serves only to choose the lock above; the form gets an ordinary
    // information message. The replacement must stay below that check, which would otherwise not
    // recognise the type.
    if (messageType == MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE) {
        messageType = MessageTypes::INFORMATION_MESSAGE;
    }
    auto model = std::make_shared<gui::ConfigFormModel>();
    model->setMessageType(messageType);
    model->setOptionType(optionType);
    model->setCallbackRef(std::move(callback));
    model->setTitle(messageTitle);
    model->setMessage(messageBody);
    model->setScreenLocker(std::move(screenLocker));
    model->setBackground(std::move(background));
    model->setTitleFormatting(std::move(titleFormatting));
    model->setMessageFormatting(std::move(messageFormatting));
    model->setHideText(hideText);
    model->setParentMC(std::move(container));
    model->setMessageLevel(priority);
    model->setTransparent(transparent);
    // Without a location the position is not set, and the model keeps the one it was created with.
    if (location) {
        model->setPosX(location->x);
        model->setPosY(location->y);
    }
    return gui->showMessage(model);
}

void Content::hideMessage(int messageToHide) {
    if (auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr) {
        gui->hideMessage(messageToHide);
    }
    // Cleared for whichever message is hidden, and also when no GUI service is there to hide it.
    _exitDialogOpened = false;
}

void Content::showHelp(const ClipPtr& source, std::function<void()> callback, const std::string& gameName,
                       const std::string& helpText, bool showLicense,
                       const std::optional<std::string>& skinName) {
    if (auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr) {
        gui->ShowHelpScreen(source, std::move(callback), gameName, helpText, showLicense, skinName);
    }
}

void Content::showAbout(const std::shared_ptr<forms::about::AboutFormModel>& model) {
    if (auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr) {
        gui->ShowAboutBox(model);
    }
}

void Content::showOptionsScreen(platform::events::Listener callback, bool lock) {
    auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
    if (!gui) {
        return;
    }
    // The texts are translated before the screen opens. A text without a translation shows its
    // key; without a localization service the texts are empty, because a class name is passed each
    // time.
    auto model = std::make_shared<gui::OptionsScreenModel>();
    model->CancelText = getTranslations("cancel", LOCALIZATION_CLASSNAME);
    model->ConfirmText = getTranslations("confirm", LOCALIZATION_CLASSNAME);
    model->ChooseAvatarText = getTranslations("chooseAvatar", LOCALIZATION_CLASSNAME);
    model->PlaySoundText = getTranslations("playSound", LOCALIZATION_CLASSNAME);
    model->PlayAmbienceSoundText = getTranslations("playAmbienceSound", LOCALIZATION_CLASSNAME);
    model->PlayLiveStreamSoundText = getTranslations("playSoundCI", LOCALIZATION_CLASSNAME);
    model->PlayLiveFeedText = getTranslations("playLiveFeed", LOCALIZATION_CLASSNAME);
    model->LiveFeedQualityText = getTranslations("liveFeedQuality", LOCALIZATION_CLASSNAME);
    model->LiveFeedQualityHighText = getTranslations("high", LOCALIZATION_CLASSNAME);
    model->LiveFeedQualityLowText = getTranslations("low", LOCALIZATION_CLASSNAME);
    gui->showOptionsScreen(mainMovieMC(), std::move(callback), model, lock);
}

void Content::unloadGame() {
    // Only asks for the lobby by event. Nothing is released here, so leaving the game is up to
    // whoever listens.
    dispatchEvent(
        std::make_shared<events::MenuItemSelectedEvent>(events::MenuItemSelectedEvent::ON_LOBBY_REQ));
}

// Gives the announcement handling access to messages, screen lock and acknowledgement without
// knowing this class. The hooks capture this and must not be called after the object is gone. They
// look up the GUI service on each call, so they may be built before startContent has stored the
// factory.
ContentAnnouncements::Hooks Content::announcementHooks() {
    ContentAnnouncements::Hooks hooks;
    hooks.lastMessageLevel = [this] {
        auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
        // Without a GUI service the level is -1.
        return gui ? gui->getLastMessageLevel() : -1;
    };
    hooks.showPopup = [this](const general::model::AnnouncementModel& model, int type, int level) {
        auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
        if (!gui) {
            return -1;
        }
        auto format = gui->DefaultTextFormat(ANNOUNCEMENT_TEXT_COLOR, ANNOUNCEMENT_TEXT_SIZE);
        // Any style other than info gets the error title.
        const bool info = model.Style == general::model::AnnouncementModel::ANNOUNCEMENT_STYLE_INFO;
        // Locks for every announcement, whatever its type and level; showMessage by itself locks
        // only for error and lock-screen types of sufficient priority.
        lockEntireScreen(0);
        return showMessage(
            [this](const auto&) { announcementPopupClosed(); },
            getTranslations(info ? "infoAnnouncement" : "errorAnnouncement", LOCALIZATION_CLASSNAME),
            model.Text, type, enums::OptionTypes::DEFAULT_OPTION, nullptr,
            ::client::interfaces::util::popup::PopupMessageBase::create(), format, format, true, nullptr,
            level);
    };
    hooks.enlargePopup = [this](int messageId) {
        auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
        auto clip = gui ? gui->getMessageReference(messageId) : nullptr;
        // The service may have no clip for this id, and then there is nothing to enlarge.
        if (!clip) {
            return;
        }
        clip->setScaleX(2);
        clip->setScaleY(2);
        // Calculated after scaling, so the clip is passed on at its doubled scale; a position
        // worked out before would belong to the unscaled clip.
        const auto at = gui->calculateChildPosition(mainMovieMC(), clip);
        clip->setX(at.x);
        clip->setY(at.y);
    };
    hooks.reportDone = [this](const platform::events::EventPtr& event) { reportDone(event); };
    return hooks;
}

// Runs when an announcement popup closes and takes back the lock that showPopup put up; without
// the unlock the locker would go on covering the content.
void Content::announcementPopupClosed() {
    hideMessage();
    unlockEntireScreen();
}

void Content::reconfigureMenuToolbar(const std::optional<std::string>& configuredChips) {
    // The text yields both the chips and the toolbar's model. Chips are written to the bet limits
    // before the event is dispatched, so a listener that reads the limits already finds the new
    // values. Without chips the limits stay as they are and the event is still sent.
    auto request = ContentRequests::chipReconfiguration(configuredChips);
    if (!request.chips.empty()) {
        // The toolbar's chips are the ones the bookkeeping places, in the order of the text.
        auto& limits = bets().Betting()->BettingData().BetLimits;
        // Limits may not have been set yet. The toolbar is then still reconfigured, and only the
        // betting side keeps its previous state.
        if (limits) {
            ::client::interfaces::betting::model::BetLimitModel::ChipList chips;
            for (const auto& [name, value] : request.chips) {
                auto chip = std::make_shared<::client::interfaces::betting::model::ChipModel>();
                chip->name(name);
                chip->value(value);
                chips.push_back(chip);
            }
            limits->ChipValues(std::move(chips));
        } else {
            log()->warning("No bet limits yet: the toolbar's chips do not reach the bets");
        }
    }
    auto event = std::make_shared<client::menutoolbar::components::MenuToolbarReconfigurationEvent>();
    event->ReconfigurationModel = request.model;
    if (auto clip = mainMovieMC()) {
        clip->dispatchEvent(event);
    }
}

std::optional<::client::interfaces::chatGUI::model::ChatExternalServerInfo>
Content::GetExternalChatServerInfo() const {
    // The server details are built from the content configuration, so there is no answer before
    // one has been set.
    if (!_contentConfiguration) {
        return std::nullopt;
    }
    return ::client::interfaces::chatGUI::model::ChatExternalServerInfo::fromText(
        _contentConfiguration->chatServer, _contentConfiguration->contentId,
        _contentConfiguration->configuredContentId);
}

void Content::showRegisterDialog(const platform::events::EventPtr&) {
    dispatchEvent(std::make_shared<events::RegisterFormItemSelectedEvent>(
        events::RegisterFormItemSelectedEvent::ON_REGISTER_REQ));
}

void Content::handleNotEnoughCreditsMessage(const platform::events::EventPtr& winFormEvent) {
    auto closed = std::dynamic_pointer_cast<::client::interfaces::gui::WinFormEvent>(winFormEvent);
    // Comparing with an optional makes a form that was closed without a button simply unequal, so
    // it needs no test of its own. Only the deposit button leads to the lobby.
    if (closed && closed->PressedButtonName() == std::optional<std::string>("deposit")) {
        unloadGame();
    }
}

void Content::omAutobetCycle(const platform::display::DisplayObjectPtr& positionClip, double stake) {
    if (auto clip = mainMovieMC()) {
        ContentRequests::omAutobetCycle(*clip, positionClip, stake, PKAI_CHIP_VALS);
    }
}

void Content::messageLoaded(int messageId) {
    log()->fine("Message loaded: " + std::to_string(messageId));
}

void Content::lockContent() {
    log()->fine("lockContent");
}

void Content::unlockContent() {
    log()->fine("unlockContent");
}

void Content::checkDemoPlay(const std::shared_ptr<platform::display::DisplayObject>& demoPlayMovie,
                            bool showDemoMessage, bool reqDemoMoney) {
    auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
    // Demo mode and a movie are both required. Without the movie the message is left out as well,
    // even when showDemoMessage is set.
    if (!gui || !gui->isDemoPlay() || !demoPlayMovie) {
        return;
    }
    if (auto clip = mainMovieMC()) {
        clip->addChild(demoPlayMovie);
    }
    if (showDemoMessage) {
        showMessage(
            {}, getTranslations("demoMode", LOCALIZATION_CLASSNAME),
            getTranslations(reqDemoMoney ? "demoModeMsgTransfer" : "demoModeMsg", LOCALIZATION_CLASSNAME),
            enums::MessageTypes::ANNOUNCEMENT_INFORMATION_MESSAGE, enums::OptionTypes::DEFAULT_OPTION,
            nullptr, nullptr, std::nullopt, std::nullopt, false, nullptr,
            gui::MessageLevelsEnum::NOTIFICATION);
    }
}

double Content::checkDemoGameWithdrawAmountLimit() const {
    auto gui = _serviceFactory ? _serviceFactory->getGuiServices() : nullptr;
    // A result of -1 means that there is no GUI service to ask, so callers should not take it for
    // an amount.
    return gui ? gui->demoGameWithdrawAmountLimit() : -1;
}

void Content::startLoadingComponents() {
    // Reached from the scheduled start step, which stopContent does not cancel; by then
    // _syncContent may have been released.
    if (!_syncContent) {
        syncLog()->info("syncontent is already closed");
        return;
    }
    _syncContent->loadingFinished();
}

void Content::closeBrowserWindow(const platform::events::EventPtr&) {
    // The unlock is needed for the new alpha to take effect: lockEntireScreen returns at once for
    // a locker already on the clip, so without it a transparent lock would stay transparent and
    // 0.5 would be ignored.
    unlockEntireScreen();
    lockEntireScreen(0.5);
    // The message is shown while the services are still connected, and the connection and
    // listeners go afterwards. No class name is passed, so without a localization service the keys
    // are shown instead of empty texts. The callback captures nothing and does not depend on this
    // object.
    showMessage([](const gui::FormCallbackArgument&) { closeApp(); }, getTranslations("disconnected"),
                getTranslations("disconnectedFromGame"), enums::MessageTypes::ERROR_MESSAGE,
                enums::OptionTypes::DEFAULT_OPTION, nullptr, nullptr, std::nullopt, std::nullopt, false,
                nullptr, gui::MessageLevelsEnum::FATAL_ERROR);
    closeConnection();
    removeAllEventListeners();
}

void Content::closeConnection() {
    auto transport = _serviceFactory ? _serviceFactory->getTransportService() : nullptr;
    if (!transport) {
        return;
    }
    // A failing close is logged and not passed on, so that callers such as stopContent can finish
    // the rest of their teardown.
    try {
        transport->close();
    } catch (const std::exception& error) {
        log()->warning(std::string("Error while closing transport: ") + error.what());
    }
}

// The event is not used and may be null, as it is when the call comes from the page's notify
// callback.
void Content::browserClosed(const platform::events::EventPtr&) {
    // The sync stage may already have been released by stopContent, while the connection is closed
    // in either case.
    if (_syncContent) {
        _syncContent->mergeBackAndFront();
    }
    closeConnection();
}

// Works with one shared locker in three cases. Already on the main clip: nothing changes, not even
// the alpha. Present but detached: it gets the new alpha and is added again. Not there yet: it is
// created with a size that depends on the stage's scale mode.
void Content::lockEntireScreen(double screenAlpha) {
    auto clip = mainMovieMC();
    if (_screenLockerEntireScreen && clip && _screenLockerEntireScreen->parent() == clip) {
        return;
    }
    if (!_screenLockerEntireScreen) {
        auto stage = clip ? clip->stage() : nullptr;
        // An unscaled stage can differ in size from the design area, so the locker takes the
        // stage's size and moves by half the difference to cover a centred design. For example, a
        // stage width of 1000 and a design width of 800 give x = -(1000 - 800) / 2 = -100, and the
        // locker spans -100 to 900.
        if (stage && stage->scaleMode() == platform::display::StageScaleMode::NO_SCALE) {
            _screenLockerEntireScreen = client::gui::components::LockScreen::create(
                stage->stageWidth(), stage->stageHeight(), screenAlpha);
            _screenLockerEntireScreen->setX(-(stage->stageWidth() - client::util::Constants::DESIGN_WIDTH) /
                                            2);
            _screenLockerEntireScreen->setY(-(stage->stageHeight() - client::util::Constants::DESIGN_HEIGHT) /
                                            2);
        } else {
            // In the other scale modes, or without a stage, the locker takes the content's own
            // size and is not moved.
            _screenLockerEntireScreen = client::gui::components::LockScreen::create(
                getContentWidth(), getContentHeight(), screenAlpha);
        }
    } else {
        _screenLockerEntireScreen->ScreenLockerAlpha(screenAlpha);
    }
    // Without a clip the locker is only prepared; a later call that finds a clip adds it.
    if (clip) {
        clip->addChild(_screenLockerEntireScreen);
    }
}

// Takes the locker off the clip but keeps the object, so the next lock reuses it. A locker that is
// not on the main clip is left alone, which makes repeated calls harmless.
void Content::unlockEntireScreen() {
    auto clip = mainMovieMC();
    if (_screenLockerEntireScreen && clip && _screenLockerEntireScreen->parent() == clip) {
        clip->removeChild(_screenLockerEntireScreen);
    }
}

void Content::restoreStarted(const platform::events::EventPtr& event) {
    reportDone(event);
}

void Content::restoreCompleted(const platform::events::EventPtr& event) {
    // Completion is the restore step that frees the screen, and it does so before the event is
    // acknowledged; the other three steps only acknowledge.
    unlockEntireScreen();
    reportDone(event);
}

void Content::restoreMsgHandled(const platform::events::EventPtr& event) {
    reportDone(event);
}

void Content::restoreDone(const platform::events::EventPtr& event) {
    reportDone(event);
}

// Common end of the restore, announcement and storage handlers: it tells the event services that
// this event has been dealt with. A handler that leaves this out would leave its event
// unacknowledged.
void Content::reportDone(const platform::events::EventPtr& event) {
    if (auto eventServices = _serviceFactory ? _serviceFactory->getEventServices() : nullptr) {
        eventServices->handleEventDone(event);
    }
}

void Content::dispatchConfigurationCompleteEvent() {
    auto event = std::make_shared<general::event::ContentConfiguredEvent>();
    // Set before the dispatch, so a listener that reacts to the event already finds the
    // configuration marked as sent.
    _configurationEventDispatched = true;
    event->ConfigurationStatus(general::event::ContentConfiguredEvent::CONFIGURATION_OK);
    if (auto clip = mainMovieMC()) {
        clip->dispatchEvent(event);
    }
    if (_syncContent) {
        _syncContent->loadingFinished();
    }
    // Comes last, so that the clip's listeners have heard of the configuration before the popup
    // can appear.
    checkPlayForFunMode();
}

void Content::checkPlayForFunMode() {
    auto general = _serviceFactory ? _serviceFactory->getGeneralService() : nullptr;
    if (!general || !general->isPlayForFun()) {
        return;
    }
    auto configuration = general->FrameworkConfiguration();
    // Playing for fun is not enough: the framework configuration must exist and ask for the popup.
    if (!configuration || !configuration->ShowPlayForFunPopup()) {
        return;
    }
    // Locked explicitly, because showMessage does not lock for a plain information message. The
    // close callback below removes the lock again.
    lockEntireScreen(0);
    setDemoPlayText(getTranslations("gamePlayForFunText"));
    showMessage([this](const gui::FormCallbackArgument&) { unlockEntireScreen(); },
                getTranslations("playForFunDialogTitle"), getTranslations("playForFunDialogBody"),
                enums::MessageTypes::INFORMATION_MESSAGE, enums::OptionTypes::DEFAULT_OPTION, nullptr,
                nullptr, std::nullopt, std::nullopt, false, nullptr, gui::MessageLevelsEnum::SERVER_MESSAGE);
}

void Content::setDemoPlayText(const std::string&) {
    log()->warning("setDemoPlayText invoked on CONTENT. Method should be overriden!");
}

void Content::updateAmbianceSoundSettings(const std::string& correlation, bool value) {
    auto storage = _serviceFactory ? _serviceFactory->getStorageServices() : nullptr;
    if (!storage) {
        return;
    }
    // The handler removes itself through a shared id, as in listenOnce, but it is kept in
    // _storageListeners, so removeAllEventListeners does not cut off an answer still on its way.
    auto id = std::make_shared<platform::events::ListenerId>();
    *id = _storageListeners.add(*storage, storage::event::UpdateItemsCompletedEvent::UPDATE_ITEMS_COMPLETED,
                                [this, id](const platform::events::EventPtr& event) {
                                    _storageListeners.remove(*id);
                                    reportDone(event);
                                });
    // Started only after the listener is in place, so a completion reported during this call is
    // heard.
    storage->updateItemsAsync(
        correlation, {std::make_shared<storage::StorageItem>(AMBIENCE_SOUND_ITEM,
                                                             std::make_shared<platform::Flag>(value))});
}

// Asks the storage for the sound item and turns the answer into an AmbienceSoundEvent on this
// object. Without a storage service no event is sent, so a caller must not count on an answer.
void Content::readAmbianceSoundSettings(const std::string& correlation) {
    auto storage = _serviceFactory ? _serviceFactory->getStorageServices() : nullptr;
    if (!storage) {
        return;
    }
    auto id = std::make_shared<platform::events::ListenerId>();
    *id = _storageListeners.add(
        *storage, storage::event::ReadStorageItemsCompletedEvent::READ_STORAGE_ITEMS_COMPLETED,
        [this, id](const platform::events::EventPtr& event) {
            _storageListeners.remove(*id);
            auto read = std::dynamic_pointer_cast<storage::event::ReadStorageItemsCompletedEvent>(event);
            auto answer = std::make_shared<events::AmbienceSoundEvent>(
                events::AmbienceSoundEvent::ON_AMBIENCE_SOUND_UPDATE);
            // The last item read decides. When nothing usable was read the event is sent all the
            // same, with Mute as the event's constructor left it.
            if (read && !read->items().empty() && read->items().back()) {
                auto flag = std::dynamic_pointer_cast<platform::Flag>(read->items().back()->Value);
                // A stored value that is missing or not a flag counts as false.
                answer->Mute = flag && flag->value();
            }
            // Listeners get the setting first, and the storage event is acknowledged after they
            // have run.
            dispatchEvent(answer);
            reportDone(event);
        });
    storage->readItemsMultiAsync(correlation, {AMBIENCE_SOUND_ITEM});
}

SyncContentLoading::SyncContentLoading(std::function<void()> startLoading)
    : _startLoading(std::move(startLoading)) {}

// The start step is scheduled, not called, so loadComponents returns before it runs. The timer's
// id is not kept and the step cannot be cancelled from here; it has to check for itself whether
// its work is still wanted, as the one made in startContent does.
void SyncContentLoading::loadComponents() {
    _loading = true;
    platform::loop::CurrentScheduler::get().callLater(Content::SYNC_DELAY_MS, _startLoading);
}

// Ends the loading state and closes the stage in one step; repeated calls change nothing more.
void SyncContentLoading::loadingFinished() {
    _loading = false;
    _closed = true;
}

// Closes the stage but leaves the loading mark alone, which is why Content::stopContent calls
// loadingFinished first.
void SyncContentLoading::stopContent() {
    _closed = true;
}

} // namespace client::interfaces::content
