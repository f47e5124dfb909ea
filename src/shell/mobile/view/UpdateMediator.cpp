/*
 * Asks the update service once at start-up whether the app is current, and turns the answer into a
 * single event type for the listener or an update screen for the player. The splash goes up first,
 * then the request; its reply is parsed into the required flag, link and message that the screen
 * later reads. A current app, a failed check or a reminder that is not yet due hands over at once,
 * otherwise the player's tap decides. The reminder choice lives in local storage, so it carries
 * over to later starts.
 */
#include "shell/mobile/view/UpdateMediator.h"

#include "foundation/events/MobileEvent.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "host/client/interfaces/content/Content.h"
#include "platform/app/BrowserOpener.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/CurrentScheduler.h"
#include "shell/mobile/symbol/StartMenuSymbols.h"
#include "shell/mobile/util/LobbyServiceRequest.h"
#include "shell/mobile/view/StartMenuMediator.h"
#include "shell/util/DebugOutput.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace mobile::view {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;
using symbol::StartMenuSymbols;

namespace {

// Does nothing when the screen or the named child is missing, so artwork may lack an optional
// part.
void showChild(const std::shared_ptr<DisplayObjectContainer>& screen, const char* name, bool visible) {
    if (auto child = screen ? screen->getChildByName(name) : nullptr) {
        child->setVisible(visible);
    }
}

} // namespace

// Splash and request are set up here rather than in the constructor because the reply callback
// needs a weak pointer, which exists only once a shared pointer owns the object.
std::shared_ptr<UpdateMediator> UpdateMediator::create() {
    auto mediator = std::make_shared<UpdateMediator>(Key{});
    mediator->_splashScreen =
        std::dynamic_pointer_cast<MovieClip>(StartMenuSymbols::create(StartMenuSymbols::SPLASH_SCREEN));
    if (mediator->_splashScreen) {
        mediator->_splashScreen->gotoAndStop(1);
        showChild(mediator->_splashScreen, "restartLogin", false);
        showChild(mediator->_splashScreen, "status", false);
        mediator->addChild(mediator->_splashScreen);
    }
    mediator->logger->fine("start with lobby service. EGM");
    std::weak_ptr<UpdateMediator> weak = mediator;
    // An unanswered check would keep the splash for ever: after the time-out the app starts as
    // if the service could not be reached.
    mediator->_request = util::LobbyServiceRequest::send(
        params::MobileParameter::getUpdateRequest(), "mobileUpdateInfo", mediator->logger,
        [weak](const std::optional<std::string>& reply) {
            // The request must not keep the mediator alive, so a reply that arrives after its
            // release is dropped.
            if (auto self = weak.lock()) {
                if (reply) {
                    self->urlLoader_complete_update(*reply);
                } else {
                    self->handOver(events::MobileEvent::UPDATE_WS_NOT_AVAILABLE);
                }
            }
        });
    return mediator;
}

UpdateMediator::UpdateMediator(Key)
    : logger(logging::Logger::getLogger("at.brivane.mobile.view.UpdateMediator")) {}

UpdateMediator::~UpdateMediator() {
    if (_request) {
        _request->cancel();
    }
}

void UpdateMediator::urlLoader_complete_update(const std::string& reply) {
    logger->fine("Update-finished. urlLoader_complete_update");
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object; it therefore ends like an unreachable service.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (!json.is_object()) {
        handOver(events::MobileEvent::UPDATE_WS_NOT_AVAILABLE);
        return;
    }
    bool current = false;
    const auto state = json.find("UpdateState");
    if (state != json.end() && state->is_number()) {
        const double value = state->get<double>();
        current = value == STATE_ACTUELL;
        // Any number other than STATE_POSSIBLE_UPDATE counts as required, even an unknown one. For
        // STATE_ACTUELL the flag is set too but has no effect, since that case hands over before
        // the flag is read. A missing or non-numeric state leaves the flag at its initial value.
        requiredUpdate = value != STATE_POSSIBLE_UPDATE;
    }
    // A missing field and one of another type both read as empty text, so callers need only one
    // test.
    const auto text = [&json](const char* name) {
        const auto field = json.find(name);
        return field != json.end() && field->is_string() ? field->get<std::string>() : std::string();
    };
    const std::string link = text("UpdateLink");
    if (!link.empty()) {
        // The link is opened in the device browser: only a secure address is followed.
        if (link.rfind("https://", 0) == 0) {
            updateUrl = link;
        } else {
            logger->warning("The update link is refused: it is not an https address");
        }
    }
    messageServerText = text("Message").empty() ? DEFAULT_MESSAGE : text("Message");
    if (current) {
        handOver(events::MobileEvent::APP_HAS_ACTUAL_VERSION);
        return;
    }
    if (requiredUpdate) {
        // A required update wipes an earlier "next week" or "never" answer: -1 matches neither, so
        // the next optional update is shown again.
        storeRememberState(-1);
        showUpdateScreen();
        return;
    }
    if (reminderShowsScreen()) {
        showUpdateScreen();
    } else {
        handOver(events::MobileEvent::QUIT_UPDATE);
    }
}

