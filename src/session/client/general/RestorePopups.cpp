/*
 * Builds the popups around a game restore and hands each to the GUI service in charge at that
 * moment. A show call first looks up the service, then has popup() fill in the text class and
 * rotation, then passes the result on. The notice and the question go through showUntilAnswered,
 * which tries again after a refusal, while the replay and disconnect popups get a single attempt.
 * Between calls only the own factory and the service and id of the replay popup are kept, and
 * hideReplayInProgress clears the latter two.
 */
#include "session/client/general/RestorePopups.h"

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "platform/display/DisplayObject.h"
#include "session/client/interfaces/general/IContentHolder.h"

namespace client::general {

namespace {

using interfaces::enums::MessageTypes;
using interfaces::enums::OptionTypes;
using interfaces::restore::IRestoreNotices;

// A content of the game framework has these texts among its common texts; any other content,
// or none, among the host's.
std::string textClass() {
    // A dynamic pointer cast of null gives null, so a missing content and one that is no holder
    // both end in the base text class.
    const auto holder = std::dynamic_pointer_cast<interfaces::general::IContentHolder>(
        settings::VariableHolder::getInstance().currentContent());
    const auto content = holder ? holder->heldContent() : nullptr;
    return std::dynamic_pointer_cast<interfaces::general::IFrameworkContent>(content)
               ? IRestoreNotices::MVC_CONTENT_TEXT_CLASS
               : IRestoreNotices::BASE_CONTENT_TEXT_CLASS;
}

// Turned with the game, as every dialog of the framework is.
IRestoreNotices::Popup popup(std::string titleId, std::string messageId, int messageType, int optionType,
                             std::string level, double lockAlpha, std::function<void()> onClose = nullptr,
                             std::function<void(const std::string&)> onAnswer = nullptr) {
    // Values are matched by position, so their order has to follow that of Popup. Text class and
    // rotation are fixed here: a popup shown again later keeps those of its first attempt.
    return {std::move(titleId), std::move(messageId),
            messageType,        optionType,
            std::move(level),   lockAlpha,
            std::move(onClose), std::move(onAnswer),
            textClass(),        params::MobileParameter::getRotationFactor()};
}

} // namespace

RestorePopups::RestorePopups(std::weak_ptr<interfaces::service::IServiceFactory> ownFactory)
    : _ownFactory(std::move(ownFactory)) {}

bool RestorePopups::showRestoreNotice(std::function<void()> onClose) {
    const auto notices = noticesOf(_ownFactory.lock());
    if (!notices) {
        return false;
    }
    // True is returned even if this first attempt is refused, since the notice is then waiting for
    // its next one.
    showUntilAnswered(notices,
                      popup("restoreStartedTitle", "restoreStartedBody", MessageTypes::INFORMATION_MESSAGE,
                            OptionTypes::DEFAULT_OPTION, "NOTIFICATION", 0, std::move(onClose)));
    return true;
}

void RestorePopups::showReplayInProgress() {
    // The service is remembered because the running game's factory may have changed by the time
    // the popup is hidden, and the id means something only to the service that gave it.
    _replayNotices = currentNotices();
    _replayPopupId =
        _replayNotices
            ? _replayNotices->showMessage(popup("processingRestoreTitle", "processingRestore",
                                                MessageTypes::INFORMATION_MESSAGE,
                                                OptionTypes::NO_BUTTON_OPTION, "GAME_MESSAGE", 0.7))
            : IRestoreNotices::REFUSED;
}

void RestorePopups::hideReplayInProgress() {
    // After a refusal there is nothing to hide. Both fields are reset below, so a second call does
    // nothing.
    if (_replayNotices && _replayPopupId != IRestoreNotices::REFUSED) {
        _replayNotices->hideMessage(_replayPopupId);
    }
    _replayNotices = nullptr;
    _replayPopupId = IRestoreNotices::REFUSED;
}

bool RestorePopups::askToGoOn(std::function<void(const std::string& button)> onAnswer) {
    const auto notices = currentNotices();
    if (!notices) {
        return false;
    }
    showUntilAnswered(notices,
                      popup("restoreComplitedTitle", "restoreCompletedBody", MessageTypes::QUESTION_MESSAGE,
                            OptionTypes::YES_NO_OPTION, "NOTIFICATION", 0, nullptr, std::move(onAnswer)));
    return true;
}

void RestorePopups::showDisconnected() {
    if (const auto notices = currentNotices()) {
        notices->showMessage(popup("disconnected", "disconnectedFromGame", MessageTypes::ERROR_MESSAGE,
                                   OptionTypes::NO_BUTTON_OPTION, "FATAL_ERROR", 0.5));
    }
}

std::shared_ptr<IRestoreNotices>
RestorePopups::noticesOf(const std::shared_ptr<interfaces::service::IServiceFactory>& factory) {
    return std::dynamic_pointer_cast<IRestoreNotices>(factory ? factory->getGuiServices() : nullptr);
}

// The own factory is used only when no factory is current. A current factory whose GUI service is
// no IRestoreNotices gives null, without falling back.
std::shared_ptr<IRestoreNotices> RestorePopups::currentNotices() const {
    const auto current = settings::VariableHolder::getInstance().getServiceFactory();
    return noticesOf(current ? current : _ownFactory.lock());
}

void RestorePopups::showUntilAnswered(const std::shared_ptr<IRestoreNotices>& notices,
                                      IRestoreNotices::Popup popup) {
    // The popup is passed without a move because it is still needed if it is refused.
    if (notices->showMessage(popup) != IRestoreNotices::REFUSED) {
        return;
    }
    // The callback is handed to the very service it calls, so it holds that service weakly and
    // does not keep it alive. If the service is gone by then, the popup is dropped.
    const std::weak_ptr<IRestoreNotices> weakNotices = notices;
    notices->whenShownPopupCloses([weakNotices, popup = std::move(popup)] {
        if (const auto again = weakNotices.lock()) {
            showUntilAnswered(again, popup);
        }
    });
}

} // namespace client::general
