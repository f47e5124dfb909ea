/*
 * Shows the game on the Game clip: handleAction picks the animation for an action, and its end is
 * answered, mostly through presentationDone. initSlotGame builds the reels, win displays and lines
 * that spins and wins need. A line win runs from presentLine through an optional morph to
 * startLineAnimation and endLine, then to the answer, or first through countUpFreeGames and
 * endCountUp. _lineWin holds the line shown along that path, _freeGameInfo the counters on screen.
 * Waits and clip ends return as callbacks, so each step must leave the state its successor reads.
 */
#include "games/quintel/GameMediator.h"

#include "games/quintel/GameGraphics.h"
#include "games/quintel/GameSounds.h"
#include "games/quintel/ReelSymbolGraphicSet.h"
#include "games/quintellib/ActionCreator.h"
#include "games/quintellib/BetUpdate.h"
#include "games/quintellib/Constants.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "platform/tween/Easing.h"
#include "reels/slot/line/LineGraphic.h"
#include "reels/slot/line/LineGridLayoutFactory.h"
#include "reels/slot/spin/RunUpSpinFunctionFactory.h"
#include "reels/slot/spin/SpinPhaseDescription.h"
#include "reels/ui/KinoletPlayer.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonSpinReelModel.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/RoundModels.h"

#include <cmath>

namespace quintel {

namespace {

using A = common::actions::BrivaneActionCreator;
using Q = quintellib::ActionCreator;
using common::models::FreeGameInfo;
using platform::display::MovieClip;
using platform::display::MovieClipPtr;

std::size_t index(std::int32_t value) {
    return static_cast<std::size_t>(value);
}

} // namespace

GameMediator::GameMediator() = default;

GameMediator::~GameMediator() = default;

void GameMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<Game>(gui);
    // Without a Game clip nothing is set up, and handleAction leaves the actions to the base
    // class.
    if (!_gui) {
        return;
    }
    _winplanEntries.clear();
    // Entries are stored in the order of the symbol ids, so position 4 belongs to symbol 4;
    // updateBet, startLineAnimation and endLine index them that way.
    for (std::int32_t id = 0; id < quintellib::Constants::NUM_SYMBOLS; ++id) {
        _winplanEntries.emplace_back(_gui->winplan().entry(id));
    }
    resetHighlights();
    _gui->winplan().elements()->setY(WIN_PLAN_OFFSET_NORMAL);
    _gui->winplan().clip()->setVisible(false);
    _gui->freeGame().clip()->setVisible(false);
    _gui->freeGame().textFreeSpin()->setText(FREE_SPIN_LABEL);
}

void GameMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    if (!_gui) {
        GameMediatorBase::handleAction(actionId, model, injectedData);
        return;
    }
    // An id handled in this chain does not reach the base class, so an action that both need would
    // have to be forwarded here.
    if (actionId == A::INIT_SLOT_GAME) {
        if (auto init = std::dynamic_pointer_cast<common::models::InitSlotGameModel>(model)) {
            initSlotGame(*init);
        }
    } else if (actionId == Q::UPDATE_BET) {
        updateBet(model);
    } else if (actionId == A::SHOW_WINPLAN_ACTION || actionId == A::HIDE_WINPLAN_ACTION) {
        _gui->winplan().clip()->setVisible(actionId == A::SHOW_WINPLAN_ACTION);
    } else if (actionId == games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION) {
        startSpinning(model);
    } else if (actionId == A::STOP_SPINNING) {
        if (auto stop = std::dynamic_pointer_cast<common::models::StopSpinningModel>(model)) {
            stopSpinning(*stop);
        }
    } else if (actionId == A::WINLINE_ANIMATION_ACTION) {
        if (auto lineWin = std::dynamic_pointer_cast<quintellib::LineWin>(model)) {
            presentLine(std::move(lineWin));
        }
    } else if (actionId == Q::END_WIN_LINES) {
        later(endWinLinesTime, [this] { raise(A::PRESENTATION_DONE); });
    } else if (actionId == Q::WIN_X2) {
        showWinX2();
    } else if (actionId == Q::ENTER_FREE_GAME || actionId == Q::FREE_GAMES_STOPPED) {
        setFreeGames(model, actionId == Q::ENTER_FREE_GAME);
    } else if (actionId == A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION) {
        stopBackgroundWinPresentation();
    } else if (actionId == A::START_GAMBLE_ACTION) {
        moveWinplan(WIN_PLAN_OFFSET_GAMBLING);
    } else if (actionId == A::END_GAMBLE_ACTION) {
        moveWinplan(WIN_PLAN_OFFSET_NORMAL);
    } else {
        GameMediatorBase::handleAction(actionId, model, injectedData);
    }
}

