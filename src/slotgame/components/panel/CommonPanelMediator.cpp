/*
 * Drives the slot panel: shows credit, win and bet in points and turns clicks and keys into
 * actions on the views factory. setGuiInstance() builds the controls; afterwards handleAction()
 * stores what the game reports, updateState() derives from it which buttons are enabled, and
 * updateGameStatusDisplay() picks the status line. A win to account is counted from the win meter
 * into the credit by timed steps that end in an action reporting it done. The steps and the other
 * delays capture this, so cancelOwnWork() has to end them before the mediator goes.
 */
#include "slotgame/components/panel/CommonPanelMediator.h"

#include "foundation/events/MobileEvent.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/display/DisplayEvents.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/TimerEvent.h"
#include "platform/number/NumberText.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/ui/KinoletPlayer.h"
#include "reels/ui/external/ExternalPanel.h"
#include "session/client/interfaces/money/CurrencyConfiguration.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/common/localization/Placeholders.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/logic/BrivaneGuiServicesLogic.h"
#include "slotgame/components/panel/PanelButton.h"
#include "slotgame/components/panel/PanelKeys.h"
#include "slotgame/components/panel/PanelPageBridge.h"
#include "slotgame/components/panel/PanelSounds.h"
#include "slotgame/components/youwon/YouWon.h"

#include <cmath>

namespace components::panel {

namespace {

using A = common::actions::BrivaneActionCreator;
using C = games::common::mvc::actions::CommonActionsCreator;
using S = games::slot::common::actions::SlotCommonActionsCreator;
using common::localization::BrivaneLocalization;
using common::localization::replaceFirst;
using games::common::mvc::models::CommonMeterModel;

// The kiosks' own currencies: the one of a kiosk without kioskEur and kioskRub, and the rouble.
constexpr const char* KIOSK_CURRENCY = "Kč";
constexpr const char* KIOSK_RUB_CURRENCY = "₽";
// The number of points whose price a kiosk shows, in place of the price of a single point.
constexpr double KIOSK_POINTS = 25;
constexpr double KIOSK_RUB_POINTS = 50;
// Shown as it stands, without asking the denomination.
constexpr double KIOSK_PL_POINT_VALUE = 0.04;

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.brivane.components.panel.CommonPanelMediator");
    return instance;
}

// An unknown amount gives an empty text, which keeps it apart from a known 0.
std::string pointsText(const std::optional<double>& points) {
    return points ? platform::number::toString(*points) : std::string();
}

platform::tween::TweenEngine& tweens() {
    return platform::tween::CurrentTweenEngine::get();
}

// Null while there is no gui service, so each caller checks the result before reading a flag.
std::shared_ptr<::client::interfaces::gui::model::GlobalConfigModel> globalParameters() {
    const auto gui = common::logic::BrivaneGuiServicesLogic::GuiService();
    return gui ? gui->getGlobalParameters() : nullptr;
}

} // namespace

CommonPanelMediator::CommonPanelMediator() = default;

// Repeats the clean-up of destroy() for a mediator that is dropped without it.
CommonPanelMediator::~CommonPanelMediator() {
    cancelOwnWork();
}

std::string CommonPanelMediator::countLabel(std::int32_t count) {
    return count == ENDLESS ? "∞" : std::to_string(count);
}

void CommonPanelMediator::turnClockHands(const platform::display::MovieClipPtr& clockButton,
                                         const platform::loop::LocalTime& time) {
    const auto clock = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        clockButton ? clockButton->getChildByName("clock") : nullptr);
    if (!clock) {
        return;
    }
    if (const auto hour = clock->getChildByName("hourHand")) {
        // The hour hand moves in steps of 6 degrees, five per hour and one more for every full 12
        // minutes. At 3:30 that is 15 + 2 = 17 steps, or 102 degrees; 15:30 gives 462, the same
        // position one turn later.
        hour->setRotation(6.0 * (5 * time.hours + std::floor(time.minutes / 12.0)));
    }
    if (const auto minute = clock->getChildByName("minuteHand")) {
        minute->setRotation(6.0 * time.minutes);
    }
}

// Works on the gui passed in rather than on _gui, so a subclass can call it before the common
// set-up. Art without the marker or the background is left as it is.
void CommonPanelMediator::showPlayModeLook(const ICommonPanelGui& gui) const {
    const bool realPlay = params::MobileParameter::REALPLAY;
    if (const auto marker = gui.demoPanelGui()) {
        marker->setVisible(!realPlay);
    }
    if (const auto background = gui.panelBackgroundGui()) {
        background->gotoAndStop(realPlay ? "normal" : "demo");
    }
}

