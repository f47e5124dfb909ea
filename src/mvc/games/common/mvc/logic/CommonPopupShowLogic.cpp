/*
 * Shows a popup through the GUI service and reports its closing as an action. After a successful
 * show the instance lets go of the service and lives on through the form's callback. Two signals
 * arrive on closing: the box's own event, which is noted first, and then the callback, which
 * builds the response, raises it and ends the instance. A watched registry tells whether the game
 * is still there to hear it.
 */
#include "mvc/games/common/mvc/logic/CommonPopupShowLogic.h"

#include "foundation/client/gui/components/LockScreen.h"
#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageResponseModel.h"

#include <variant>

namespace games::common::mvc::logic {

using actions::CommonActionsCreator;
using client::interfaces::gui::ConfigFormModel;
using client::interfaces::gui::WinFormEvent;

namespace {

// Closing a popup first tells this logic which button was pressed, then the popup's owner.
constexpr int BEFORE_THE_POPUP_CONTROLLER = 1;

std::shared_ptr<logging::Logger> logger() {
    // Entries of this logic appear under this name, which is not the class name, so log filters
    // have to use it.
    return logging::Logger::getLogger(
        "net.lumora.online.games.common.mvc.logic.CommonMessageBoxOverlayLogic");
}

} // namespace

void CommonPopupShowLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                        const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::SHOW_POPUP_ACTION) {
        if (auto popup = std::dynamic_pointer_cast<models::CommonPopupMessageModel>(model)) {
            showPopup(*popup);
        }
    } else if (actionId == CommonActionsCreator::HIDE_POPUP_ACTION) {
        logger()->fine("hide popup requested; popups close by their buttons only");
    }
}

void CommonPopupShowLogic::showPopup(const models::CommonPopupMessageModel& popup) {
    auto gui = Service<client::interfaces::gui::IGuiServices>();
    if (!gui) {
        logger()->warning("no GUI service, popup not shown: " + popup.Title.value_or("null"));
        return;
    }
    // Kept as a fallback for the response, in case no close event is at hand when the callback
    // runs.
    _messageType = popup.Type;
    // A strong reference for the form's callback, which keeps this instance alive while the popup
    // is open. The instance must already be owned by a shared_ptr.
    auto self = shared_from_this();
    auto form = std::make_shared<ConfigFormModel>(
        popup.Title.value_or(""), popup.Body.value_or(""), nullptr, popup.Type, popup.OptionType, popup.Stage,
        [self](const client::interfaces::gui::FormCallbackArgument& result) {
            self->messageCallback(result);
        },
        std::nullopt, std::nullopt, false, popup.Priority, false, -1, -1, std::vector<std::string>{}, 0);
    // The cast gives null when the popup has no lock or one of another type, and the form then
    // gets a null locker.
    form->setScreenLocker(std::dynamic_pointer_cast<client::gui::components::LockScreen>(popup.ScreenLock));
    const int messageId = gui->showMessage(form);
    // A negative id means the popup was not accepted. No closing is to be expected then, so
    // neither the registry nor a listener is set up.
    if (messageId < 0) {
        logger()->fine("popup refused: " + popup.Title.value_or("null"));
        return;
    }
    _registry = WatchedRegistry(getLogicFactory());
    listenForClose(
        std::dynamic_pointer_cast<platform::events::EventDispatcher>(gui->getMessageReference(messageId)));
    // The popup's callback keeps this instance; keeping the service as well would close a circle
    // through the message box.
    setService(std::monostate{});
}

void CommonPopupShowLogic::listenForClose(
    const std::shared_ptr<platform::events::EventDispatcher>& messageBox) {
    // Without a message box to listen to, the popup still works; messageCallback then relies on
    // its argument or on the stored type.
    if (!messageBox) {
        return;
    }
    // Weak, because the form's callback already keeps the instance alive; this listener only
    // leaves a note and should not prolong its life.
    std::weak_ptr<CommonPopupShowLogic> weak = shared_from_this();
    _subscriptions.add(
        *messageBox, WinFormEvent::FORM_CLOSED,
        platform::events::typedListener<WinFormEvent>([weak](const std::shared_ptr<WinFormEvent>& closed) {
            if (auto self = weak.lock()) {
                // Only remembered here. The response is built in messageCallback, which may be
                // called without the event.
                self->_closed = closed;
            }
        }),
        BEFORE_THE_POPUP_CONTROLLER);
}

void CommonPopupShowLogic::messageCallback(const client::interfaces::gui::FormCallbackArgument& result) {
    const auto* given = std::get_if<std::shared_ptr<WinFormEvent>>(&result);
    // An event passed to the callback takes precedence over the noted one. If the argument holds
    // another alternative or a null event, the noted one is used, and that may be null too.
    const auto closed = given && *given ? *given : _closed;
    auto response = std::make_shared<models::CommonPopupMessageResponseModel>();
    // Without an event the type comes from the request and the user's decision stays unset.
    response->MessageType = closed ? closed->MessageType() : _messageType;
    if (closed) {
        response->UserDecision = closed->PressedButtonName();
    }
    // The listener and the noted event are dropped before the action is raised, so handlers of
    // that action run with this popup already put away.
    _subscriptions.clear();
    _closed.reset();
    if (auto* registry = _registry.get()) {
        raiseAction(registry, CommonActionsCreator::POPUP_CLOSED_ACTION, response);
    } else {
        logger()->fine("popup closed after its game had gone: " + response->UserDecision.value_or("null"));
    }
    // Last, as the instance has served its one popup. The qualified name runs the base version
    // whatever a derived class makes of destroy.
    LogicBaseC::destroy();
}

} // namespace games::common::mvc::logic
