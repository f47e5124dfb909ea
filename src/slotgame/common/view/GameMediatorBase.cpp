/*
 * Runs the common half of a win presentation: it answers a reset request, cuts a presentation
 * short and raises actions through the views factory. handleAction turns action ids into calls of
 * steps, some of them virtual so that a game's mediator can replace them. Delayed calls hang on
 * _tweenOwner and clean-up on cancelCommand, so abortCurrentWinPresentation can end both together.
 * winPresentationModel, set at each reset, tells later steps whether the win is a background one.
 */
#include "slotgame/common/view/GameMediatorBase.h"

#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionError.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/animation/ReelWindowAnimation.h"
#include "reels/ui/AutoSizeTextFieldController.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/common/logic/BrivaneGuiServicesLogic.h"
#include "slotgame/common/view/GameArt.h"

namespace common::view {

using A = common::actions::BrivaneActionCreator;

namespace {
const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.brivane.common.view.GameMediatorBase");
    return instance;
}
} // namespace

// Other ids fall through without effect. An override has to pass these two on to this method or
// handle them itself, or the reset goes unanswered and the abort does nothing.
void GameMediatorBase::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                    const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == A::RESET_WIN_PRESENTATION_ACTION) {
        onResetWinPresentation(std::dynamic_pointer_cast<models::WinPresentationModel>(model));
    } else if (actionId == A::ABORT_CURRENT_WIN_PRESENTATION) {
        abortCurrentWinPresentation();
    }
}

void GameMediatorBase::destroy() {
    _destroyed = true;
    // Cleared, not applied: on destroy the cancel functions are dropped without being run.
    cancelCommand->clear();
    MediatorBase::destroy();
}

void GameMediatorBase::onResetWinPresentation(const std::shared_ptr<models::WinPresentationModel>& model) {
    // Stored before the branch, so that an overridden step already sees the new model. A null or
    // wrongly typed model replaces the old one and takes the ordinary path.
    winPresentationModel = model;
    if (model && model->isBackgroundWin) {
        resetBackgroundWinPresentation();
    } else {
        resetWinPresentation();
    }
}

void GameMediatorBase::resetBackgroundWinPresentation() {
    // The owner makes the wait abortable: an abort within the default 1 second removes the call,
    // and RESET_WIN_PRESENTATION_DONE is then not raised by it.
    platform::tween::CurrentTweenEngine::get().delayedCall(_tweenOwner, backgroundWinResetDuration,
                                                           [this] { resetWinPresentationDone(); });
}

void GameMediatorBase::resetWinPresentation() {
    resetWinPresentationDone();
}

void GameMediatorBase::resetWinPresentationDone() {
    raise(A::RESET_WIN_PRESENTATION_DONE);
}

void GameMediatorBase::setWinToPanel() {
    updateWinMeter();
    startSkipWin();
}

void GameMediatorBase::updateWinMeter() {
    raise(A::UPDATE_WIN_METER);
}

void GameMediatorBase::startSkipWin() {
    disableOneShotStart();
    enableSkipWin();
}

void GameMediatorBase::disableOneShotStart() {
    raise(A::DISABLE_ONE_SHOT_START);
}

void GameMediatorBase::enableSkipWin() {
    raise(A::ENABLE_SKIP_WIN);
}

void GameMediatorBase::abortCurrentWinPresentation() {
    // Timed calls go first and cancelCommand runs last, so a call that a cancel function times on
    // the owner outlives this abort.
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*_tweenOwner);
    // With their timing gone, the win cells would never end: their pictures would stay and
    // their done callbacks never come, so they are taken away here.
    for (const auto& weakWindow : _winCellWindows) {
        if (auto window = weakWindow.lock()) {
            slot::animation::ReelWindowAnimation::abandonAll(window);
        }
    }
    // Set only while the cancel functions run, so that they can tell an abort from a normal end
    // through cancelCommandInvoked().
    _cancelCommandInvoked = true;
    cancelCommand->apply();
    _cancelCommandInvoked = false;
}

void GameMediatorBase::addWinCellWindow(
    const std::shared_ptr<slot::animation::IReelWindowDisplayAdapter>& window) {
    // Expired entries are dropped at each addition, so windows that are gone do not pile up. A
    // live window added twice stays in twice.
    std::erase_if(_winCellWindows, [](const auto& known) { return known.expired(); });
    _winCellWindows.push_back(window);
}