void GameMediator::destroy() {
    // The owner's tweens go first, before the spin controller and the clip that callbacks of this
    // class use are released.
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*tweenOwner());
    if (_winSoundChannel) {
        _winSoundChannel->stop();
        _winSoundChannel.reset();
    }
    _spinController.reset();
    _gui.reset();
    GameMediatorBase::destroy();
}

void GameMediator::initSlotGame(const common::models::InitSlotGameModel& model) {
    if (!model.slotStaticModel || !model.reelGameResult) {
        return;
    }
    _slotStaticModel = model.slotStaticModel;
    _reelGraphics.clear();
    std::vector<std::shared_ptr<slot::spin::IReelGraphic>> graphics;
    // The art has holders for three reels, so a model with more reels is cut to those, and one
    // with fewer leaves the remaining holders alone.
    for (std::int32_t reel = 0; reel < _slotStaticModel->numReels() && reel < Game::REELS; ++reel) {
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        _gui->reel(reel)->removeChildren();
        _gui->reel(reel)->addChild(graphic->displayObject());
        _reelGraphics.push_back(graphic);
        graphics.push_back(graphic);
    }
    _spinController = std::make_unique<slot::spin::SpinController>(
        std::make_shared<slot::spin::ReelController>(*model.reelGameResult), graphics,
        slot::spin::RunUpSpinFunctionFactory::createSet(spinDistances, acceleratingTime, holdingTime,
                                                        swingingTime, swingValue),
        [this] { raise(A::SPINNING_DONE_ACTION); },
        [this](std::int32_t reel, const slot::spin::ISpinPhase& phase) { onSpinPhase(reel, phase); });
    // The order matters: setArt needs the reel graphics and the static model, and refreshes the
    // new spin controller. It also reads the cell size, which the win displays and buildLines take
    // below; before it ran, they would get a stale height.
    setArt(false);
    std::vector<platform::display::DisplayObjectContainerPtr> wins;
    std::vector<platform::display::DisplayObjectContainerPtr> winBackgrounds;
    for (std::int32_t reel = 0; reel < Game::REELS; ++reel) {
        wins.push_back(_gui->reelWin(reel));
        winBackgrounds.push_back(_gui->reelWinBackground(reel));
    }
    _winAnimations = std::make_shared<slot::animation::LineWinDisplayAdapter>(wins, _cellHeight);
    _winBackgrounds = std::make_shared<slot::animation::LineWinDisplayAdapter>(winBackgrounds, _cellHeight);
    buildLines();
}