// One object plays two roles: _gui gives the named controls, _clip the stage and the events.
// Without both, nothing below is set up.
void CommonPanelMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<ICommonPanelGui>(gui);
    _clip = std::dynamic_pointer_cast<platform::display::DisplayObject>(gui);
    if (!_gui || !_clip) {
        logger()->severe("The panel view does not offer the panel's controls");
        return;
    }
    _gameOverText = BrivaneLocalization::translate("gameOverLabel");
    _autoStartInfoText = BrivaneLocalization::translate("XofYGames");
    // Meters and buttons are made first, since the state updates and the page bridge further down
    // work on them.
    setUpMeters();
    setUpPrimaryButton();
    setUpButton(_autoStartButton, _gui->autoStartButtonGui(), [this] { onAutoStartButton(); });
    setUpButton(_goToStartMenuButton, _gui->goToStartMenuButtonGui(), [this] { onGoToStartMenuButton(); });
    setUpButton(_betPlusButton, _gui->betPlusButtonGui(), [this] { onBetPlus(); });
    setUpButton(_betMinusButton, _gui->betMinusButtonGui(), [this] { onBetMinus(); });
    setUpButton(_winTableButton, _gui->winTableButtonGui(), [this] { onWinTableButton(); });
    for (std::size_t i = 0; i < _autoStartMenuButtons.size(); ++i) {
        const auto clip = _gui->autoStartMenuButtonGui(static_cast<std::int32_t>(i));
        // The index is captured by value and picks both the label here and the count sent on a
        // click, so menu button i always stands for autoStartRoundCounts[i].
        setUpButton(_autoStartMenuButtons[i], clip, [this, i] { onAutoStartRoundButton(i); });
        if (const auto label =
                std::dynamic_pointer_cast<platform::display::TextField>(PanelButton::getLabel(clip))) {
            label->setText(countLabel(autoStartRoundCounts[i]));
        }
    }
    PanelButton::translateButton(_gui->autoStartButtonGui(), "autoStartLabel");
    PanelButton::translateButton(_gui->winTableButtonGui(), "payTableLabel");

    // The spin proxy takes the primary button from the start; the gamble later activates its
    // collect proxy on the same stack.
    _panelController->primaryButtonStack->activate(*_spinButton);

    _listeners.add(*_clip, platform::display::DisplayEvents::ADDED_TO_STAGE,
                   [this](const platform::events::EventPtr&) { onAddedToStage(); });
    _listeners.add(_clockTimer, platform::loop::TimerEvent::TIMER,
                   [this](const platform::events::EventPtr&) { updateClock(); });
    // A clip that is already on the stage sends no event for it, so its handler is called
    // directly.
    if (_clip->stage()) {
        onAddedToStage();
    }

    setWin(0);
    // Forced, so that the menu starts closed whatever state the art was drawn in.
    showAutoStartMenu(false, true);
    if (_goToStartMenuButton.controller) {
        _goToStartMenuButton.controller->setEnabled(true);
        _goToStartMenuButton.controller->setActive(false);
    }
    updateState();
    updateGameStatusDisplay();
    _namedState->setState(STATE_IDLE);
    // The bridge receives copies of the controller pointers, so it has to be wired after the
    // buttons were made.
    wirePageBridge();

    const auto parameters = globalParameters();
    // On a kiosk the bet buttons stay enabled at both ends of the bet range; see updateState().
    _loopBetIndex = parameters && parameters->kioskMode;
    if (kioskMode()) {
        timer = std::make_shared<platform::loop::Timer>(parameters->kioskTimeout, 0);
        // Made last: the updateState() call above finds no timer and leaves the kiosk rules alone,
        // and the first countdown starts here.
        _kioskTimer = std::make_unique<KioskTimer>(timer);
        restartKioskTimer();
    }
}

void CommonPanelMediator::setUpMeters() {
    // Gives no controller for a field the art lacks, which is why the setters check theirs before
    // writing.
    const auto meter = [](const std::shared_ptr<platform::display::TextField>& field) {
        std::unique_ptr<ui::AutoSizeTextFieldController> controller;
        if (field) {
            controller = std::make_unique<ui::AutoSizeTextFieldController>(field, "right", "center", 10);
            // Removes the text drawn in the art, so a meter stays blank until its first value
            // arrives.
            controller->setText("");
        }
        return controller;
    };
    _creditValue = meter(_gui->creditValueGui());
    _winValue = meter(_gui->winValueGui());
    _betValue = meter(_gui->betValueGui());
    const auto caption = [](const std::shared_ptr<platform::display::TextField>& field, const char* key) {
        if (field) {
            field->setText(BrivaneLocalization::translate(key));
        }
    };
    caption(_gui->creditLabelGui(), "creditLabel");
    caption(_gui->winLabelGui(), "winLabel");
    caption(_gui->betLabelGui(), "betLabel");
    caption(_gui->autoStartMenuLabelGui(), "maximumGames");
}

