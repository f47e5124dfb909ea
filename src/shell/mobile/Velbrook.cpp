/*
 * Starts the mobile app and connects device events to the host held by the preloader. create()
 * records device facts in the static MobileParameter, prepares the stage, adds the preloader and
 * subscribes to key, deactivate and activate events. The handlers ask the preloader for the host
 * each time, because there may be none yet. The back key is decided by StartMenuMediator's static
 * state, and soundOnPreviously carries the sound state from deactivation to activation.
 */
#include "shell/mobile/Velbrook.h"

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/events/MobileEvent.h"
#include "foundation/events/NativeDeviceInfoEvent.h"
#include "foundation/params/MobileParameter.h"
#include "host/client/interfaces/content/Content.h"
#include "host/content/init/InitMovie.h"
#include "host/content/init/MainInit.h"
#include "host/preloader/CommonPreLoader.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/StageScaleMode.h"
#include "platform/input/Keyboard.h"
#include "platform/input/KeyboardEvent.h"
#include "shell/mobile/view/StartMenuMediator.h"
#include "shell/model/NativeDeviceProperties.h"
#include "shell/util/Common.h"
#include "shell/util/NativeDeviceInfo.h"

namespace mobile {

using params::MobileParameter;
using view::StartMenuMediator;

// The wiring is done here and not in the constructor because the handlers need a weak_ptr, which
// exists only once a shared_ptr owns the object. The constructor is public for make_shared, and
// its private Key parameter steers callers to this method.
std::shared_ptr<Velbrook> Velbrook::create(platform::app::NativeApplication& application,
                                           const platform::app::DeviceFacts& device) {
    MobileParameter::CULTUR_CODE = detectLanguage(device.language());
    auto velbrook = std::make_shared<Velbrook>(Key{}, application);
    velbrook->detectOperatingSystem(device);
    MobileParameter::APP_VERSION_NUMBER = application.version().empty() ? "undefined" : application.version();
    // The stage settings need a stage, so they are applied at once if there is one and otherwise
    // on the first ADDED_TO_STAGE event.
    if (velbrook->stage()) {
        velbrook->onLoginStageAdded();
    } else {
        std::weak_ptr<Velbrook> weak = velbrook;
        // The listener has to remove itself but its id is known only after addEventListener
        // returns, so both sides share a holder that is filled afterwards.
        auto id = std::make_shared<platform::events::ListenerId>(0);
        *id = velbrook->addEventListener(platform::display::DisplayEvents::ADDED_TO_STAGE,
                                         [weak, id](const platform::events::EventPtr&) {
                                             if (auto self = weak.lock()) {
                                                 self->removeEventListener(*id);
                                                 self->onLoginStageAdded();
                                             }
                                         });
    }
    velbrook->_preloader = preloader::CommonPreLoader::create();
    velbrook->addChild(velbrook->_preloader);
    // The application's subscriptions hold the object weakly, so they do not keep it alive, and an
    // event that arrives after its end is ignored.
    std::weak_ptr<Velbrook> weak = velbrook;
    velbrook->_subscriptions.add(application, platform::input::KeyboardEvent::KEY_DOWN,
                                 [weak](const platform::events::EventPtr& event) {
                                     if (auto self = weak.lock()) {
                                         self->onKeyDownCheck(event);
                                     }
                                 });
    velbrook->_subscriptions.add(application, platform::app::NativeApplication::DEACTIVATE,
                                 [weak](const platform::events::EventPtr&) {
                                     if (auto self = weak.lock()) {
                                         self->onDeactivateApp();
                                     }
                                 });
    velbrook->_subscriptions.add(application, platform::app::NativeApplication::ACTIVATE,
                                 [weak](const platform::events::EventPtr&) {
                                     if (auto self = weak.lock()) {
                                         self->onActivateApp();
                                     }
                                 });
    StartMenuMediator::application = &application;
    application.keepAwake(true);
    return velbrook;
}

Velbrook::Velbrook(Key, platform::app::NativeApplication& application) : _application(application) {}

Velbrook::~Velbrook() {
    // The static pointer is cleared only while it still names this object's application; one set
    // since for another application stays.
    if (StartMenuMediator::application == &_application) {
        StartMenuMediator::application = nullptr;
    }
}

// The whole text is compared, so "sk" stays "sk" and "cs" becomes "cz", while "fr" and even
// "de-AT" give "en".
std::string Velbrook::detectLanguage(const std::string& languageCode) {
    if (languageCode == "de" || languageCode == "sk") {
        return languageCode;
    }
    return languageCode == "cs" ? "cz" : "en";
}

void Velbrook::detectOperatingSystem(const platform::app::DeviceFacts& device) {
    auto reader = std::make_shared<::util::NativeDeviceInfo>();
    // Without the native reader the device's own OS text is used as it stands.
    if (!reader->isSupported()) {
        MobileParameter::OS_Name_OS_Version = device.osText();
        return;
    }
    platform::events::Subscriptions parsed;
    // The subscription is made before parse() so that an event raised during parsing is not
    // missed. The handler captures a local by reference and must not run after this method has
    // returned.
    parsed.add(*reader, events::NativeDeviceInfoEvent::PROPERTIES_PARSED,
               [&parsed](const platform::events::EventPtr&) {
                   // Clearing first limits the handler to one event; what follows uses only static
                   // values and no longer needs the capture. A missing part is written as "null",
                   // so the name "Android" without a version gives "Android null".
                   parsed.clear();
                   MobileParameter::OS_Name_OS_Version =
                       ::model::NativeDeviceProperties::OS_NAME.value().value_or("null") + " " +
                       ::model::NativeDeviceProperties::OS_VERSION.value().value_or("null");
               });
    reader->setDebug(false);
    reader->parse();
}

void Velbrook::onLoginStageAdded() {
    // The start menu and the games scale themselves from the stage size.
    stage()->setScaleMode(platform::display::StageScaleMode::NO_SCALE);
    stage()->setAlign(platform::display::StageAlign::TOP_LEFT);
    setOpaqueBackground(BACKGROUND);
}

// Handles the back key alone. It closes the app when no host is shown, ignores the key in state 0,
// and otherwise resets the host before asking a question or changing the screen.
void Velbrook::onKeyDownCheck(const platform::events::EventPtr& event) {
    auto key = std::dynamic_pointer_cast<platform::input::KeyboardEvent>(event);
    if (!key || key->keyCode() != platform::input::Keyboard::BACK) {
        return;
    }
    // The key is consumed before any decision, so the platform's default action and later
    // listeners are held off even where nothing else happens.
    key->preventDefault();
    key->stopImmediatePropagation();
    auto host = _preloader ? _preloader->getInit() : nullptr;
    // A host that exists but is not a child of the preloader counts as not shown, and back then
    // leaves the app without a question.
    if (!host || host->parent() != _preloader) {
        client::interfaces::content::Content::closeApp();
        return;
    }
    // The state is copied before the reset is dispatched, while the last screen type is read after
    // it. Changes made by the reset's listeners can therefore affect the screen type but not the
    // state used below.
    const int state = StartMenuMediator::STATE;
    if (state == 0) {
        return;
    }
    // The game name is cleared and the reset sent before any question appears, so cancelling the
    // question does not undo them.
    MobileParameter::GAME_CLASS_Name = NO_GAME;
    // The host listens on itself for the start menu's requests.
    host->dispatchEvent(std::make_shared<events::MobileEvent>(events::MobileEvent::DO_RESET));
    const auto& last = StartMenuMediator::lastScreenType;
    if (state == 1 && last == StartMenuMediator::LOGIN) {
        askOverTheMist("Quit?", "Do you really want to quit the application?",
                       [] { client::interfaces::content::Content::closeApp(); });
    } else if (state == 1 && last == StartMenuMediator::LOGOUT) {
        // The question may outlive the host, so the callback holds it weakly and does nothing once
        // it is gone.
        std::weak_ptr<content::init::InitMovie> weakHost = host;
        askOverTheMist("Logout?", "Do you really want to log out?", [weakHost] {
            if (auto movie = weakHost.lock()) {
                movie->switchStartMenuScreen(std::string(StartMenuMediator::LOGOUT_DONE));
            }
        });
    } else if (last == StartMenuMediator::SELECT_FUN_GAME) {
        // This applies to any state other than 0, whereas the two questions above need state 1.
        host->switchStartMenuScreen(std::string(StartMenuMediator::LOGIN));
    } else {
        host->switchStartMenuScreen(std::string(StartMenuMediator::LAST_SCREEN));
    }
}

// Needs a preloader with a host, which onKeyDownCheck has verified. The mist goes up before the
// form is shown and is lifted in the form's callback, whatever the answer.
void Velbrook::askOverTheMist(const std::string& title, const std::string& message,
                              std::function<void()> onOk) {
    auto host = _preloader->getInit();
    host->switchStartMenuMist(true);
    std::weak_ptr<content::init::InitMovie> weakHost = host;
    ::util::Common::feedBackForm(
        title, message, client::interfaces::enums::MessageTypes::QUESTION_MESSAGE,
        client::interfaces::enums::OptionTypes::OK_CANCEL_OPTION, nullptr,
        [weakHost, onOk = std::move(onOk)](const client::interfaces::gui::FormCallbackArgument& argument) {
            // Once the host is gone there is no mist to lift, and onOk is not run either.
            auto movie = weakHost.lock();
            if (!movie) {
                return;
            }
            const auto* mode = std::get_if<int>(&argument);
            // Only an int argument equal to 1 counts as consent; another number or another type of
            // argument just lifts the mist.
            if (mode && *mode == 1) {
                onOk();
            }
            movie->switchStartMenuMist(false);
        });
}

void Velbrook::onDeactivateApp() {
    auto host = _preloader ? _preloader->getInit() : nullptr;
    if (!host) {
        return;
    }
    // The sound state is read before it is changed, since onActivateApp depends on what it was at
    // this moment. Without a host the method has already returned and the earlier value stays.
    soundOnPreviously = ::util::Common::isSoundOn();
    if (soundOnPreviously) {
        host->toggleSound(false);
    }
    // The automatic start is stopped whether or not the sound was on, provided the host has a main
    // init.
    if (auto game = host->getMainInit()) {
        game->stopAutoStart();
    }
}

void Velbrook::onActivateApp() {
    auto host = _preloader ? _preloader->getInit() : nullptr;
    // Acts only if the last deactivation that had a host found the sound on.
    if (host && soundOnPreviously) {
        host->toggleSound(false);
    }
}

} // namespace mobile