void GameMediator::buildLines() {
    // One distance serves for every column, so the reels in the art have to be evenly spaced.
    const double columnDistance = _gui->reel(1)->x() - _gui->reel(0)->x();
    auto layout = slot::line::LineGridLayoutFactory(_slotStaticModel->numVisibleSymbols(), columnDistance,
                                                    _cellHeight - 6, LINE_ENDING_LENGTH)
                      .create(_slotStaticModel->winLines());
    _lineSet = std::make_shared<LineSetGraphic>();
    _lineSetLow = std::make_shared<LineSetGraphicLow>();
    _lineSet->setLayout(layout);
    _lineSetLow->setLayout(layout);
    for (const auto& object : {_lineSet->displayObject(), _lineSetLow->displayObject()}) {
        // The line holders start at the top-left corner of reel 1's top cell, so half a cell moves
        // the lines to its centre: a cell of 100 by 80 shifts them by 50 and 40.
        object->setX(_cellWidth / 2);
        object->setY(_cellHeight / 2);
    }
    _gui->winlines()->removeChildren();
    _gui->winlines()->addChild(_lineSet->displayObject());
    const auto& low = _gui->backgroundElements().winlinesLow();
    low->removeChildren();
    low->addChild(_lineSetLow->displayObject());
    slot::line::LineGraphic::showLine(*_lineSetLow, true, -1);
    _gui->backgroundElements().clip()->setCacheAsBitmap(true);

    _lineButtons.clear();
    _gui->winLinesPlaceHolder()->removeChildren();
    _gui->winLinesPlaceHolderLow()->removeChildren();
    const auto button = [this](const platform::display::DisplayObjectContainerPtr& holder,
                               const platform::display::Point& point) {
        auto clip = std::dynamic_pointer_cast<MovieClip>(GameGraphics::winlineButton()());
        clip->gotoAndStop(GameGraphics::BUTTON_UNLIT);
        // Centres the button on the line's border point. With the lines at x 50, a point at 100
        // and a button 20 wide, the clip lands at 50 + 100 - 10 = 140. The frame is chosen first,
        // as the width is read from the clip afterwards.
        clip->setX(_lineSet->displayObject()->x() + point.x - clip->width() / 2);
        clip->setY(_lineSet->displayObject()->y() + point.y - clip->height() / 2);
        holder->addChild(clip);
        return clip;
    };
    for (std::int32_t line = 0; line < layout->numberOfLines(); ++line) {
        const auto left = layout->getBorderPoint(line, false);
        const auto right = layout->getBorderPoint(line, true);
        // The low buttons are not kept in _lineButtons, so showLine leaves them unlit and visible
        // while it switches the pair above them.
        button(_gui->winLinesPlaceHolderLow(), left);
        button(_gui->winLinesPlaceHolderLow(), right);
        _lineButtons.push_back(
            {button(_gui->winLinesPlaceHolder(), left), button(_gui->winLinesPlaceHolder(), right)});
    }
    showLine(false);
}

void GameMediator::setArt(bool bonus) {
    _bonusArt = bonus;
    const auto background = bonus ? GameGraphics::backgroundBonus() : GameGraphics::backgroundNormal();
    const auto symbols = std::make_shared<ReelSymbolGraphicSet>(background);
    // One background instance serves as the measure of a cell. The win displays and the lines keep
    // the size read during initSlotGame, so the normal and the bonus background must have the same
    // size, or a change of art would leave them misplaced.
    const auto cell = background();
    _cellWidth = cell ? cell->width() : 0;
    _cellHeight = cell ? cell->height() : 0;
    for (const auto& graphic : _reelGraphics) {
        graphic->init(symbols, _slotStaticModel->numVisibleSymbols());
    }
    if (_spinController) {
        _spinController->updateGraphic();
    }
}

void GameMediator::updateBet(const platform::ObjectPtr& model) {
    const auto bet = std::dynamic_pointer_cast<quintellib::BetUpdate>(model);
    if (!bet) {
        return;
    }
    // An update without counters keeps the ones already held, and the text is refreshed either
    // way.
    if (bet->freeGameInfo) {
        FreeGameInfo::copy(*bet->freeGameInfo, _freeGameInfo);
    }
    updateFreeGamesText();
    for (std::size_t id = 0; id < _winplanEntries.size(); ++id) {
        // A symbol without a payline combination in the server's pay table shows no value.
        const bool known = bet->winTable && id < bet->winTable->symbolWins.size();
        _winplanEntries[id].setValue(known ? common::logic::BrivaneDenominationLogic::calculateDisplayValue(
                                                 bet->winTable->symbolWins[id])
                                           : std::string());
    }
    showLine(true, -1);
}

void GameMediator::showLine(bool on, std::int32_t line) {
    if (_lineSet) {
        slot::line::LineGraphic::showLine(*_lineSet, on, line);
    }
    for (std::size_t l = 0; l < _lineButtons.size(); ++l) {
        // A negative line means all lines: on with -1 lights every pair, on with 2 only the third,
        // and off none, whatever the line.
        const bool lit = on && (line < 0 || index(line) == l);
        for (const auto& button : _lineButtons[l]) {
            button->gotoAndStop(lit ? GameGraphics::BUTTON_LIT : GameGraphics::BUTTON_UNLIT);
            button->setVisible(lit);
        }
    }
}