void CommonPanelMediator::setUpPrimaryButton() {
    const auto clip = _gui->spinButtonGui();
    std::shared_ptr<ui::ButtonController> controller;
    if (clip) {
        controller = std::make_shared<ui::ButtonController>(clip, &PanelButton::setSpinButtonState);
    } else {
        // Without its clip the stack still works; the button is then a clip nobody sees.
        auto placeholder = std::make_shared<platform::display::MovieClip>();
        placeholder->setTotalFrames(8);
        controller = std::make_shared<ui::ButtonController>(placeholder);
    }
    // Kept beside the PrimaryButton because key presses and the page bridge act on the controller
    // itself.
    _primaryController = controller;
    _primaryButton = std::make_shared<buttonstack::PrimaryButton>(
        controller, std::dynamic_pointer_cast<platform::display::TextField>(PanelButton::getLabel(clip)),
        PanelButton::getIcon(clip), BrivaneLocalization::translate("spinLabel"));
    // Set on the shared controller object, through which the gamble mediator finds the stack after
    // INIT_VIEWS.
    _panelController->primaryButtonStack = std::make_shared<buttonstack::ButtonStack>(_primaryButton);
    _spinButton = std::make_shared<buttonstack::ButtonProxy>([this] { onSpinButton(); });
}

void CommonPanelMediator::setUpButton(Button& button, const platform::display::MovieClipPtr& clip,
                                      std::function<void()> onClick) {
    // The button then keeps a null controller, and every use of one elsewhere checks for that.
    if (!clip) {
        return;
    }
    button.controller = std::make_shared<ui::ButtonController>(clip, &PanelButton::setButtonState);
    // The subscription is stored in the button itself, so cancelOwnWork() can end the clicks of
    // each button while the controller lives on.
    button.clicks.add(button.controller->mouseEventDispatcher(), platform::input::MouseEvent::CLICK,
                      [onClick = std::move(onClick)](const platform::events::EventPtr&) { onClick(); });
}

// Can run several times, as the clip may leave the stage and come back.
void CommonPanelMediator::onAddedToStage() {
    if (const auto stage = _clip ? _clip->stage() : nullptr) {
        ui::external::ExternalPanel::instance().activate(stage);
        // Without this, each return to the stage would add a second set of listeners and one key
        // would act twice.
        _stageListeners.clear();
        _stageListeners.add(*stage, platform::input::KeyboardEvent::KEY_DOWN,
                            [this](const platform::events::EventPtr& event) { onKeyDown(event); });
        _stageListeners.add(*stage, platform::input::MouseEvent::MOUSE_DOWN,
                            [this](const platform::events::EventPtr&) { onStagePress(); });
    }
    if (!_clockTimer.running()) {
        _clockTimer.start();
    }
}

void CommonPanelMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                       const online::mvc::client::interfaces::actions::InjectedData*) {
    // Actions may arrive before the gui; the branches below read _gui unchecked.
    if (!_gui) {
        return;
    }
    if (actionId == A::DENOMINATION_CHANGED) {
        setDenomination();
    } else if (actionId == C::DISABLE_INTERFACE_ACTION || actionId == C::ENABLE_INTERFACE_ACTION) {
        // Both actions share this branch, so the flag simply tells which of the two came.
        _uiEnabled = actionId == C::ENABLE_INTERFACE_ACTION;
        updateState();
    } else if (actionId == C::PRIMARY_WAGER_ACTION || actionId == A::RESTORED_ROUND_STARTED) {
        // A round restored after a break starts like a new one: the game-over text goes and the
        // last win is forgotten.
        _gameActive = true;
        updateGameStatusDisplay();
        _lastWin = 0;
        _namedState->setState(STATE_PRIMARY);
    } else if (actionId == C::SET_METER_ACTION) {
        const auto meter = std::dynamic_pointer_cast<CommonMeterModel>(model);
        if (meter && meter->Type == std::string(CommonMeterModel::WIN_METER)) {
            // Meters arrive in money. Without a denomination the conversion gives nothing, and the
            // meter goes blank.
            setWin(moneyToPoints(meter->Value));
        } else if (meter && meter->Type == std::string(CommonMeterModel::CREDIT_METER)) {
            setCredit(moneyToPoints(meter->Value));
            // A new credit can decide whether the stake is covered, so the buttons are worked out
            // again; the win has no such effect.
            updateState();
        }
    } else if (actionId == A::SET_BET_ACTION) {
        // A missing or foreign model clears the bet, which blanks the meter and disables the bet
        // buttons.
        _betModel = std::dynamic_pointer_cast<const common::models::Bet>(model);
        setBet(_betModel ? std::optional<double>(_betModel->stakeInPoints) : std::nullopt);
        updateState();
    } else if (actionId == A::ACCOUNT_WIN_ACTION) {
        if (const auto money = std::dynamic_pointer_cast<platform::Number>(model)) {
            // The amount is the credit to end up with, not the win.
            startTransferWinToCreditAnimation(money->value());
        }
    } else if (actionId == A::ANIMATE_GAME_OVER) {
        _gameActive = false;
        updateGameStatusDisplay();
        _namedState->setState(STATE_IDLE);
        // This panel plays no game-over animation, so it reports the end at once.
        invoke(A::ANIMATE_GAME_OVER_DONE);
    } else if (actionId == A::SHOW_WINPLAN_ACTION || actionId == A::HIDE_WINPLAN_ACTION) {
        if (_winTableButton.controller) {
            _winTableButton.controller->setActive(actionId == A::SHOW_WINPLAN_ACTION);
        }
    } else if (actionId == A::ON_AUTOPLAY_CHANGED) {
        if (const auto state = std::dynamic_pointer_cast<common::models::AutoPlayState>(model)) {
            setAutoStart(*state);
        }
    } else if (actionId == A::ON_ONE_SHOT_START_CHANGED) {
        if (const auto state = std::dynamic_pointer_cast<platform::Number>(model)) {
            // In updateState(), 0 forbids a spin and 2 shows the spin button as active; other
            // values only allow a spin.
            _oneShotAutoStartState = static_cast<std::int32_t>(state->value());
            updateState();
        }
    } else if (actionId == A::START_GAMBLE_ACTION) {
        // Keeps the win table button usable during a gamble even while the interface is disabled.
        _gambleActive = true;
        updateState();
        _namedState->setState(STATE_GAMBLE);
    } else if (actionId == A::END_GAMBLE_ACTION) {
        _gambleActive = false;
        updateState();
    } else if (actionId == A::INIT_VIEWS) {
        // Answered by the gamble mediator, which sets itself up on this controller and sends its
        // clip back with SET_GAMBLE_GUI.
        invoke(A::SET_PANEL_CONTROLLER, _panelController);
    } else if (actionId == A::SET_GAMBLE_GUI) {
        const auto gamble = std::dynamic_pointer_cast<platform::display::DisplayObject>(model);
        if (gamble && _gui->gamblePlaceHolderGui()) {
            _gui->gamblePlaceHolderGui()->addChild(gamble);
        }
    } else if (actionId == A::SET_GLOBAL_FREE_SPIN_INFO) {
        const auto info = std::dynamic_pointer_cast<common::models::FreeGameInfo>(model);
        // A copy, so later changes to the sender's object do not alter the panel unannounced. A
        // null model ends the free-spin mode.
        _globalFreeSpinInfo = info ? info->clone() : nullptr;
        updateState();
        updateGameStatusDisplay();
    } else if (actionId == A::SHOW_GLOBAL_FREE_SPIN_RESULT) {
        if (const auto statistics =
                std::dynamic_pointer_cast<common::models::GlobalFreeSpinStatistics>(model)) {
            showGlobalFreeSpinResult(*statistics);
        }
    }
}

