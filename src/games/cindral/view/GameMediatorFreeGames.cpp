// The free-game steps of the game view: the pick-a-fire, the free-game counters, the total after
// the last free game, and the devil's wink in games without a win.

#include "games/cindral/model/Constants.h"
#include "games/cindral/symbol/ReelSymbols.h"
#include "games/cindral/symbol/Sounds.h"
#include "games/cindral/symbol/Winplan.h"
#include "games/cindral/view/GameMediator.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/TimerEvent.h"
#include "platform/random/CurrentRandom.h"
#include "reels/ui/AutoSizeTextFieldController.h"
#include "reels/ui/KinoletPlayer.h"
#include "reels/utils/CallbackBarrier.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/components/youwon/YouWon.h"

#include <charconv>
#include <limits>

namespace cindral::view {

namespace {

using model::Constants;
using platform::display::MovieClipPtr;
using symbol::AnimatedFire;
using symbol::Game;
using symbol::ReelSymbols;
using symbol::Sounds;

// The callers pass size minus one or count minus one as the maximum, so both ends are meant to be
// drawable.
std::int64_t randomBetween(std::int64_t min, std::int64_t max) {
    return platform::random::CurrentRandom::get().wholeNumber(min, max);
}

// Null when the fire has no such child or the child is no text field; revealNumbers tests for that
// before it writes.
std::shared_ptr<platform::display::TextField> valueText(const MovieClipPtr& fire) {
    return std::dynamic_pointer_cast<platform::display::TextField>(fire->getChildByName(AnimatedFire::value));
}

// The two button kinds switch the hand cursor through different properties. Any other display
// object is left as it is.
void setHandCursor(const platform::display::DisplayObjectPtr& button, bool on) {
    if (auto simple = std::dynamic_pointer_cast<platform::display::SimpleButton>(button)) {
        simple->setUseHandCursor(on);
    } else if (auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(button)) {
        sprite->setButtonMode(on);
    }
}

// Turns the reel id text into an index, or nothing when it can't name a reel. The whole string has
// to be digits: "2" gives 2, while "2a", " 2" and an empty id are refused, as is a number below 0
// or not under Game::REELS.
std::optional<std::int32_t> reelOf(const std::string& reelId) {
    std::int32_t reel = 0;
    const auto* end = reelId.data() + reelId.size();
    const auto [stop, error] = std::from_chars(reelId.data(), end, reel);
    if (error != std::errc() || stop != end || reel < 0 || reel >= Game::REELS) {
        return std::nullopt;
    }
    return reel;
}

// Changes the first occurrence only; a text without the marker stays as it is.
void replaceFirst(std::string& text, const std::string& marker, const std::string& value) {
    if (const auto found = text.find(marker); found != std::string::npos) {
        text.replace(found, marker.size(), value);
    }
}

} // namespace

// The award is stored at once, but the fires are lit after preWinTime. From then on the pick ends
// through onFireTapped or onPickTimeOut, and both lead through revealNumbers and the count-up to
// endCountUp, which answers the step.
void GameMediator::startPickAFire(std::shared_ptr<quellorylib::model::FreeGameCountInfo> info) {
    _freeGameCountInfo = std::move(info);
    later(preWinTime, [this] {
        // A further pick-a-fire in the same series finds the channel set and lets the sound run on
        // instead of starting a second one. stopBonusSound clears it.
        if (!_bonusSoundChannel) {
            _bonusSoundChannel = Sounds::get(Sounds::backGr)->play(std::numeric_limits<int>::max());
        }
        _shellAnimationList.clear();
        // Has to be true before the first loopFire, whose end callback replays a fire only while
        // this flag holds.
        _shellStartAnimation = true;
        _freeGameSelected = false;
        armPickTimeOut();
        _fireTaps.clear();
        if (_fireAnimation) {
            _fireAnimation->removeAllChildren();
        }
        const auto& symbols = _freeGameCountInfo
                                  ? _freeGameCountInfo->scatterSymbol()
                                  : std::vector<quellorylib::model::FreeGameCountInfo::ScatterSymbol>{};
        for (const auto& scatter : symbols) {
            // Only a fire that burns on its own cell can be picked, by a tap or by the time-out.
            const auto reel = reelOf(scatter.ReelId);
            // Skips a scatter with an unusable reel id, one outside the window, and a second entry
            // for a cell that already burns. A skipped scatter takes no id, so the ids stay
            // without gaps.
            if (!reel || !freeCell(*reel, scatter.ReelFloor)) {
                continue;
            }
            auto fire = newClip(AnimatedFire::ART_CLASS);
            // The id is the fire's index in _shellAnimationList, read before the push.
            // revealNumbers compares it with the loop index, so the list must keep its order until
            // endCountUp clears it.
            const auto id = static_cast<std::int32_t>(_shellAnimationList.size());
            _shellAnimationList.push_back(fire);
            if (const auto button = fire->getChildByName(AnimatedFire::button)) {
                setHandCursor(button, true);
                _fireTaps.add(*button, platform::input::MouseEvent::CLICK,
                              [this, id](const platform::events::EventPtr&) { onFireTapped(id); });
            }
            // Hidden while the fire burns; revealNumbers shows it again on the fires that were not
            // chosen.
            if (const auto blend = fire->getChildByName(AnimatedFire::blend)) {
                blend->setVisible(false);
            }
            _fireAnimation->setChild(fire, *reel, scatter.ReelFloor);
            loopFire(fire);
        }
        if (_bonusGamesHelp) {
            _bonusGamesHelp->activate();
        }
    });
}

// The window test comes before getChild, so the adapter is asked only about cells in view.
bool GameMediator::freeCell(std::int32_t reel, std::int32_t floor) const {
    return _fireAnimation && inReelWindow({reel, floor}) && !_fireAnimation->getChild(reel, floor);
}

// A fresh minute at every pick-a-fire, whatever an earlier time-out still had to run.
void GameMediator::armPickTimeOut() {
    if (!_playMinutetimer) {
        _playMinutetimer = std::make_unique<platform::loop::Timer>(PICK_TIME_OUT_MS);
    }
    // The old listener goes before the new one is added, so one tick calls onPickTimeOut once
    // however many picks came before.
    _timeOutListener.clear();
    _playMinutetimer->reset();
    _timeOutListener.add(*_playMinutetimer, platform::loop::TimerEvent::TIMER,
                         [this](const platform::events::EventPtr&) { onPickTimeOut(); });
    _playMinutetimer->start();
}

// Also works when no timer was ever made, and can be called repeatedly.
void GameMediator::disarmPickTimeOut() {
    _timeOutListener.clear();
    if (_playMinutetimer) {
        _playMinutetimer->stop();
    }
}

// The first tap wins; the flag turns away a tap on a second fire. The award is fixed beforehand in
// _freeGameCountInfo, so the tapped id decides where the number appears, not how large it is.
void GameMediator::onFireTapped(std::int32_t id) {
    if (_freeGameSelected) {
        return;
    }
    _freeGameSelected = true;
    // The tap has chosen: the time-out has nothing left to pick.
    disarmPickTimeOut();
    stopFires();
    const std::int32_t award = _freeGameCountInfo ? _freeGameCountInfo->numberFreeSpin() : 0;
    std::vector<std::int32_t> decoys;
    // Candidates are 15, 20, up to 90, sixteen numbers. With an award of 25 that one is left out
    // and fifteen remain, so no decoy repeats the award.
    for (std::int32_t number = 15; number <= NUMBER_FREE_GAMES; number += 5) {
        if (number != award) {
            decoys.push_back(number);
        }
    }
    revealNumbers(id, std::move(decoys));
}

// Stands in for the player: a random fire is chosen and revealed as if tapped. Later taps are cut
// off by revealNumbers, which clears _fireTaps, since _freeGameSelected stays false on this path.
void GameMediator::onPickTimeOut() {
    disarmPickTimeOut();
    if (_freeGameSelected) {
        return;
    }
    stopFires();
    const std::int32_t award = _freeGameCountInfo ? _freeGameCountInfo->numberFreeSpin() : 0;
    // With no fire lit there is nothing to tap, and the time-out is what moves the game on. The -1
    // matches no index, and revealNumbers goes straight to the count-up.
    const auto chosen = _shellAnimationList.empty()
                            ? -1
                            : static_cast<std::int32_t>(randomBetween(
                                  0, static_cast<std::int64_t>(_shellAnimationList.size()) - 1));
    std::vector<std::int32_t> decoys;
    // Here the decoys come from every whole number from 1 to 90 except the award, not just from
    // steps of five.
    for (std::int32_t number = 1; number <= NUMBER_FREE_GAMES; ++number) {
        if (number != award) {
            decoys.push_back(number);
        }
    }
    revealNumbers(chosen, std::move(decoys));
}

// Plays the clip once and calls itself again at the end of each run. The callback holds the clip
// weakly, so a waiting replay doesn't keep a removed fire alive, and whileAlive ties it to the
// mediator.
void GameMediator::loopFire(const MovieClipPtr& fire) {
    ui::KinoletPlayer::play(
        fire, AnimatedFire::FRAMERATE, 0,
        [again = whileAlive([this, weak = std::weak_ptr<platform::display::MovieClip>(fire)] {
             const auto clip = weak.lock();
             if (clip && _shellStartAnimation) {
                 loopFire(clip);
             }
         })](const utils::Arguments&) { again(); });
}

void GameMediator::stopFires() {
    // Cleared before the clips are stopped, so that an end callback arriving now can't start its
    // fire again.
    _shellStartAnimation = false;
    for (const auto& fire : _shellAnimationList) {
        ui::KinoletPlayer::stop(fire);
    }
    if (_bonusGamesHelp) {
        _bonusGamesHelp->deactivate();
    }
}

// Writes the award on the chosen fire and a different decoy on each of the others, then starts the
// count-up. It takes the decoys by value because it uses them up.
void GameMediator::revealNumbers(std::int32_t chosen, std::vector<std::int32_t> decoys) {
    _fireTaps.clear();
    const std::int32_t award = _freeGameCountInfo ? _freeGameCountInfo->numberFreeSpin() : 0;
    for (std::size_t k = 0; k < _shellAnimationList.size(); ++k) {
        const auto& fire = _shellAnimationList[k];
        if (const auto button = fire->getChildByName(AnimatedFire::button)) {
            setHandCursor(button, false);
        }
        const auto value = valueText(fire);
        if (static_cast<std::int32_t>(k) == chosen) {
            if (value) {
                value->setText(std::to_string(award));
            }
            // The chosen fire keeps its own text colour and its hidden blend, which sets it apart
            // from the decoys.
            continue;
        }
        if (!decoys.empty()) {
            const auto pick =
                static_cast<std::size_t>(randomBetween(0, static_cast<std::int64_t>(decoys.size()) - 1));
            if (value) {
                value->setText(std::to_string(decoys[pick]));
                value->setTextColor(DECOY_COLOR);
            }
            // Drawn without replacement: if 15, 25 and 30 are left and index 1 is picked, this
            // fire shows 25 and the next one draws from 15 and 30.
            decoys.erase(decoys.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        if (const auto blend = fire->getChildByName(AnimatedFire::blend)) {
            blend->setVisible(true);
        }
    }
    enumerateBonusGame();
}

// Winds the counters back to their state before the award, then adds one game per step until they
// reach the new total. Without the winding back, the award would be counted twice on screen.
void GameMediator::enumerateBonusGame() {
    std::int32_t steps = _freeGameCountInfo ? _freeGameCountInfo->numberFreeSpin() : 0;
    if (_freeGameInfo && _freeGameInfo->numTotalOld > 0) {
        // Free games won during free games: the award is counted up on top of the old total.
        if (_freeGameInfo->numTotalOld < _freeGameInfo->numTotal) {
            // For an old total of 20 and a new one of 35 this gives 15 steps. With numLeft at 30
            // and difference at 15, the display restarts at total 20 and 15 left, and ends at 35
            // and 30.
            steps = _freeGameInfo->numTotal - _freeGameInfo->numTotalOld;
        }
        _freeGameInfo->numTotal = _freeGameInfo->numTotalOld;
        _freeGameInfo->numLeft -= _freeGameInfo->difference;
    } else if (_freeGameInfo) {
        // First award of a series: both counters start at zero and the award alone sets the number
        // of steps.
        _freeGameInfo->numTotalOld = _freeGameInfo->numTotal;
        _freeGameInfo->numTotal = 0;
        _freeGameInfo->numLeft = 0;
    } else {
        _freeGameInfo = std::make_shared<quellorylib::model::FreeGameInfo>();
    }
    _gui->text(Game::freeGamesText)->setVisible(true);
    updateFreeGamesText();
    // Without steps no timer would reach endCountUp, so the step is finished here.
    if (steps <= 0) {
        endCountUp();
        return;
    }
    // All steps are scheduled up front, 0.15 seconds apart; 15 games take 2.25 seconds. The last
    // one alone ends the count-up, so the answer comes once.
    for (std::int32_t step = 1; step <= steps; ++step) {
        later(step * countUpFreeGameTime, [this, last = step == steps] {
            Sounds::get(Sounds::count)->play();
            if (_freeGameInfo) {
                ++_freeGameInfo->numTotal;
                ++_freeGameInfo->numLeft;
                // The old total follows the shown total, so the next award in this series is
                // counted on top of what is on screen now.
                _freeGameInfo->numTotalOld = _freeGameInfo->numTotal;
            }
            updateFreeGamesText();
            if (last) {
                endCountUp();
            }
        });
    }
}

// Common end of the pick-a-fire. The fires stay up with their numbers during the count and go only
// here, together with the list that indexes them.
void GameMediator::endCountUp() {
    _fireAnimation->removeAllChildren();
    _shellAnimationList.clear();
    showX3Badge();
    presentationDone();
}

void GameMediator::showX3Badge() {
    const auto badgeHolder = _gui->holder(Game::winX3Animation);
    // The holder itself records whether the badge is up, so repeated calls in a series add no
    // second one.
    if (badgeHolder->numChildren() == 0) {
        badgeHolder->addChild(newClip(ReelSymbols::WinX3Animation));
    }
}

// Stores the new counters without drawing them. The counting up is left to enumerateBonusGame,
// which needs the old total and the difference set here.
void GameMediator::freeGamesWon(const platform::ObjectPtr& model) {
    if (const auto info = std::dynamic_pointer_cast<quellorylib::model::FreeGameInfo>(model)) {
        const std::int32_t old = _freeGameInfo ? _freeGameInfo->numTotalOld : 0;
        // A copy, because the count-up changes the counters and the received model should not
        // change with them.
        auto counters = std::make_shared<quellorylib::model::FreeGameInfo>(*info);
        counters->numTotalOld = old;
        counters->difference = counters->numTotal - old;
        _freeGameInfo = std::move(counters);
    }
    presentationDone();
}

// Three cases: no counters yet, so the model's are taken over; the same total, so they are
// refreshed but keep their old total; a different total, so the shown one stays and just one game
// is taken off.
void GameMediator::enterFreeGame(const platform::ObjectPtr& model) {
    const auto info = std::dynamic_pointer_cast<quellorylib::model::FreeGameInfo>(model);
    if (info && !_freeGameInfo) {
        _freeGameInfo = std::make_shared<quellorylib::model::FreeGameInfo>(*info);
        _freeGameInfo->numTotalOld = info->numTotal;
    } else if (info && _freeGameInfo->numTotal == info->numTotal) {
        const std::int32_t old = _freeGameInfo->numTotalOld;
        _freeGameInfo = std::make_shared<quellorylib::model::FreeGameInfo>(*info);
        _freeGameInfo->numTotalOld = old;
    } else if (info && _freeGameInfo->numLeft > 0) {
        // The coming game's counters already hold an award not yet counted up on screen.
        --_freeGameInfo->numLeft;
    }
    // A series won without a pick-a-fire shows its counter and its x3 from its first game on.
    if (_freeGameInfo) {
        _gui->text(Game::freeGamesText)->setVisible(true);
        showX3Badge();
    }
    updateFreeGamesText();
    presentationDone();
}

void GameMediator::leaveLastFreeGame(const platform::ObjectPtr& model) {
    stopBonusSound();
    const auto badgeHolder = _gui->holder(Game::winX3Animation);
    if (badgeHolder->numChildren() > 0) {
        // An emptied holder lets showX3Badge add a badge again in the next series.
        badgeHolder->removeChildAt(0);
    }
    // The series is over, whatever its last counters read: the counter goes with it, not at the
    // next spin, and no later win pulses a badge.
    _freeGameInfo.reset();
    _gui->text(Game::freeGamesText)->setVisible(false);
    const auto amount = std::dynamic_pointer_cast<platform::Number>(model);
    // Written as a negated comparison so that a value that is not a number is turned away too,
    // along with zero, negative amounts and a model of another type.
    if (!amount || !(amount->value() > 0)) {
        presentationDone();
        return;
    }
    later(preWinTime, [this, win = amount->value()] {
        // The step is answered from the dialog's callback, so the game waits for the total to be
        // presented.
        components::youwon::YouWonDialog::show(
            _gui->holder(Game::youWonPlaceHolder),
            common::logic::BrivaneDenominationLogic::calculateDisplayValue(win),
            whileAlive([this] { presentationDone(); }));
    });
}

// Counts devils down across games and lets one wink when the counter is at 0. With the counter at
// 2 and three devils in view, the first two lower it to 0 and the third winks.
void GameMediator::noWinLine() {
    std::shared_ptr<utils::CallbackBarrier> barrier;
    const std::int32_t reels = _stopSymbols.numReels();
    const std::int32_t rows = _slotStaticModel ? _slotStaticModel->numVisibleSymbols() : 0;
    for (std::int32_t reel = 0; reel < reels && reel < Game::REELS; ++reel) {
        for (std::int32_t floor = 0; floor < rows; ++floor) {
            if (_stopSymbols.getSymbol(reel, floor) != Constants::TEUFEL) {
                continue;
            }
            if (_jokerCounter > 0) {
                --_jokerCounter;
                continue;
            }
            // Made at the first wink, so the sound plays once per game however many devils wink,
            // and a game without a wink answers immediately below.
            if (!barrier) {
                barrier = utils::CallbackBarrier::create(whileAlive([this] {
                    _winAnimations->removeAllChildren();
                    presentationDone();
                }));
                Sounds::get(Sounds::zwink)->play();
            }
            auto wink = newClip(ReelSymbols::reelSymbolAnimatedDevil);
            _winAnimations->setChild(wink, reel, floor);
            ui::KinoletPlayer::play(
                wink, ReelSymbols::ANIMATED_DEVIL_FRAME_RATE, 0,
                [release = barrier->acquireCallback()](const utils::Arguments&) { release(); });
            // Draws 0 to 29 devils to pass before the next wink. A 0 lets the very next devil
            // wink, even in this same scan.
            _jokerCounter = static_cast<std::int32_t>(randomBetween(0, NUMBER_DEVIL_EYE - 1));
        }
    }
    if (barrier) {
        // Called after the scan, when each wink has acquired its callback; the overlay is cleared
        // and the step answered once they are all released.
        barrier->wait();
    } else {
        presentationDone();
    }
}

// Shows games begun and the total: 15 in total with 14 left puts 1 for %0 and 15 for %1. Without
// counters the text becomes empty.
void GameMediator::updateFreeGamesText() {
    std::string text;
    if (_freeGameInfo) {
        text = common::localization::BrivaneLocalization::translate("bonusGameCounter");
        replaceFirst(text, "%0", std::to_string(_freeGameInfo->numTotal - _freeGameInfo->numLeft));
        replaceFirst(text, "%1", std::to_string(_freeGameInfo->numTotal));
    }
    _gui->text(Game::freeGamesText)->setText(text);
}

void GameMediator::prepareBonusGamesHelp() {
    auto clip = newClip("HelpBonusGames");
    using common::localization::BrivaneLocalization;
    for (const auto& [field, key] : {std::pair{"title", "helpScatterContainBonusGamesTitle"},
                                     std::pair{"message", "helpScatterContainBonusGamesMessage"}}) {
        if (auto text =
                std::dynamic_pointer_cast<platform::display::TextField>(clip->getChildByName(field))) {
            ui::AutoSizeTextFieldController(text).setText(BrivaneLocalization::translate(key));
        }
    }
    // Centred after the texts are set, since they may change the width. A clip 400 wide lands at x
    // = 312.
    clip->setX((BONUS_HELP_WIDTH_OF_STAGE - clip->width()) * 0.5);
    clip->setY(BONUS_HELP_Y);
    // The callback empties the pointer, which is why startPickAFire and stopFires test it before
    // use.
    _bonusGamesHelp = std::make_unique<common::view::HelpButton>(_gui->holder(Game::helpBonusGames), clip,
                                                                 [this] { _bonusGamesHelp.reset(); });
}

void GameMediator::stopBonusSound() {
    if (_bonusSoundChannel) {
        _bonusSoundChannel->stop();
        // Dropping the channel matters as much as stopping it: startPickAFire starts the sound
        // only when none is held.
        _bonusSoundChannel.reset();
    }
}

} // namespace cindral::view