void GameMediator::updateFreeGamesText() {
    _gui->freeGame().clip()->setVisible(_freeGameInfo.numTotal != 0);
    if (_freeGameInfo.numTotal != 0) {
        // Shows the games played, not those left: 10 in total with 7 left reads "3/10". A total of
        // zero hides the whole counter above.
        _gui->freeGame().textNumber()->setText(
            std::to_string(_freeGameInfo.numTotal - _freeGameInfo.numLeft) + "/" +
            std::to_string(_freeGameInfo.numTotal));
    }
}

void GameMediator::resetHighlights() {
    for (auto& entry : _winplanEntries) {
        entry.lightOff();
    }
    _gui->winplan().winX2()->gotoAndStop(1);
    // The player is stopped before the clip is set back to its first frame, so that a running
    // playback cannot move it on again.
    ui::KinoletPlayer::stop(_gui->winX2());
    _gui->winX2()->gotoAndStop(1);
    _gui->winX2()->setVisible(false);
}

void GameMediator::startSpinning(const platform::ObjectPtr& model) {
    const auto spin =
        std::dynamic_pointer_cast<games::slot::common::actions::model::SlotCommonSpinReelModel>(model);
    // A spin without a game id, or a model of another type, counts as a normal spin.
    // cellBackground reads this flag when the wins of the spin are shown.
    _freeGameSpin = spin && spin->GameId && *spin->GameId == FREE_SPINS_GAME_ID;
    showLine(false);
    // The lines go dark at once, but the reels start only after prepareSpinTime; the action that
    // reports the start is raised after that, not on arrival of the request.
    later(prepareSpinTime, [this] {
        play(GameSounds::REEL_START);
        if (_spinController) {
            _spinController->startSpinning();
        }
        raise(A::START_SPINNING_DONE_ACTION);
    });
}

void GameMediator::stopSpinning(const common::models::StopSpinningModel& model) {
    // The symbols in _stopSymbols are what onSpinPhase and presentLine search for THREE_BAR.
    stopReels(_spinController.get(), _stopSymbols, model);
}

void GameMediator::onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase) {
    if (phase.description() != slot::spin::SpinPhaseDescription::STOPPING) {
        return;
    }
    // The extra sound depends on the reel that is stopping and comes on top of the common stop
    // sound; the reel is range-checked because it also indexes the table of sounds.
    if (reel >= 0 && reel < Game::REELS && _stopSymbols.findOnReel(reel, quintellib::Constants::THREE_BAR)) {
        play(GameSounds::JOKER[index(reel)]);
    }
    play(GameSounds::STOP);
}

void GameMediator::presentLine(std::shared_ptr<quintellib::LineWin> lineWin) {
    _lineWin = std::move(lineWin);
    // A background win skips the morphs and the win sound and goes straight to still pictures.
    if (isBackgroundWin()) {
        startLineAnimation();
        return;
    }
    // The previous line's sound may still be running, as endLine does not stop it; without this
    // the two would overlap.
    if (_winSoundChannel) {
        _winSoundChannel->stop();
        _winSoundChannel.reset();
    }
    _lastMorph.reset();
    const std::int32_t symbol = _lineWin->winSymbol;
    // A line won by THREE_BAR itself has nothing to turn into. For another symbol, every THREE_BAR
    // on the line is replaced by a morph into the winning symbol.
    if (symbol != quintellib::Constants::THREE_BAR) {
        for (std::int32_t reel = 0; reel < Game::REELS && index(reel) < _lineWin->symbolPositions.size();
             ++reel) {
            const std::int32_t floor = _lineWin->symbolPositions[index(reel)];
            // A negative floor means that the line has no winning cell on this reel.
            if (floor < 0 || _stopSymbols.getSymbol(reel, floor) != quintellib::Constants::THREE_BAR) {
                continue;
            }
            auto morph = std::dynamic_pointer_cast<MovieClip>(
                GameGraphics::morph(symbol) ? GameGraphics::morph(symbol)() : nullptr);
            if (!morph) {
                continue;
            }
            play(GameSounds::JOKER_BLEND);
            _winAnimations->setChild(morph, reel, floor);
            _winBackgrounds->setChild(cellBackground(), reel, floor);
            _lastMorph = morph;
            ui::KinoletPlayer::play(morph, GameGraphics::blendJokerFrameRate, 0,
                                    [done = whileAlive([this, morph] {
                                         // Several morphs can run at once, but only the one
                                         // started last may go on. With morphs on reels 0 and 2,
                                         // the end of the first returns here and the end of the
                                         // second starts the line, so startLineAnimation runs
                                         // once.
                                         if (morph != _lastMorph) {
                                             return;
                                         }
                                         // The morphs are removed before the win clips take over
                                         // the same cells.
                                         clearWinDisplays();
                                         startLineAnimation();
                                     })](const utils::Arguments&) { done(); });
        }
    }
    // No morph was started, so no callback will come and the line has to begin here.
    if (!_lastMorph) {
        startLineAnimation();
    }
}