void CommonPanelMediator::destroy() {
    cancelOwnWork();
    MediatorBase::destroy();
}

// Reached from destroy() and again from the destructor, possibly before any gui was set. Each step
// must therefore bear a second run and missing parts.
void CommonPanelMediator::cancelOwnWork() {
    _listeners.clear();
    _stageListeners.clear();
    _clockTimer.stop();
    if (_kioskTimer) {
        _kioskTimer->stop();
    }
    // The destructor may run when no tween engine is installed; there are then no delays to
    // remove.
    if (platform::tween::CurrentTweenEngine::installed()) {
        tweens().removeAllTweens(*_delays);
        // The delay that closes the menu after a choice is timed on the menu, not on _delays, and
        // needs its own removal.
        if (const auto menu = _gui ? _gui->autoStartMenuGui() : nullptr) {
            tweens().removeAllTweens(*menu);
        }
    }
    if (_freeSpinSummary) {
        // The player's end callback captures this, so a summary still playing must not reach its
        // last frame.
        ui::KinoletPlayer::stop(_freeSpinSummary);
    }
    for (auto* channel : {&_countLoopChannel, &_autoStartOnChannel}) {
        if (*channel) {
            (*channel)->stop();
            channel->reset();
        }
    }
    for (auto* button :
         {&_autoStartButton, &_goToStartMenuButton, &_betPlusButton, &_betMinusButton, &_winTableButton}) {
        button->clicks.clear();
    }
    for (auto& button : _autoStartMenuButtons) {
        button.clicks.clear();
    }
    if (_primaryButton) {
        _primaryButton->dispose();
    }
}

// --- Keys, kiosk timer and the hosting page ------------------------------------------------------

void CommonPanelMediator::wirePageBridge() {
    // The page gets functions rather than values, so each query reads the amounts as they are at
    // that moment.
    PanelPageBridge::wire({_namedState, _primaryController, _autoStartButton.controller,
                           _betPlusButton.controller, _betMinusButton.controller},
                          {[this] { return _credit; }, [this] { return _win; }, [this] { return _bet; },
                           [this] { return _lastWin; }});
}

// A key first keeps a kiosk machine from counting as idle, then acts only when it reaches the
// stage itself: while a control holds the focus, the key is that control's.
void CommonPanelMediator::onKeyDown(const platform::events::EventPtr& event) {
    const auto key = std::dynamic_pointer_cast<platform::input::KeyboardEvent>(event);
    if (!key) {
        return;
    }
    onStagePress();
    if (key->target() != key->currentTarget()) {
        return;
    }
    switch (panelKeyOf(key->keyCode())) {
    case PanelKey::Primary:
        pressPrimaryButton();
        break;
    case PanelKey::AutoStart:
        sendKeyPress(_autoStartButton, &CommonPanelMediator::onAutoStartButton);
        break;
    case PanelKey::BetMinus:
        sendKeyPress(_betMinusButton, &CommonPanelMediator::onBetMinus);
        break;
    case PanelKey::BetPlus:
        sendKeyPress(_betPlusButton, &CommonPanelMediator::onBetPlus);
        break;
    case PanelKey::Winplan:
        sendKeyPress(_winTableButton, &CommonPanelMediator::onWinTableButton);
        break;
    case PanelKey::Payout:
        // Only a kiosk pays out by key; elsewhere the key does nothing.
        if (kioskMode()) {
            PanelPageBridge::call(PanelPageBridge::PAYOUT);
        }
        break;
    case PanelKey::None:
        break;
    }
}