// Decides from the stored answer whether an optional update is offered: 2 means never, 1 means
// after about a week, and any other value, such as 0 or -1, means at every start.
bool UpdateMediator::reminderShowsScreen() {
    const double state = localStorage.UserData()->rememberState();
    ::util::DebugOutput::trace("rememberState" + std::to_string(static_cast<long long>(state)));
    if (state == 2) {
        return false;
    }
    if (state != 1) {
        return true;
    }
    // "Next week" without a stored date cannot be timed, so the screen is shown.
    const auto date = localStorage.UpdateRemember();
    if (!date) {
        return true;
    }
    const double now = platform::loop::CurrentScheduler::get().epochMs();
    // The distance is rounded to whole days, so 6.5 days give floor(7.0) = 7 and show the screen,
    // while 6.4 give floor(6.9) = 6 and do not. The absolute value makes a clock set back by a
    // week count as well.
    return std::floor(std::abs(now - *date) / DAY_MS + 0.5) >= 7;
}

// Expects the reply's fields to be filled in already, as it copies them into the artwork and picks
// the buttons: a required update offers closing the app, an optional one offers skipping.
void UpdateMediator::showUpdateScreen() {
    _update =
        std::dynamic_pointer_cast<DisplayObjectContainer>(StartMenuSymbols::create(StartMenuSymbols::UPDATE));
    if (!_update) {
        return;
    }
    if (auto version = std::dynamic_pointer_cast<TextField>(_update->getChildByName("versionTxt"))) {
        const auto& number = params::MobileParameter::APP_VERSION_NUMBER;
        // The text "undefined" stands for an unset version and shows nothing; "1.2" would show as
        // "v1.2".
        version->setText(number == "undefined" ? "" : "v" + number);
    }
    if (auto message = std::dynamic_pointer_cast<TextField>(_update->getChildByName("messageTxt"))) {
        message->setText(messageServerText);
    }
    showChild(_update, "updateIsRequiredInfoTxt", requiredUpdate);
    showChild(_update, "closeAppBut", requiredUpdate);
    showChild(_update, "quitUpdateBut", !requiredUpdate);
    if (auto button = std::dynamic_pointer_cast<platform::display::SimpleButton>(
            _update->getChildByName("updateBut"))) {
        // Without an accepted link the button is disabled and gets no listener below.
        button->setEnabled(!updateUrl.empty());
    }
    if (!updateUrl.empty()) {
        listenTap(_updateListeners, _update, "updateBut", [this] {
            // Clearing the whole group also silences the screen's other button, so a second tap
            // cannot start another action.
            _updateListeners.clear();
            // A function set in openPage takes the place of the device browser, and its outcome is
            // not checked.
            if (StartMenuMediator::openPage) {
                StartMenuMediator::openPage(updateUrl);
            } else if (!platform::app::BrowserOpener().open(updateUrl)) {
                logger->warning("The update page could not be opened in the browser");
            }
            client::interfaces::content::Content::closeApp();
        });
    }
    if (requiredUpdate) {
        listenTap(_updateListeners, _update, "closeAppBut", [this] {
            _updateListeners.clear();
            // The event goes out before the app is asked to close, so listeners hear of it first.
            handOver(events::MobileEvent::CLOSE_APP_WITHOUT_UPDATE);
            client::interfaces::content::Content::closeApp();
        });
    } else {
        listenTap(_updateListeners, _update, "quitUpdateBut", [this] {
            // The update screen stays visible beneath the reminder question, but its buttons no
            // longer react.
            _updateListeners.clear();
            _updateRemember = std::dynamic_pointer_cast<MovieClip>(
                StartMenuSymbols::create(StartMenuSymbols::UPDATE_REMEMBER_GUI));
            // Without the question's artwork the update is skipped and the stored answer stays as
            // it was.
            if (!_updateRemember) {
                handOver(events::MobileEvent::QUIT_UPDATE);
                return;
            }
            // Shared by the three buttons: the first answer removes all three listeners, is
            // stored, and only then lets the app go on. The date is written for "next week" alone,
            // the one answer whose check reads it.
            const auto answer = [this](double state, bool rememberDate) {
                _rememberListeners.clear();
                if (rememberDate) {
                    localStorage.setUpdateRemember(platform::loop::CurrentScheduler::get().epochMs());
                }
                storeRememberState(state);
                handOver(events::MobileEvent::QUIT_UPDATE);
            };
            listenTap(_rememberListeners, _updateRemember, "butRemEverytime", [answer] { answer(0, false); });
            listenTap(_rememberListeners, _updateRemember, "butRemNextWeek", [answer] { answer(1, true); });
            listenTap(_rememberListeners, _updateRemember, "butRemNever", [answer] { answer(2, false); });
            _update->addChild(_updateRemember);
        });
    }
    addChild(_update);
}

// Reads the whole user record, changes one value and writes the record back, so its other values
// are kept.
void UpdateMediator::storeRememberState(double state) {
    auto user = localStorage.UserData();
    user->setRememberState(state);
    localStorage.setUserData(*user);
}

void UpdateMediator::handOver(const char* type) {
    dispatchEvent(std::make_shared<events::MobileEvent>(type, nullptr, true));
}

// A missing screen or child is skipped silently; the listener lasts until its group is cleared.
void UpdateMediator::listenTap(platform::events::Subscriptions& subscriptions,
                               const std::shared_ptr<DisplayObjectContainer>& screen, const char* name,
                               std::function<void()> onTap) {
    if (auto child = screen ? screen->getChildByName(name) : nullptr) {
        subscriptions.add(*child, platform::input::MouseEvent::CLICK,
                          [onTap = std::move(onTap)](const platform::events::EventPtr&) { onTap(); });
    }
}

} // namespace mobile::view