std::unique_ptr<ui::StopSoundGuard>
GameMediatorBase::createSoundGuard(platform::sound::SoundChannelPtr soundChannel) {
    return std::make_unique<ui::StopSoundGuard>(cancelCommand, std::move(soundChannel));
}

bool GameMediatorBase::showHelpEnabled() const {
    auto gui = common::logic::BrivaneGuiServicesLogic::GuiService();
    auto global = gui ? gui->getGlobalParameters() : nullptr;
    // No service or no parameters counts as help off.
    return global && global->showHelp;
}

void GameMediatorBase::initPaylineHelp(
    const std::shared_ptr<platform::display::DisplayObjectContainer>& placeHolder, double x, double y) {
    if (!showHelpEnabled() || !placeHolder) {
        return;
    }
    auto clip =
        std::dynamic_pointer_cast<platform::display::MovieClip>(GameArt::create("help", "HelpPaylines"));
    if (!clip) {
        return;
    }
    using common::localization::BrivaneLocalization;
    for (const auto& [field, key] :
         {std::pair{"title", "helpPaylinesTitle"}, std::pair{"message", "helpPaylinesMessage"}}) {
        // A field that the art lacks is skipped, and the rest of the bubble still shows.
        if (auto text =
                std::dynamic_pointer_cast<platform::display::TextField>(clip->getChildByName(field))) {
            ui::AutoSizeTextFieldController(text).setText(BrivaneLocalization::translate(key));
        }
    }
    // Shifts the clip so that it points at the given spot: for (200, 300) the clip sits at (140,
    // 145).
    clip->setX(x - 60);
    clip->setY(y - 155);
    // The callback deletes the bubble from inside its own deactivate, which touches no member
    // after that call.
    _paylineHelp = std::make_unique<HelpButton>(placeHolder, clip, [this] { _paylineHelp.reset(); });
    _paylineHelp->activate();
}

void GameMediatorBase::deactivatePaylineHelp() {
    if (_paylineHelp) {
        _paylineHelp->deactivate();
    }
}

void GameMediatorBase::raise(const std::string& actionId) {
    // Without a factory the action is dropped silently.
    if (auto* factory = ViewFactory()) {
        factory->invokeAction(actionId, nullptr);
    }
}

void GameMediatorBase::presentationDone() {
    raise(A::PRESENTATION_DONE);
}

bool GameMediatorBase::isBackgroundWin() const {
    return winPresentationModel && winPresentationModel->isBackgroundWin;
}

void GameMediatorBase::later(double seconds, std::function<void()> call) {
    platform::tween::CurrentTweenEngine::get().delayedCall(_tweenOwner, seconds, std::move(call));
}

std::function<void()> GameMediatorBase::whileAlive(std::function<void()> call) {
    return [this, alive = std::weak_ptr<platform::Object>(_tweenOwner), call = std::move(call)] {
        // The weak pointer is tested first, because _destroyed is read through this and must not
        // be touched once the owner has expired.
        if (alive.lock() && !_destroyed) {
            call();
        }
    };
}

void GameMediatorBase::stopReels(slot::spin::SpinController* reels, slot::model::StopSymbolSet& stops,
                                 const models::StopSpinningModel& model) {
    // A missing result leaves the reels spinning and the stop symbols as they were.
    if (!reels || !model.reelGameResult) {
        return;
    }
    reels->setReelPosition(*model.reelGameResult);
    reels->stopSpinning();
    stops.update(*model.reelGameResult);
}

void GameMediatorBase::fail(const std::string& text) {
    auto* factory = ViewFactory();
    auto* guard = factory ? factory->errorGuard() : nullptr;
    // Without a guard the text is only logged, and the round is not ended here.
    if (!guard) {
        logger()->severe(text);
        return;
    }
    // Thrown inside the guard's dispatch, so that the guard gets the error and not the tween
    // engine running the timed step. The function holds text by reference, so it must run before
    // fail returns.
    guard->dispatch("a timed step of the game view",
                    [&text] { throw online::mvc::client::interfaces::actions::ActionError(text); });
}

} // namespace common::view
