/*
 * Keeps hold of one popup at a time and decides which request may take its place. showMessage
 * compares levels, clears the old popup through hideMessage, then configures, places and numbers
 * the form; the form's closing event comes back through onFormClosed, which hands the answer to
 * the request's callback. Successive popups may use the same form object, so the old listener has
 * to be gone before a new one is added.
 */
#include "gui/services/gui/MessagesController.h"

#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/enums/WinFormButtonIds.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"

#include <cmath>
#include <variant>

namespace services::gui {

using client::interfaces::enums::OptionTypes;
using client::interfaces::enums::WinFormButtonIds;
using client::interfaces::gui::ConfigFormModel;
using client::interfaces::gui::WinFormEvent;
using client::util::Constants;

namespace {

constexpr int ID_COUNT = 10;
constexpr double ROTATED_POSITION = 450;

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.Lumora.online.client.gui.MessagesController");
}

} // namespace

MessagesController::MessagesController() = default;

// The listener's lambda holds a bare this and the shared form may outlive the controller, so a
// later closing event would reach a destroyed object.
MessagesController::~MessagesController() {
    if (_visibleForm && _closedListener) {
        _visibleForm->removeEventListener(*_closedListener);
    }
}

int MessagesController::showMessage(const client::interfaces::gui::ConfigFormModelPtr& request,
                                    const std::shared_ptr<forms::winform::WinForm>& form) {
    logger()->fine("showMessage invoked. ConfigModel = " +
                   (request ? request->toString() : std::string("null")));
    if (!form || !request) {
        logger()->finer("given parameters are null. Cannot continue.");
        return REFUSED;
    }
    // An equal level replaces the popup: with level 2 showing, a request of level 1 is refused and
    // one of level 2 takes over. Refusing before hideMessage leaves the shown popup untouched.
    if (_visibleForm && _visibleForm->MessageLevel() > request->MessageLevel()) {
        return REFUSED;
    }
    hideMessage(-1);
    if (request->Rotate() > 0) {
        form->setRotation(request->Rotate());
    }
    _visibleForm = form;
    form->configure(request);
    if (request->callbackRef()) {
        _closedListener =
            form->addEventListener(WinFormEvent::FORM_CLOSED,
                                   [this](const platform::events::EventPtr& event) { onFormClosed(event); });
    }
    const int id = generateNewId();
    placeForm(*request);
    form->setMessageId(id);
    return id;
}

void MessagesController::placeForm(const ConfigFormModel& request) {
    const auto& form = _visibleForm;
    const auto& parentClip = request.parentMC();
    const double loaderWidth = forms::winform::WinForm::LOADER_SIZE.x;
    // Before start-up has measured the loading form there is no common width: the drawn one stays.
    if (loaderWidth > 0) {
        form->setWidth(loaderWidth);
        if (parentClip) {
            form->setWidth(form->reportedWidth() / Constants::STAGE_SCALE_X);
        }
        form->setScaleY(form->scaleX());
    }

    const auto corner =
        calculateWindowPosition(form->visibleFormBottom(), form->visibleFormRight(), parentClip != nullptr);
    form->setX(corner.x);
    form->setY(corner.y);
    form->setVisible(true);

    const bool customBackground = form->CustomBackgroundRef() != nullptr;
    // A value of -1 keeps the centred position. Any other value marks the popup's middle, so 300
    // with a reported width of 200 gives x = 200; with a custom background x is 300 itself.
    if (request.PosX() != -1) {
        form->setX(std::trunc(request.PosX()) - (customBackground ? 0 : form->reportedWidth() / 2));
    }
    if (request.PosY() != -1) {
        form->setY(std::trunc(request.PosY()) - (customBackground ? 0 : form->reportedHeight() / 2));
    }
    // Must come last, because a rotated popup overrides the scale and position set above,
    // including PosX and PosY.
    if (request.Rotate() > 0) {
        form->setScaleX(1);
        form->setScaleY(1);
        form->setX(ROTATED_POSITION);
        form->setY(ROTATED_POSITION);
    }

    auto target = parentClip ? parentClip
                             : std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                                   client::settings::VariableHolder::getInstance().StageMC());
    if (!target) {
        logger()->warning("There is no clip to show the popup in.");
        return;
    }
    putLockBeneath(request, target);
    target->addChild(form);
}

