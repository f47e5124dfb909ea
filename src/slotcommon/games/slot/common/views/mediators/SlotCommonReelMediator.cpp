/*
 * Runs one reel from action to action. Configuring creates a spin animation for the current game
 * id, starting puts it on the reel in place of the symbols, and stopping hands it the final
 * symbols and a callback. That callback fills the reel and reports the end of the presentation or,
 * after a rejection, an idle game once the reels of the same views factory have all stopped. A
 * static list of live mediators links those reels. Symbol animations run beside this and end by
 * timer or by action.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonReelMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/loop/Timer.h"
#include "platform/loop/TimerEvent.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/logic/SlotCommonLogicCreator.h"

#include <algorithm>

namespace games::slot::common::views::mediators {

using actions::SlotCommonActionsCreator;
using actions::model::SlotCommonAnimateSymbolsModel;
using actions::model::SlotCommonFillReelsModel;
using actions::model::SlotCommonSpinReelModel;
using games::common::mvc::actions::CommonActionsCreator;

namespace {

// The live reel mediators; those of one views factory make up the reels of one game view.
std::vector<SlotCommonReelMediator*>& liveReelMediators() {
    // Holds plain pointers and owns nothing: the constructor adds each mediator and the destructor
    // takes it out.
    static std::vector<SlotCommonReelMediator*> all;
    return all;
}
} // namespace

SlotCommonReelMediator::SlotCommonReelMediator()
    : _logger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.views.mediators.SlotCommonReelMediator")) {
    liveReelMediators().push_back(this);
}

SlotCommonReelMediator::~SlotCommonReelMediator() {
    // An entry left behind would dangle, and reportRejectedStop reads the whole list.
    std::erase(liveReelMediators(), this);
}

void SlotCommonReelMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _reel = std::dynamic_pointer_cast<impl::SlotCommonReel>(gui);
    if (!_reel) {
        _logger->warning("Gui isn't of correct type. gui=" + games::common::mvc::view::elementText(gui) +
                         ", expected=SlotCommonReel");
    }
}

void SlotCommonReelMediator::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injected) {
    if (actionId == SlotCommonActionsCreator::FILL_REELS_ACTION) {
        if (auto fill = std::dynamic_pointer_cast<SlotCommonFillReelsModel>(model)) {
            fillTheReel(*fill);
        }
    } else if (actionId == SlotCommonActionsCreator::CONFIGURE_SPINNING_ACTION) {
        if (auto spin = std::dynamic_pointer_cast<SlotCommonSpinReelModel>(model)) {
            configureSpinning(*spin, injected);
        }
    } else if (actionId == SlotCommonActionsCreator::START_SPINNING_ACTION) {
        if (auto spin = std::dynamic_pointer_cast<SlotCommonSpinReelModel>(model);
            spin && isOwnReel(spin->ReelId)) {
            startSpinning(*spin);
        }
    } else if (actionId == SlotCommonActionsCreator::STOP_SPINNING) {
        if (auto spin = std::dynamic_pointer_cast<SlotCommonSpinReelModel>(model)) {
            // Stored before the id check, so a stop naming another reel sets it too. The last stop
            // received before reelStoppedCallback runs decides which report is made.
            _stopRejectedOption = spin->Rejected;
            if (isOwnReel(spin->ReelId)) {
                stopSpinning(*spin);
            }
        }
    } else if (actionId == SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION) {
        if (auto animate = std::dynamic_pointer_cast<SlotCommonAnimateSymbolsModel>(model)) {
            startSymbolAnimation(*animate);
        }
    } else if (actionId == SlotCommonActionsCreator::SYMBOLS_ANIMATION_STOP_ACTION) {
        stopSymbolAnimation();
    }
}

bool SlotCommonReelMediator::isOwnReel(const std::optional<std::string>& reelId) const {
    // False without a reel or without an id, so callers may use _reel unchecked after a true
    // result.
    return _reel && reelId && *reelId == _reel->Id();
}

void SlotCommonReelMediator::fillTheReel(const SlotCommonFillReelsModel& fillReelModel) {
    if (!isOwnReel(fillReelModel.ReelId)) {
        return;
    }
    // The old children go before the symbol list is looked at; a fill without ReelSymbols
    // therefore leaves the reel empty.
    destroyAllReelSymbols();
    if (!fillReelModel.ReelSymbols) {
        return;
    }
    const auto& names = *fillReelModel.ReelSymbols;
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i) {
        auto symbol = getSymbolInstance(names[static_cast<std::size_t>(i)]);
        if (!symbol) {
            // A name without an element leaves a gap: i still counts it, so the symbols after it
            // keep their places.
            continue;
        }
        symbol->startMVC(ViewFactory());
        const auto position = getSymbolPosition(i, *symbol, count);
        symbol->setX(position.x);
        symbol->setY(position.y);
        _reel->addChild(symbol);
    }
}

// The base class supplies no elements, so fillTheReel only empties the reel until a subclass
// overrides this.
std::shared_ptr<impl::SlotCommonReelSymbol> SlotCommonReelMediator::getSymbolInstance(const std::string&) {
    return nullptr;
}

// Centres the symbol across the reel and gives each symbol an equal share of the height, counted
// from the top. With a reel 100 wide and 300 high, a symbol 80 wide and 3 symbols, number 2 lands
// at x = (100 - 80) / 2 = 10 and y = 2 * (300 / 3) = 200. Unset sizes count as 0, and a symbol
// count of 0 gives y = 0 instead of a division by zero.
platform::display::Point SlotCommonReelMediator::getSymbolPosition(int symbolNumber,
                                                                   const impl::SlotCommonReelSymbol& symbol,
                                                                   int symbolsCount) const {
    const double reelWidth = _reel ? _reel->ReelWidth.value_or(0) : 0;
    const double reelHeight = _reel ? _reel->ReelHeight.value_or(0) : 0;
    const double x = (reelWidth - symbol.SymbolWidth.value_or(0)) / 2;
    const double y = symbolsCount > 0 ? symbolNumber * (reelHeight / symbolsCount) : 0;
    return {x, y};
}

void SlotCommonReelMediator::configureSpinning(
    const SlotCommonSpinReelModel& model,
    const online::mvc::client::interfaces::actions::InjectedData* injected) {
    if (!isOwnReel(model.ReelId) || !injected) {
        return;
    }
    // The game id is the first value injected under this property. Without it there is no key to
    // keep the animation under, so nothing is configured.
    auto found = injected->find(logic::SlotCommonLogicCreator::SLOT_STATE_LOGIC_CURRENT_GAME_ID_PROPERTY_ID);
    if (found == injected->end() || found->second.empty()) {
        return;
    }
    auto gameId = std::dynamic_pointer_cast<platform::Text>(found->second.front());
    // A game id that already has an animation keeps it, and a second configuration for it changes
    // nothing. Of the spin animation classes only the first is used.
    if (!gameId || _spinAnim_Instance.count(gameId->value()) || _spinAnimations.empty() ||
        !_spinAnimations.front() || !_spinAnimations.front()->create) {
        return;
    }
    auto animation = std::dynamic_pointer_cast<impl::SlotCommonSpinAnim>(_spinAnimations.front()->create());
    if (!animation) {
        return;
    }
    // Stored but not yet on the reel: startSpinning finds it again by the game id of its own
    // model.
    _spinAnim_Instance[gameId->value()] = animation;
    animation->configureSpinning(model.Symbols ? model.Symbols : std::make_shared<std::vector<std::string>>(),
                                 _symbolMap);
}

void SlotCommonReelMediator::startSpinning(const SlotCommonSpinReelModel& spinModel) {
    _gameId = spinModel.GameId.value_or("");
    // Clears a flag left from an earlier round, so that reportRejectedStop counts this reel as
    // still running.
    _stoppedAfterRejection = false;
    // Empties the reel first, so the animation added below becomes child 0, the place where
    // stopSpinning looks for it.
    destroyAllReelSymbols();
    // Tied to one reel id, so a view of five reels starts the sound once and not five times.
    if (spinModel.ReelId == "Reel0") {
        playSpinSound();
    }
    auto found = _spinAnim_Instance.find(_gameId);
    if (found == _spinAnim_Instance.end()) {
        return;
    }
    _reel->addChild(found->second);
    found->second->startSpinning();
}

void SlotCommonReelMediator::stopSpinning(const SlotCommonSpinReelModel& model) {
    // Kept for reelStoppedCallback, which puts these symbols on the reel after the animation has
    // ended.
    _stopReelSymbols = model.Symbols ? *model.Symbols : std::vector<std::string>{};
    auto animation = _reel->numChildren() > 0
                         ? std::dynamic_pointer_cast<impl::SlotCommonSpinAnim>(_reel->getChildAt(0))
                         : nullptr;
    // With no spin animation as the first child no callback is registered, so the reel is neither
    // refilled nor reported as stopped.
    if (!animation) {
        return;
    }
    animation->stopSpinning(model.StopPosition,
                            model.Symbols ? model.Symbols : std::make_shared<std::vector<std::string>>(),
                            nullptr, [this] { reelStoppedCallback(); });
}

void SlotCommonReelMediator::reelStoppedCallback() {
    // The reel is gone if destroy ran while the animation was still coming to rest.
    if (!_reel) {
        return;
    }
    SlotCommonFillReelsModel fill;
    fill.ReelId = _reel->Id();
    fill.ReelSymbols = std::make_shared<std::vector<std::string>>(_stopReelSymbols);
    if (_reel->Id() == _spinSoundStopReelId) {
        stopSpinSound();
    }
    // Also removes the spin animation, which is a child of the reel. The final symbols are in
    // place before the stop is reported.
    fillTheReel(fill);
    if (_stopRejectedOption) {
        reportRejectedStop();
    } else if (auto* factory = ViewFactory()) {
        factory->invokeAction(CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
                              std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>(
                                  _gameId, _reel->Id()));
    }
}

// A mediator counts as its own sibling. One without a reel is left out, so nobody waits for it to
// stop.
bool SlotCommonReelMediator::isSiblingOf(const SlotCommonReelMediator& other) const {
    return other._reel && other.ViewFactory() == ViewFactory();
}

void SlotCommonReelMediator::reportRejectedStop() {
    // With three reels stopping in turn, the first two set their flag and return; the third finds
    // all three set, clears them and raises the idle action once.
    _stoppedAfterRejection = true;
    auto& live = liveReelMediators();
    const bool allStopped =
        std::all_of(live.begin(), live.end(), [this](const SlotCommonReelMediator* other) {
            return !isSiblingOf(*other) || other->_stoppedAfterRejection;
        });
    if (!allStopped) {
        return;
    }
    // Cleared before the action is raised, so whatever it sets off finds the view's reels ready
    // for the next round.
    for (auto* other : live) {
        if (isSiblingOf(*other)) {
            other->_stoppedAfterRejection = false;
        }
    }
    if (auto* factory = ViewFactory()) {
        factory->invokeAction(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
    }
}

void SlotCommonReelMediator::startSymbolAnimation(const SlotCommonAnimateSymbolsModel& model) {
    if (!_reel) {
        _logger->severe("ReelInstance is null, cannot animate symbols");
        return;
    }
    if (!model.symbolIndicesByReelId) {
        return;
    }
    auto found = model.symbolIndicesByReelId->find(_reel->Id());
    if (found == model.symbolIndicesByReelId->end()) {
        return;
    }
    // The indices address the reel's children, not the names of the fill, since a name without an
    // element adds no child. With 3 children 0 to 2 are valid, and other indices are skipped.
    for (const auto index : found->second) {
        if (index < 0 || index >= _reel->numChildren()) {
            continue;
        }
        if (auto symbol = std::dynamic_pointer_cast<impl::SlotCommonReelSymbol>(_reel->getChildAt(index))) {
            symbol->startAnimation();
        }
    }
    // A duration of 0 or less starts no timer; the end then comes from the stop action or from a
    // timer started earlier.
    if (model.animationDuration > 0) {
        _symbolAnimationTimer = std::make_shared<platform::loop::Timer>(model.animationDuration, 1);
        _startedTimers.push_back(_symbolAnimationTimer);
        _timerListener.add(
            *_symbolAnimationTimer, platform::loop::TimerEvent::TIMER,
            [this](const platform::events::EventPtr& event) { stopSymbolAnimationEvent(event); });
        _symbolAnimationTimer->start();
    }
}

// Whichever timer runs out first ends the animations and the timer started last with them.
void SlotCommonReelMediator::stopSymbolAnimationEvent(const platform::events::EventPtr&) {
    if (_symbolAnimationTimer) {
        _symbolAnimationTimer->stop();
        _symbolAnimationTimer->reset();
    }
    _timerListener.clear();
    // The tick may come from an earlier timer than the one held; the earlier ones go too.
    auto started = std::move(_startedTimers);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new timers
    // are collected.
    _startedTimers.clear();
    for (const auto& timer : started) {
        timer->stop();
    }
    stopSymbolAnimation();
}

void SlotCommonReelMediator::stopSymbolAnimation() {
    if (!_reel) {
        return;
    }
    for (int i = 0; i < _reel->numChildren(); ++i) {
        if (auto symbol = std::dynamic_pointer_cast<impl::SlotCommonReelSymbol>(_reel->getChildAt(i))) {
            symbol->stopAnimation();
        }
    }
}

void SlotCommonReelMediator::destroyAllReelSymbols() {
    if (!_reel) {
        return;
    }
    // Runs from the last child to the first, because each removal moves the children behind it
    // down by one and an upward loop would skip every second child.
    for (int i = _reel->numChildren() - 1; i >= 0; --i) {
        auto child = _reel->getChildAt(i);
        if (auto gui = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::IGui>(child)) {
            gui->destroyGui();
        }
        _reel->removeChildAt(i);
    }
}

void SlotCommonReelMediator::destroy() {
    MediatorBase::destroy();
    // The tick handlers capture this, so they are dropped together with the timers they listen to.
    _timerListener.clear();
    _startedTimers.clear();
    _symbolAnimationTimer.reset();
    _spinAnimations.clear();
    _reel.reset();
}

} // namespace games::slot::common::views::mediators
