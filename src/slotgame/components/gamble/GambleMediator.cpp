/*
 * Runs the red/black gamble on its clip, driven by the actions that reach handleAction().
 * SET_PANEL_CONTROLLER must come first: setUp() builds the buttons and hands the clip to the
 * panel, and until then the other actions are dropped. A round then goes from showOffer() through
 * showChoice() to showResult(), and the last two report back with GAMBLE_ANIMATION_DONE after a
 * delay. Delays timed on the clip belong to the open offer and are cancelled together, while those
 * timed on _self outlive that cancelling.
 */
#include "slotgame/components/gamble/GambleMediator.h"

#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/app/PageBridge.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/ui/external/ExternalButton.h"
#include "reels/ui/external/ExternalPanel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/GambleKey.h"
#include "slotgame/common/models/KeyCommand.h"
#include "slotgame/common/view/GameSounds.h"
#include "slotgame/components/panel/PanelButton.h"

#include <algorithm>
#include <limits>

namespace components::gamble {

using A = common::actions::BrivaneActionCreator;
using common::models::GambleDiceOutcome;
using common::models::GambleKey;
using common::models::GambleResult;
using common::models::KeyCommand;
using panel::PanelButton;

namespace {

constexpr const char* SOUNDS = "panel";

// The result sounds, indexed by the GambleResult value.
const std::array<const char*, 3> RESULT_SOUNDS{"gambleLoose", "gamleWin", "gambleSafe"};
constexpr const char* ROLL_SOUND = "gambleRoll";

template <std::size_t N> bool isOneOf(std::uint32_t key, const std::array<std::uint32_t, N>& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Frames count from 1, so the result is held at 1 or more: 20 frames give 10, while a single frame
// gives 0 and is raised to 1.
std::int32_t middleFrame(const platform::display::MovieClip& clip) {
    return std::max(1, clip.totalFrames() / 2);
}

// None when the button is missing, has no child "icon", or that child is not a movie clip; callers
// then leave the icon alone.
platform::display::MovieClipPtr iconOf(const platform::display::MovieClipPtr& button) {
    return button ? std::dynamic_pointer_cast<platform::display::MovieClip>(button->getChildByName("icon"))
                  : nullptr;
}

void show(const platform::display::DisplayObjectPtr& object, bool visible) {
    if (object) {
        object->setVisible(visible);
    }
}

platform::tween::TweenEngine& tweens() {
    return platform::tween::CurrentTweenEngine::get();
}

} // namespace

GambleMediator::GambleMediator() = default;

// The collect proxy exists only once setUp() has run, and stopRoll() checks for a missing gui, so
// a mediator that was never set up can be destroyed too.
GambleMediator::~GambleMediator() {
    if (collectButton) {
        buttonstack::ButtonStack::deactivate(*collectButton);
    }
    stopRoll();
}

// An object that is not an IGambleGui leaves gui empty, and handleAction() then ignores every
// action.
void GambleMediator::setGuiInstance(const platform::ObjectPtr& instance) {
    gui = std::dynamic_pointer_cast<IGambleGui>(instance);
}

void GambleMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                  const online::mvc::client::interfaces::actions::InjectedData*) {
    if (!gui) {
        return;
    }
    if (actionId == A::SET_PANEL_CONTROLLER) {
        setUp(std::dynamic_pointer_cast<buttonstack::PanelController>(model));
    } else if (!collectButton) {
        // collectButton doubles as the mark that setUp() has run. The methods below use the
        // buttons and text controllers without checking them, so no other action may get past here
        // earlier.
        return;
    } else if (actionId == A::ANIMATE_GAMBLE_OFFER) {
        if (auto offer = std::dynamic_pointer_cast<common::models::GambleOfferModel>(model)) {
            showOffer(*offer);
        }
    } else if (actionId == A::ON_GAMBLE_RED_BLACK_SELECTED) {
        if (auto key = std::dynamic_pointer_cast<platform::Number>(model)) {
            showChoice(static_cast<std::int32_t>(key->value()));
        }
    } else if (actionId == A::ANIMATE_GAMBLE_RESULT) {
        if (auto result = std::dynamic_pointer_cast<common::models::GambleResultModel>(model)) {
            showResult(*result);
        }
    } else if (actionId == A::HIDE_GAMBLE) {
        hide();
    } else if (actionId == A::END_GAMBLE_IN_VIEW) {
        close();
    }
}

void GambleMediator::destroy() {
    _listeners.clear();
    _stageListeners.clear();
    // Removes the delays timed on the clip, which are the blink and the auto-collect.
    if (gui && gui->displayObject()) {
        tweens().removeAllTweens(*gui->displayObject());
    }
    MediatorBase::destroy();
}

void GambleMediator::setUp(const std::shared_ptr<buttonstack::PanelController>& controller) {
    panelController = controller;
    // The panel raises this action on INIT_VIEWS, with the controller whose primaryButtonStack
    // this mediator shares with the spin button.
    _winText = std::make_unique<ui::AutoSizeTextFieldController>(gui->gambleWinGui(), "center", "none");
    _looseText = std::make_unique<ui::AutoSizeTextFieldController>(gui->gambleLooseGui(), "center", "none");
    gambleRedButton =
        std::make_shared<ui::ButtonController>(gui->redButtonGui(), PanelButton::setButtonState);
    gambleBlackButton =
        std::make_shared<ui::ButtonController>(gui->blackButtonGui(), PanelButton::setButtonState);
    _listeners.add(gambleRedButton->mouseEventDispatcher(), platform::input::MouseEvent::CLICK,
                   [this](const platform::events::EventPtr&) { colourPressed(GambleKey::RED); });
    _listeners.add(gambleBlackButton->mouseEventDispatcher(), platform::input::MouseEvent::CLICK,
                   [this](const platform::events::EventPtr&) { colourPressed(GambleKey::BLACK); });
    // Made before putControlsAway() below, which dereferences it.
    collectButton = std::make_shared<buttonstack::ButtonProxy>(
        [this] { collectPressed(); }, common::localization::BrivaneLocalization::translate("collectLabel"));
    for (const auto& card : {gui->diceResultGui(), gui->diceRollGui()}) {
        if (card) {
            card->gotoAndStop(1);
        }
    }
    putControlsAway();
    stopIcons();
    // The external controls wrap the same button controllers as the clip does, so they are added
    // only after both exist and only when there is a page to use them.
    if (platform::app::PageBridge::current().available()) {
        auto& page = ui::external::ExternalPanel::instance();
        page.addControl(RED_CONTROL_ID,
                        std::make_shared<ui::external::ExternalButton>(gambleRedButton, "red"));
        page.addControl(BLACK_CONTROL_ID,
                        std::make_shared<ui::external::ExternalButton>(gambleBlackButton, "black"));
    }
    // Listening starts before the clip is handed over: the panel answers SET_GAMBLE_GUI by adding
    // the clip to its placeholder, which can put it on the stage at once.
    listenForKeys();
    raise(A::SET_GAMBLE_GUI, gui->displayObject());
}

void GambleMediator::showOffer(const common::models::GambleOfferModel& offer) {
    // A new offer after a shown result starts its blink and auto-collect anew.
    stopOffer();
    // Ends a roll still running before _rollChannel is overwritten; the old channel could not be
    // stopped afterwards.
    stopRoll();
    // Repeats practically without end, until stopRoll() stops the channel.
    _rollChannel = common::view::GameSounds::get(SOUNDS, ROLL_SOUND)->play(std::numeric_limits<int>::max());
    _winText->setText(
        common::logic::BrivaneDenominationLogic::calculateDisplayValue(offer.possibleWinAmount()));
    _looseText->setText(common::logic::BrivaneDenominationLogic::calculateDisplayValue(offer.safetyAmount()));
    // A played-back offer shows its stored choice by itself: it takes no input, and nothing collects it.
    const bool takesInput = !offer.replayed();
    // Clears the choice marked in the previous step before the buttons open again.
    for (const auto& button : {gambleRedButton, gambleBlackButton}) {
        button->setActive(false);
        button->setEnabled(takesInput);
    }
    collectButton->setEnabled(takesInput);
    // Also done for a played-back offer: the primary button then belongs to the collect proxy but
    // stays disabled.
    if (panelController && panelController->primaryButtonStack) {
        panelController->primaryButtonStack->activate(*collectButton);
    }
    if (auto roll = gui->diceRollGui()) {
        roll->gotoAndPlay(1);
        roll->setVisible(true);
    }
    show(gui->diceResultGui(), false);
    gui->displayObject()->setVisible(true);
    // Sets the light that blink() starts from: WIN now, LOSE after 0.2 seconds, WIN again after
    // 0.4.
    setLightState(GambleResult::WIN);
    // The red icon starts at its middle frame and the black one at frame 1, so the two run half a
    // cycle apart.
    playIcon(gui->redButtonGui(), true);
    playIcon(gui->blackButtonGui(), false);
    later(gui->displayObject(), BLINK_INTERVAL, [this] { blink(); });
    if (takesInput) {
        // Timed on the clip like the blink, so stopOffer() cancels it as soon as a colour is
        // chosen or the gamble is hidden.
        later(gui->displayObject(), GAMBLE_AUTO_COLLECT_TIME, [this] { raise(A::GAMBLE_COLLECT); });
    }
}

// Shows the chosen colour and closes all input. The roll goes on, since only the result or hiding
// the gamble stops it.
void GambleMediator::showChoice(std::int32_t gambleKey) {
    stopIcons();
    gambleRedButton->setActive(gambleKey == GambleKey::RED);
    gambleBlackButton->setActive(gambleKey == GambleKey::BLACK);
    gambleRedButton->setEnabled(false);
    gambleBlackButton->setEnabled(false);
    collectButton->setEnabled(false);
    // Cancels the auto-collect, which would otherwise still fire during the choice, and the blink,
    // which would turn a light on again.
    stopOffer();
    setLightState(-1);
    // Timed on _self, so a later stopOffer() does not swallow the report that the choice was
    // shown.
    later(_self, CHOICE_ANIMATION_TIME, [this] { raise(A::GAMBLE_ANIMATION_DONE); });
}

void GambleMediator::showResult(const common::models::GambleResultModel& result) {
    // A negative result turns into a huge index, so the one bounds check below keeps values from
    // both sides out of the array.
    const auto resultIndex = static_cast<std::size_t>(result.gambleResult());
    if (resultIndex < RESULT_SOUNDS.size()) {
        common::view::GameSounds::get(SOUNDS, RESULT_SOUNDS[resultIndex])->play();
    }
    // Hides the rolling card too, so the branches below must make visible whichever card they use.
    stopRoll();
    setLightState(result.gambleResult());
    if (auto card = gui->diceResultGui(); card && result.gambleDiceOutcome()) {
        // Outcomes count from 0 and frames from 1: outcome 0 shows frame 1, outcome 3 shows frame
        // 4.
        card->gotoAndStop(1 + *result.gambleDiceOutcome());
        card->setVisible(true);
    } else if (auto back = gui->diceRollGui()) {
        // A card that nothing tells stays face down rather than shown made up.
        back->gotoAndStop(1);
        back->setVisible(true);
    }
    // A step whose answer names no amount leaves the figures shown as they were.
    if (const auto& win = result.winAmount()) {
        // Only a SAFETY result rewrites the safety figure, here with the amount actually won.
        if (result.gambleResult() == GambleResult::SAFETY) {
            _looseText->setText(common::logic::BrivaneDenominationLogic::calculateDisplayValue(*win));
        }
        // The meter carries money, not points; the panel converts it when it handles
        // SET_METER_ACTION.
        auto meter = std::make_shared<games::common::mvc::models::CommonMeterModel>();
        meter->Type = games::common::mvc::models::CommonMeterModel::WIN_METER;
        meter->Value = *win;
        raise(A::SET_METER_ACTION, meter);
    }
    later(_self, RESULT_ANIMATION_TIME, [this] { raise(A::GAMBLE_ANIMATION_DONE); });
}

// Ends everything an offer may have running, whichever step it has reached, and raises no action.
void GambleMediator::hide() {
    stopOffer();
    stopRoll();
    stopIcons();
    putControlsAway();
}

// Unlike hide(), this reports GAMBLE_ANIMATION_DONE, and does so at once because there is nothing
// to wait for.
void GambleMediator::close() {
    putControlsAway();
    raise(A::GAMBLE_ANIMATION_DONE);
}

void GambleMediator::putControlsAway() {
    // Takes the collect proxy off the primary button, which the gamble shares with the rest of the
    // panel.
    buttonstack::ButtonStack::deactivate(*collectButton);
    gambleRedButton->setEnabled(false);
    gambleBlackButton->setEnabled(false);
    gui->displayObject()->setVisible(false);
}

// At most one light is on, as each is compared with the same value; -1 matches none and turns all
// three off.
void GambleMediator::setLightState(std::int32_t light) {
    _blinkIdx = light;
    show(gui->gambleHighlightWinGui(), light == GambleResult::WIN);
    show(gui->gambleHighlightLooseGui(), light == GambleResult::LOSE);
    show(gui->gambleHighlightSafeGui(), light == GambleResult::SAFETY);
}

// Each call books the next one, so the chain runs until stopOffer() removes the pending delay. Any
// light other than WIN is followed by WIN.
void GambleMediator::blink() {
    setLightState(_blinkIdx == GambleResult::WIN ? GambleResult::LOSE : GambleResult::WIN);
    later(gui->displayObject(), BLINK_INTERVAL, [this] { blink(); });
}

void GambleMediator::stopOffer() {
    tweens().removeAllTweens(*gui->displayObject());
}

// Can be called when nothing rolls: the clip is stopped and hidden again, and the channel is
// dropped after its first stop.
void GambleMediator::stopRoll() {
    if (gui) {
        if (auto roll = gui->diceRollGui()) {
            roll->stop();
            roll->setVisible(false);
        }
    }
    if (_rollChannel) {
        _rollChannel->stop();
        _rollChannel.reset();
    }
}

void GambleMediator::stopIcons() {
    for (const auto& button : {gui->redButtonGui(), gui->blackButtonGui()}) {
        if (auto icon = iconOf(button)) {
            // Rests both icons on the same frame, wherever their half-cycle offset had brought
            // them.
            icon->gotoAndStop(middleFrame(*icon));
        }
    }
}

void GambleMediator::playIcon(const platform::display::MovieClipPtr& button, bool fromMiddle) {
    if (auto icon = iconOf(button)) {
        icon->gotoAndPlay(fromMiddle ? middleFrame(*icon) : 1);
    }
}

// Once the clip is on the stage, keys that reach the stage itself (no control holds the focus)
// press the colour buttons.
void GambleMediator::listenForKeys() {
    auto clip = gui->displayObject();
    auto onStage = [this](const platform::events::EventPtr&) {
        // Drops the earlier subscription first, so a clip that is added again does not answer one
        // key twice.
        _stageListeners.clear();
        if (auto stage = gui->displayObject()->stage()) {
            _stageListeners.add(*stage, platform::input::KeyboardEvent::KEY_DOWN,
                                [this](const platform::events::EventPtr& event) { onKeyDown(event); });
        }
    };
    _listeners.add(*clip, platform::display::DisplayEvents::ADDED_TO_STAGE, onStage);
    // A clip already on the stage sends no event for it, so the handler is run by hand; it does
    // not use its argument.
    if (clip->stage()) {
        onStage(nullptr);
    }
}

void GambleMediator::onKeyDown(const platform::events::EventPtr& event) {
    auto key = std::dynamic_pointer_cast<platform::input::KeyboardEvent>(event);
    if (!key || key->target() != key->currentTarget()) {
        return;
    }
    const auto press = [this](const std::shared_ptr<ui::ButtonController>& button, std::int32_t colour) {
        // Keys obey the same state as the buttons: once showChoice() has disabled them, a second
        // key press does nothing.
        if (button->visible() && button->enabled()) {
            button->simulateKeyPress();
            colourPressed(colour);
        }
    };
    if (isOneOf(key->keyCode(), KeyCommand::GAMBLE_RED)) {
        press(gambleRedButton, GambleKey::RED);
    } else if (isOneOf(key->keyCode(), KeyCommand::GAMBLE_BLACK)) {
        press(gambleBlackButton, GambleKey::BLACK);
    }
}

// Only raises the request. The buttons change when ON_GAMBLE_RED_BLACK_SELECTED comes back and
// runs showChoice().
void GambleMediator::colourPressed(std::int32_t gambleKey) {
    PanelButton::clickSound()->play();
    raise(A::GAMBLE_PLAY_RED_BLACK, std::make_shared<platform::Number>(gambleKey));
}

void GambleMediator::collectPressed() {
    PanelButton::clickSound()->play();
    // The same action as the auto-collect raises, so a press and a time-out take the same path.
    raise(A::GAMBLE_COLLECT);
}

void GambleMediator::later(const platform::ObjectPtr& target, double seconds, std::function<void()> call) {
    tweens().delayedCall(target, seconds,
                         [alive = std::weak_ptr<platform::Object>(_self), call = std::move(call)] {
                             if (alive.lock()) {
                                 call();
                             }
                         });
}

void GambleMediator::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    if (auto* factory = ViewFactory()) {
        factory->invokeAction(actionId, model);
    }
}

} // namespace components::gamble