// An overlay that its caller has not put anywhere goes right beneath the popup, so that nothing
// under the popup takes input while it shows.
void MessagesController::putLockBeneath(
    const ConfigFormModel& request,
    const std::shared_ptr<platform::display::DisplayObjectContainer>& target) {
    const auto& lock = request.ScreenLocker();
    // An overlay that already has a parent is not remembered either, so hideMessage leaves its
    // removal to the caller.
    if (!lock || lock->parent()) {
        return;
    }
    target->addChild(lock);
    _visibleLock = lock;
}

// An id of -1 hides whatever shows; another id must match, so a late call for a replaced popup
// does not close its successor. The request's callback is not run from here.
void MessagesController::hideMessage(int messageId) {
    if (!_visibleForm) {
        logger()->finer("there is no message to hide.");
        return;
    }
    if (messageId != -1 && messageId != _visibleForm->MessageId()) {
        logger()->finer("messageId's don't match. CurrentID = " + std::to_string(_visibleForm->MessageId()) +
                        ", given id = " + std::to_string(messageId));
        return;
    }
    // Read before removeChild, which clears the form's parent; the overlay check below still needs
    // it.
    const auto owner = _visibleForm->parent();
    if (owner) {
        owner->removeChild(_visibleForm);
    }
    if (_visibleLock && owner && _visibleLock->parent() == owner) {
        _visibleLock->removeScreen();
    }
    _visibleLock.reset();
    if (_closedListener) {
        _visibleForm->removeEventListener(*_closedListener);
        _closedListener.reset();
    }
    _visibleForm.reset();
}

// Ids wrap within ten values, 9 being followed by 0, so they do not collide with the -1 that means
// any popup.
int MessagesController::generateNewId() {
    _lastMessageId = (_lastMessageId + 1) % ID_COUNT;
    return _lastMessageId;
}

// Inside a parent clip the size is scaled to stage units, centred there, and the result divided
// back into the clip's units. For example, with a stage width of 800 and a scale of 0.5, a width
// of 200 becomes 100, x is 350 on the stage and 700 in the clip.
platform::display::Point MessagesController::calculateWindowPosition(double formHeight, double formWidth,
                                                                     bool hasParentMC) {
    double height = std::trunc(formHeight);
    double width = std::trunc(formWidth);
    if (hasParentMC) {
        width = std::trunc(width * Constants::STAGE_SCALE_X);
        height = std::trunc(height * Constants::STAGE_SCALE_Y);
    }
    double x = Constants::STAGE_WIDTH / 2 - width / 2;
    double y = Constants::STAGE_HEIGHT / 2 - height / 2;
    if (hasParentMC) {
        x /= Constants::STAGE_SCALE_X;
        y /= Constants::STAGE_SCALE_Y;
    }
    return {x, y};
}

void MessagesController::onFormClosed(const platform::events::EventPtr& event) {
    if (!_visibleForm) {
        return;
    }
    // The callback may show the next popup on this form, which replaces what is held here.
    const auto callback = _visibleForm->getCallbackRef();
    const int optionType = _visibleForm->getOptionType();
    // Cleared before the callback runs: a popup shown from the callback may store its own overlay
    // here, and a later reset would lose it.
    _visibleLock.reset();
    if (!callback) {
        return;
    }
    const auto closed = std::dynamic_pointer_cast<WinFormEvent>(event);
    if (optionType == OptionTypes::YES_NO_OPTION) {
        callback(closed);
    } else if (optionType == OptionTypes::OK_CANCEL_OPTION) {
        // Any button other than OK, or an event of another type, counts as cancel and answers 0.
        const bool ok = closed && closed->PressedButtonName() == WinFormButtonIds::OK;
        callback(ok ? 1 : 0);
    } else {
        callback(std::monostate{});
    }
}

} // namespace services::gui