void GameMediator::startLineAnimation() {
    setWinToPanel();
    const std::int32_t symbol = _lineWin->winSymbol;
    showLine(true, _lineWin->winLine);
    if (symbol >= 0 && index(symbol) < _winplanEntries.size()) {
        _winplanEntries[index(symbol)].lightOn();
    }
    const bool background = isBackgroundWin();
    for (std::int32_t reel = 0; reel < Game::REELS && index(reel) < _lineWin->symbolPositions.size();
         ++reel) {
        const std::int32_t floor = _lineWin->symbolPositions[index(reel)];
        if (floor < 0) {
            continue;
        }
        // The background is set before the clip is looked up, so a cell gets it even when the
        // symbol has no win clip.
        _winBackgrounds->setChild(cellBackground(), reel, floor);
        const auto winClass = GameGraphics::win(symbol);
        auto clip = std::dynamic_pointer_cast<MovieClip>(winClass ? winClass() : nullptr);
        if (!clip) {
            continue;
        }
        clip->gotoAndStop(1);
        _winAnimations->setChild(clip, reel, floor);
        // In the background the clip stays on its first frame, scaled and shifted; otherwise it is
        // played.
        if (background) {
            clip->setScaleX(backgroundWinScale);
            clip->setScaleY(backgroundWinScale);
            clip->setX(clip->x() + backgroundWinOffsetX);
            clip->setY(clip->y() + backgroundWinOffsetY);
        } else {
            ui::KinoletPlayer::play(clip, GameGraphics::winFrameRate, 0, nullptr);
        }
    }
    if (background) {
        later(slowWinTime, [this] { endLine(); });
        return;
    }
    // A symbol without a duration of its own uses the last one in the table.
    const double length = symbol >= 0 && index(symbol) < winAnimationDurations.size()
                              ? winAnimationDurations[index(symbol)]
                              : winAnimationDurations.back();
    // endLine adds a pause of postWinTime before it goes on, so that time is taken off here: the
    // wait and the pause together make up the full length.
    later(length - postWinTime, [this] { endLine(); });
    _winSoundChannel = GameSounds::get(GameSounds::WIN)->play();
}

void GameMediator::endLine() {
    clearWinDisplays();
    // The line may already be gone; -1 then fails the range check and no entry is touched.
    const std::int32_t symbol = _lineWin ? _lineWin->winSymbol : -1;
    if (symbol >= 0 && index(symbol) < _winplanEntries.size()) {
        _winplanEntries[index(symbol)].lightOff();
    }
    // A foreground win that carries counters goes on to the count-up. _lineWin and the lit line
    // must stay until endCountUp, which reads the line's counters.
    if (!isBackgroundWin() && _lineWin && _lineWin->freeGameInfo) {
        later(postWinTime, [this] { countUpFreeGames(); });
        return;
    }
    showLine(false);
    _lineWin.reset();
    later(postWinTime, [this] { presentationDone(); });
}

void GameMediator::countUpFreeGames() {
    play(GameSounds::BONUS);
    // Both highlights share this count, as they may end at different times: the first end lowers
    // it to 1, the second to 0, and only then are both hidden.
    auto remaining = std::make_shared<int>(2);
    for (const auto& highlight : {_gui->bonusHighlightL(), _gui->bonusHighlightR()}) {
        highlight->setVisible(true);
        ui::KinoletPlayer::play(highlight, Game::bonusFrameRate, 0,
                                [done = whileAlive([this, remaining] {
                                     if (--*remaining == 0) {
                                         _gui->bonusHighlightL()->setVisible(false);
                                         _gui->bonusHighlightR()->setVisible(false);
                                     }
                                 })](const utils::Arguments&) { done(); });
    }
    const std::int32_t steps = _lineWin->numberOfWonFreeGames;
    // Each won game raises total and left together, so the number played stays the same: three
    // games won at "3/10" show "3/11", "3/12" and "3/13", one every countUpFreeGameTime.
    for (std::int32_t step = 1; step <= steps; ++step) {
        later(step * countUpFreeGameTime, [this] {
            play(GameSounds::BONUS_COUNT);
            ++_freeGameInfo.numTotal;
            ++_freeGameInfo.numLeft;
            updateFreeGamesText();
        });
    }
    // The end falls due at the same time as the last step and has to run after it, since it
    // compares the finished counters. Without won games, or with a negative number, the wait is
    // zero.
    later(std::max(steps, 0) * countUpFreeGameTime, [this] { endCountUp(); });
}