void CommonPanelMediator::onStagePress() {
    // During autoplay the timer is meant to stand still, and a restart here would set it going.
    if (_kioskTimer && !_autoPlayState.active) {
        restartKioskTimer();
    }
}

// The primary key serves whichever owner holds the primary button: spin, collect or skip-win.
void CommonPanelMediator::pressPrimaryButton() {
    if (!_primaryButton || !_primaryButton->clickHandler() || !_primaryButton->visible() ||
        !_primaryButton->enabled()) {
        return;
    }
    _primaryController->simulateKeyPress();
    // The copy keeps the function alive through its own call, even if the call gives the primary
    // button a new owner and so replaces the stored handler.
    const auto handler = _primaryButton->clickHandler();
    handler();
}

void CommonPanelMediator::sendKeyPress(const Button& button, void (CommonPanelMediator::*onClick)()) {
    // A key may do no more than a click could: a missing, hidden or disabled button ignores it.
    if (!button.controller || !button.controller->visible() || !button.controller->enabled()) {
        return;
    }
    button.controller->simulateKeyPress();
    (this->*onClick)();
}

bool CommonPanelMediator::kioskMode() const {
    const auto parameters = globalParameters();
    return parameters && parameters->kioskMode;
}

void CommonPanelMediator::restartKioskTimer() {
    if (_kioskTimer) {
        _kioskTimer->restart();
    }
}

// An idle machine is one on which a game could be started; during autoplay it is never idle.
void CommonPanelMediator::followKioskRules(bool spinPossible) {
    if (!_kioskTimer) {
        return;
    }
    // The timer is touched only when its state has to change. Restarting it on every update would
    // keep putting off the time-out, because updateState() runs on many actions.
    if (_kioskTimer->running() && (!spinPossible || _autoPlayState.active)) {
        _kioskTimer->stop();
    } else if (!_kioskTimer->running() && spinPossible && !_autoPlayState.active) {
        restartKioskTimer();
    }
}

// --- Enable rules and the status line ----------------------------------------------------------

bool CommonPanelMediator::checkMoney() const {
    // Free spins are not paid from the credit, so neither bet nor credit is looked at.
    if (_globalFreeSpinInfo) {
        return true;
    }
    // An unknown bet or credit counts as not enough. A credit equal to the stake suffices: 50
    // points cover a stake of 50.
    return _betModel && _credit && _betModel->stakeInPoints <= *_credit;
}

// Works out all button states afresh from the stored fields, so it can be called after any change
// and in any order.
void CommonPanelMediator::updateState() {
    const bool spinPossible = _oneShotAutoStartState != 0 && checkMoney();
    followKioskRules(spinPossible);
    // While autoplay runs, the button must stay enabled even with the interface disabled, because
    // it is also the way to switch autoplay off.
    const bool autoStartAllowed = (_uiEnabled && spinPossible) || _autoPlayState.active;
    if (!autoStartAllowed) {
        // Not forced, so a count just chosen stays highlighted until its own delay closes the
        // menu.
        showAutoStartMenu(false, false);
    }
    if (_spinButton) {
        _spinButton->setEnabled(spinPossible);
        _spinButton->setActive(_oneShotAutoStartState == 2);
    }
    if (_autoStartButton.controller) {
        _autoStartButton.controller->setEnabled(autoStartAllowed);
        _autoStartButton.controller->setActive(_autoPlayState.active);
    }
    // Includes that a bet is known; the conditions below rely on this to read _betModel only when
    // it exists.
    const bool betEnabled = _uiEnabled && !_globalFreeSpinInfo && _betModel;
    if (_betPlusButton.controller) {
        // With index 0 and maxIndex 4, plus is enabled and minus is not; at index 4 it is the
        // other way round. With _loopBetIndex set, both stay enabled.
        _betPlusButton.controller->setEnabled(betEnabled &&
                                              (_loopBetIndex || _betModel->index < _betModel->maxIndex));
    }
    if (_betMinusButton.controller) {
        _betMinusButton.controller->setEnabled(betEnabled && (_loopBetIndex || _betModel->index > 0));
    }
    if (_winTableButton.controller) {
        _winTableButton.controller->setEnabled(_uiEnabled || _gambleActive);
    }
}