void GameMediator::endCountUp() {
    if (!FreeGameInfo::equals(*_lineWin->freeGameInfo, _freeGameInfo)) {
        // The logics and the view counted differently: nothing shown from here on can be right,
        // so the presentation stops, the line never answers and the round ends in its error.
        showLine(false);
        _lineWin.reset();
        fail(FREE_GAME_INFO_MISMATCH);
        return;
    }
    // The line stays lit for slowWinTime so that the final count can be read; the answer follows
    // after another postWinTime.
    later(slowWinTime, [this] {
        showLine(false);
        _lineWin.reset();
        later(postWinTime, [this] { presentationDone(); });
    });
}

void GameMediator::showWinX2() {
    const auto& clip = _gui->winX2();
    clip->setVisible(true);
    // Both ways of showing the clip share this ending, so each of them hides it and answers after
    // the same pause.
    const auto end = [this] {
        _gui->winX2()->setVisible(false);
        later(postWinTime, [this] { presentationDone(); });
    };
    // A background win shows the still first frame for a fixed time, without sound; otherwise the
    // clip's own length decides when the ending runs.
    if (isBackgroundWin()) {
        clip->gotoAndStop(1);
        later(2 * slowWinTime, end);
        return;
    }
    play(GameSounds::WIN_X2);
    setWinToPanel();
    ui::KinoletPlayer::play(clip, Game::winX2FrameRate, 0,
                            [done = whileAlive(end)](const utils::Arguments&) { done(); });
}

void GameMediator::setFreeGames(const platform::ObjectPtr& model, bool running) {
    // A model of another type leaves the counters as they are, but the art is still switched and
    // the action still answered.
    if (auto info = std::dynamic_pointer_cast<FreeGameInfo>(model)) {
        FreeGameInfo::copy(*info, _freeGameInfo);
    }
    // At a series' end the counter shows what the chosen bet level still holds, as a bet change
    // back to it would: gone when the server played them all, the games it left otherwise.
    updateFreeGamesText();
    // setArt reads the static model, so before initSlotGame there is no art to switch.
    if (_slotStaticModel) {
        setArt(running);
    }
    presentationDone();
}

void GameMediator::stopBackgroundWinPresentation() {
    // Pending tweens are removed before the display is reset and _lineWin dropped, so that they do
    // not light a line again or act on one that is gone. No answer is given here.
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*tweenOwner());
    resetHighlights();
    showLine(false);
    clearWinDisplays();
    _lineWin.reset();
}

void GameMediator::moveWinplan(double y) {
    platform::tween::Tween tween;
    // Only the target is set, so the table moves from wherever it stands, even when a gamble ends
    // before the first move is over.
    tween.to = {{"y", y}};
    tween.time = winPlanMoveTime;
    tween.transition = platform::tween::Easing::easeInOutQuad;
    platform::tween::CurrentTweenEngine::get().addTween(_gui->winplan().elements(), std::move(tween));
}

platform::display::DisplayObjectPtr GameMediator::cellBackground() const {
    // The choice follows the spin being shown, not the art last set on the reels.
    return (_freeGameSpin ? GameGraphics::backgroundBonus() : GameGraphics::backgroundNormal())();
}

void GameMediator::clearWinDisplays() {
    // Both displays are created together in initSlotGame, so testing one covers the other; before
    // that there is nothing to clear.
    if (_winAnimations) {
        _winAnimations->removeAllChildren();
        _winBackgrounds->removeAllChildren();
    }
}

void GameMediator::play(const char* sound) {
    GameSounds::get(sound)->play();
}

} // namespace quintel