// The first case that holds wins: free spins, then game over, then a counted autoplay. Otherwise
// the line is hidden.
void CommonPanelMediator::updateGameStatusDisplay() {
    const auto line = _gui->gameOverLabelGui();
    if (!line) {
        return;
    }
    if (_globalFreeSpinInfo) {
        // Shows the spins used up, not those left: with numTotal 10 and numLeft 7 the text gets 3
        // and 10.
        std::string text = BrivaneLocalization::translate("XofYFreeSpins");
        text = replaceFirst(text, "%0",
                            std::to_string(_globalFreeSpinInfo->numTotal - _globalFreeSpinInfo->numLeft));
        line->setText(replaceFirst(text, "%1", std::to_string(_globalFreeSpinInfo->numTotal)));
        line->setVisible(true);
    } else if (!_gameActive) {
        line->setText(_gameOverText);
        line->setVisible(true);
    } else if (_autoPlayState.active && _autoPlayState.gamesTotal != ENDLESS) {
        std::string text = replaceFirst(_autoStartInfoText, "%0",
                                        std::to_string(_autoPlayState.gamesTotal - _autoPlayState.gamesLeft));
        line->setText(replaceFirst(text, "%1", std::to_string(_autoPlayState.gamesTotal)));
        line->setVisible(true);
    } else {
        line->setVisible(false);
    }
}

void CommonPanelMediator::setDenomination() {
    const auto& denomination = common::logic::BrivaneDenominationLogic::denomination;
    const auto line = _gui->denominationLabelGui();
    if (denomination && line) {
        // Starts from the default currency and the price of one point; a kiosk with only kioskEur
        // set keeps both.
        std::string currency = ::client::interfaces::money::CurrencyConfiguration::getDefaultCurrencySymbol();
        double pointValue = denomination->pointsToMoney(1);
        const auto parameters = globalParameters();
        const bool kiosk = parameters && parameters->kioskMode;
        const bool kioskEur = parameters && parameters->kioskEur;
        const bool kioskRub = parameters && parameters->kioskRub;
        // The order matters: a kiosk in Polish takes this case even with kioskEur or kioskRub set.
        // The rouble case at the end looks at kioskRub alone, without the kiosk flag.
        if (kiosk && games::common::mvc::content::support::MvcLocalization::LocalizationLanguage() == "pl") {
            currency = "PLN";
            pointValue = KIOSK_PL_POINT_VALUE;
        } else if (kiosk && !kioskEur && !kioskRub) {
            currency = KIOSK_CURRENCY;
            pointValue = denomination->pointsToMoney(KIOSK_POINTS);
        } else if (kioskRub) {
            currency = KIOSK_RUB_CURRENCY;
            pointValue = denomination->pointsToMoney(KIOSK_RUB_POINTS);
        }
        const auto formatter = BrivaneLocalization::createCurrencyValueFormatter();
        std::string text = replaceFirst(BrivaneLocalization::translate("denominationInfo"), "%0",
                                        formatter->format(pointValue));
        line->setText(replaceFirst(text, "%1", currency));
    }
    // Writes the stored points again without converting them, and a known credit is thereby also
    // dispatched once more as ACCOUNT_CREDIT.
    setCredit(_credit);
    setWin(_win);
    setBet(_bet);
}

// --- Meters -------------------------------------------------------------------------------------

std::optional<double> CommonPanelMediator::moneyToPoints(double money) const {
    const auto& denomination = common::logic::BrivaneDenominationLogic::denomination;
    // Gives nothing instead of a number when there is no denomination to convert with or the money
    // is NaN.
    if (!denomination || std::isnan(money)) {
        return std::nullopt;
    }
    return denomination->moneyToPoints(money);
}

void CommonPanelMediator::setCredit(std::optional<double> points) {
    // Stored even without a meter field, since checkMoney() and the page read _credit rather than
    // the text. Callers run updateState() themselves where the buttons depend on the change.
    _credit = points;
    if (_creditValue) {
        _creditValue->setText(pointsText(points));
    }
    // An unknown credit blanks the meter but is not announced.
    if (points && _clip) {
        _clip->dispatchEvent(std::make_shared<events::MobileEvent>(
            events::MobileEvent::ACCOUNT_CREDIT, std::make_shared<platform::Number>(*points), true));
    }
}

void CommonPanelMediator::setWin(std::optional<double> points) {
    // Also the amount from which a later count into the credit starts.
    _win = points;
    if (_winValue) {
        _winValue->setText(pointsText(points));
    }
}

void CommonPanelMediator::setBet(std::optional<double> points) {
    _bet = points;
    if (_betValue) {
        _betValue->setText(pointsText(points));
    }
}

// --- The win count ------------------------------------------------------------------------------

void CommonPanelMediator::startTransferWinToCreditAnimation(double money) {
    const auto target = moneyToPoints(money);
    if (!target) {
        logger()->warning("A win to account arrived before the denomination; it is not counted");
        return;
    }
    _targetCredit = *target;
    // An unknown win counts as 0, so the credit is set directly without a count.
    const double shownWin = _win.value_or(0);
    // A credit that does not hold the win shown (the round's last answer named none, and the credit
    // stays the server's last) is shown as it is: counting the win into it would show figures that
    // the server never gave.
    if (shownWin <= 0 || (_credit && _targetCredit <= *_credit)) {
        setCredit(_targetCredit);
        finishCount();
        return;
    }
    // Repeats until countStep() reaches the end and stops the channel, or cancelOwnWork() does.
    _countLoopChannel = PanelSounds::winCountLoop()->play(ENDLESS);
    _winCreditCountdown.setValue(shownWin);
    // Kept apart because the count brings _win down to 0, while the page can still ask for the
    // last win.
    _lastWin = shownWin;
    // Each step books the next on _delays, so at most one is pending and removing that one ends
    // the count.
    tweens().delayedCall(_delays, COUNT_STEP_S, [this] { countStep(); });
}

void CommonPanelMediator::countStep() {
    if (_winCreditCountdown.next()) {
        const double remaining = _winCreditCountdown.value();
        // Credit and remaining win always add up to the target: with a target of 130, a remaining
        // win of 20 shows a credit of 110.
        setCredit(_targetCredit - remaining);
        setWin(remaining);
        tweens().delayedCall(_delays, COUNT_STEP_S, [this] { countStep(); });
        return;
    }
    // Sets the exact end values, whatever amount the last step left.
    setCredit(_targetCredit);
    setWin(0);
    if (_countLoopChannel) {
        _countLoopChannel->stop();
        _countLoopChannel.reset();
    }
    play(PanelSounds::winCountEnd());
    // The game hears of the end only after this pause, which starts together with the end sound.
    tweens().delayedCall(_delays, COUNT_END_S, [this] { finishCount(); });
}

// Counted and uncounted wins both end here, so the game gets the same answer either way. The new
// credit may also cover the stake again, hence updateState().
void CommonPanelMediator::finishCount() {
    updateState();
    invoke(A::ACCOUNT_WIN_PRESENTATION_DONE_ACTION);
}

// --- Buttons ------------------------------------------------------------------------------------

void CommonPanelMediator::onSpinButton() {
    play(PanelButton::clickSound());
    // Makes no check of its own: updateState() keeps the proxy disabled while no spin is possible.
    invoke(A::START);
}

void CommonPanelMediator::onAutoStartButton() {
    // While autoplay runs, the same button switches it off.
    if (_autoPlayState.active) {
        invoke(A::SWITCH_OFF_AUTO_START);
        return;
    }
    const auto parameters = globalParameters();
    // Free spins and kiosks offer no choice of count; autoplay starts at once without a limit.
    if (_globalFreeSpinInfo || (parameters && parameters->kioskMode)) {
        invoke(A::AUTO_START, std::make_shared<platform::Number>(ENDLESS));
        return;
    }
    const auto menu = _gui->autoStartMenuGui();
    // Toggles the menu. While a chosen count is still highlighted, this unforced hide is ignored.
    showAutoStartMenu(!(menu && menu->visible()), false);
    play(PanelButton::clickSound());
}

void CommonPanelMediator::onAutoStartRoundButton(std::size_t index) {
    // Comes before the loop, because it resets all menu buttons and would wipe out the highlight.
    // It also drops the delay of an earlier choice.
    showAutoStartMenu(true, false);
    for (std::size_t i = 0; i < _autoStartMenuButtons.size(); ++i) {
        if (const auto& controller = _autoStartMenuButtons[i].controller) {
            controller->setEnabled(false);
            controller->setActive(i == index);
        }
    }
    if (const auto menu = _gui->autoStartMenuGui()) {
        // Forced, because an unforced hide is refused as long as the menu counts as having a
        // delay.
        tweens().delayedCall(menu, MENU_CHOICE_S, [this] { showAutoStartMenu(false, true); });
    }
    // Sent at once; only the closing of the menu waits, and it starts even when there is no menu
    // clip.
    invoke(A::AUTO_START, std::make_shared<platform::Number>(autoStartRoundCounts[index]));
}

// While the delay after a choice runs, only a forced call can hide the menu. Every call that gets
// through also resets the menu buttons and cancels that delay.
void CommonPanelMediator::showAutoStartMenu(bool visible, bool force) {
    const auto menu = _gui ? _gui->autoStartMenuGui() : nullptr;
    if (!menu) {
        return;
    }
    // Asks for the engine first, as tweens() needs one to be installed.
    const bool delayRuns = platform::tween::CurrentTweenEngine::installed() && tweens().isTweening(*menu);
    if (!visible && !force && delayRuns) {
        return;
    }
    menu->setVisible(visible);
    for (auto& button : _autoStartMenuButtons) {
        if (button.controller) {
            button.controller->setEnabled(true);
            button.controller->setActive(false);
        }
    }
    if (delayRuns) {
        tweens().removeAllTweens(*menu);
    }
}

void CommonPanelMediator::setAutoStart(const common::models::AutoPlayState& state) {
    // Read before the copy, which overwrites it.
    const bool wasActive = _autoPlayState.active;
    common::models::AutoPlayState::copy(state, _autoPlayState);
    // Sounds, kiosk timer and buttons react only to a real switch. The copied counts change during
    // autoplay too, so the status line is refreshed below in any case.
    if (state.active != wasActive) {
        if (_kioskTimer && state.active) {
            _kioskTimer->stop();
        } else if (_kioskTimer) {
            restartKioskTimer();
        }
        if (state.active) {
            // The channel is kept so that switching off can cut this sound short before the off
            // sound plays.
            _autoStartOnChannel = PanelSounds::autoStartOn()->play();
        } else {
            if (_autoStartOnChannel) {
                _autoStartOnChannel->stop();
                _autoStartOnChannel.reset();
            }
            play(PanelSounds::autoStartOff());
            // Forced, so that autoplay ending soon after a choice does not leave the menu open.
            showAutoStartMenu(false, true);
        }
        updateState();
    }
    updateGameStatusDisplay();
}

void CommonPanelMediator::onBetPlus() {
    // Judged by the bet before the step, as the new one arrives only with SET_BET_ACTION: index 3
    // of maxIndex 4 is about to reach the top.
    const bool reachesTop = _betModel && _betModel->index == _betModel->maxIndex - 1;
    play(reachesTop ? PanelSounds::betMax() : PanelSounds::betMid());
    invoke(S::BET_UP_ACTION);
}

void CommonPanelMediator::onBetMinus() {
    // Index 1 is about to become 0, the lowest bet.
    const bool reachesBottom = _betModel && _betModel->index == 1;
    play(reachesBottom ? PanelSounds::betMin() : PanelSounds::betMid());
    invoke(S::BET_DOWN_ACTION);
}

void CommonPanelMediator::onWinTableButton() {
    play(PanelButton::clickSound());
    // Only asks for the switch; the button is marked active when SHOW_WINPLAN_ACTION arrives.
    invoke(A::TOGGLE_WINPLAN_ACTION);
}

void CommonPanelMediator::onGoToStartMenuButton() {
    if (_clip) {
        _clip->dispatchEvent(
            std::make_shared<events::MobileEvent>(events::MobileEvent::GO_TO_START_MENU, nullptr, true));
    }
    play(PanelButton::clickSound());
    // This is the text "null", not an empty name.
    params::MobileParameter::GAME_CLASS_Name = "null";
}

// --- The portal free-spin summary ---------------------------------------------------------------

void CommonPanelMediator::showGlobalFreeSpinResult(
    const common::models::GlobalFreeSpinStatistics& statistics) {
    // Both figures are copied out, because the delayed call runs after the reference to the
    // statistics may have ended.
    const double games = statistics.gameCounter.value();
    const double win = statistics.win;
    tweens().delayedCall(_delays, FREE_SPIN_SUMMARY_DELAY_S, [this, games, win] {
        play(youwon::YouWon::sound());
        _freeSpinSummary = youwon::FreeSpinSummary::create(
            BrivaneLocalization::translate("freeSpinDialogTitle"),
            BrivaneLocalization::translate("completedGames"), platform::number::toString(games),
            BrivaneLocalization::translate("totalWin"), platform::number::toString(win));
        const auto holder = _gui->youWonPlaceHolderGui();
        if (!_freeSpinSummary || !holder) {
            logger()->warning("The free-spin summary cannot be shown");
            // With no clip or no place for it the end is reported straight away, so the game does
            // not wait for an animation that never plays.
            endGlobalFreeSpinResult();
            return;
        }
        _freeSpinSummary->setRotation(params::MobileParameter::getRotationFactor());
        holder->addChild(_freeSpinSummary);
        // The end of the animation leads to the same method as the failure above, so the DONE
        // action follows in both cases.
        ui::KinoletPlayer::playAtFrameRate(_freeSpinSummary, FREE_SPIN_SUMMARY_FRAME_RATE,
                                           [this](const utils::Arguments&) { endGlobalFreeSpinResult(); });
    });
}

void CommonPanelMediator::endGlobalFreeSpinResult() {
    const auto holder = _gui->youWonPlaceHolderGui();
    // The holder can be empty, since this is also reached when no summary was added.
    if (holder && holder->numChildren() > 0) {
        holder->removeChildAt(0);
    }
    _freeSpinSummary.reset();
    // Cleared before the two updates, so that they already see normal play: the stake must be
    // covered again and the free-spin text goes.
    _globalFreeSpinInfo.reset();
    updateState();
    updateGameStatusDisplay();
    // Sent last, when the panel is back in its normal state and ready for what the action sets
    // off.
    invoke(A::SHOW_GLOBAL_FREE_SPIN_RESULT_DONE);
}

// --- Helpers ------------------------------------------------------------------------------------

void CommonPanelMediator::invoke(const std::string& actionId, const platform::ObjectPtr& model) {
    // Without a views factory the action is dropped.
    if (auto* factory = ViewFactory()) {
        factory->invokeAction(actionId, model);
    }
}

void CommonPanelMediator::play(const platform::sound::SoundPtr& sound) const {
    // A sound that could not be provided is skipped, so callers need no check.
    if (sound) {
        sound->play();
    }
}

} // namespace components::panel
