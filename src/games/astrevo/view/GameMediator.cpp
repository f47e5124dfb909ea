/*
 * Drives the slot game's view: handleAction turns action ids into work on the reels, win lines,
 * pay table and free-game counter. setGuiInstance has to supply the graphic first, and
 * initSlotGame then builds the reels, display adapters and lines that spins and wins need. A line
 * win runs from presentLine, through jokerChange where jokers took part, to showWin and endWin,
 * with lineWin holding the win throughout. Timed sequences report their end by raising an action.
 * _freeGameInfo holds the counts of a free-game series, while _freeSpinGraphic tells which art the
 * reels wear.
 */
#include "games/astrevo/view/GameMediator.h"

#include "games/astrevo/action/ActionCreator.h"
#include "games/astrevo/view/GameGraphics.h"
#include "games/astrevo/view/GameSounds.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/display/Sprite.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/animation/LineWinDisplayAdapter.h"
#include "reels/slot/animation/StaticDisplayObjectFactory.h"
#include "reels/slot/line/LineGraphic.h"
#include "reels/slot/line/LineGridLayoutFactory.h"
#include "reels/slot/line/LineMeshBuilder.h"
#include "reels/slot/spin/SpinFunctionFactory.h"
#include "reels/slot/spin/SpinParameters.h"
#include "reels/slot/spin/SpinPhaseDescription.h"
#include "reels/slot/spin/SymbolSetFactory.h"
#include "reels/ui/AutoSizeTextFieldController.h"
#include "reels/ui/KinoletPlayer.h"
#include "reels/utils/CallbackBarrier.h"
#include "reels/utils/MathExt.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/components/youwon/YouWon.h"

namespace astrevo::view {

namespace {

using A = common::actions::BrivaneActionCreator;
using V = action::ActionCreator;
using common::models::FreeGameInfo;
using platform::display::MovieClipPtr;
using P = slot::spin::SpinParameters;

constexpr const char* PERCENT_0 = "%0";
// These two figures only fill texts of the pay table; the games really awarded arrive in
// FreeGameInfo.
constexpr const char* STAR_BONUS_GAMES = "15";
constexpr const char* CHERRY_BONUS_GAMES = "5";

std::size_t index(std::int32_t value) {
    return static_cast<std::size_t>(value);
}

// Fills a placeholder in a translated text: "+%0" with "15" gives "+15". Only the first occurrence
// is replaced, and a text without the placeholder comes back unchanged.
std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) {
        text.replace(at, what.size(), with);
    }
    return text;
}

void setText(const std::shared_ptr<platform::display::TextField>& field, const std::string& text) {
    ui::AutoSizeTextFieldController(field).setText(text);
}

// Three reels; the last is the reference whose holding speed the others take.
std::vector<slot::spin::SpinFunctionPtr> spinSet(double launchDuration, double launchHeight,
                                                 const std::array<double, 3>& launchFrequencies) {
    // The distances grow by 4 from reel to reel. At a shared holding speed the longer way takes
    // more time, so the reels come to rest from left to right.
    const double distances[] = {-8, -12, -16};
    P::List reels;
    for (std::size_t reel = 0; reel < 3; ++reel) {
        auto launch = P::make({{"duration", launchDuration}, {"height", launchHeight}});
        // With 0 the key is left out altogether, as in the normal spin. The shaking spin gives
        // each reel a slightly different frequency, so that they do not move in step.
        if (launchFrequencies[reel] > 0) {
            launch->set("frequency", launchFrequencies[reel]);
        }
        auto move = P::make({{"distance", distances[reel]}, {"acceleratingDuration", 0.3}});
        if (reel == 2) {
            move->set("holdingDuration", 0.8);
        }
        reels.push_back(P::make({{"launch", launch},
                                 {"move", move},
                                 {"swing", P::make({{"duration", 0.3}, {"frequency", 2.0}})}}));
    }
    const auto set = P::make({{"reels", reels}});
    return slot::spin::SpinFunctionFactory::createSet(*set);
}

} // namespace

const std::vector<slot::spin::SpinFunctionPtr>& GameMediator::normalSpin() {
    // Built on the first call and then shared by all mediators, so the functions must not be
    // changed per game.
    static const auto set = spinSet(0.1, 0.015, {0, 0, 0});
    return set;
}

const std::vector<slot::spin::SpinFunctionPtr>& GameMediator::shakingSpin() {
    static const auto set = spinSet(SHAKING_DURATION, 0.02, {44, 46, 48});
    return set;
}

GameMediator::GameMediator() = default;

GameMediator::~GameMediator() = default;

// A gui of another type leaves _gui null, and handleAction then passes every action on to the base
// class.
void GameMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<Game>(gui);
    if (_gui) {
        initGui();
    }
}

void GameMediator::initGui() {
    // Both lists are indexed by symbol id and must stay the same length and order. Clearing them
    // keeps a second gui from appending its entries behind those of the first.
    _winplan.clear();
    _winplanValues.clear();
    for (std::int32_t id = 0; id < quintellib::Constants::NUM_SYMBOLS; ++id) {
        _winplan.push_back(_gui->winplanEntry(id));
        _winplan.back()->gotoAndStop(1);
        _winplanValues.push_back(
            std::make_unique<ui::AutoSizeTextFieldController>(Game::textIn(*_winplan.back(), Game::value)));
    }
    _gui->clip(Game::winplan)->setVisible(false);
    _gui->clip(Game::freeSpin)->setVisible(false);
    _gui->clip(Game::bonus)->gotoAndStop(1);
    _gui->clip(Game::bonus)->setVisible(false);
    _gui->clip(Game::bonusBG)->setVisible(false);

    using common::localization::BrivaneLocalization;
    const auto winplan = _gui->clip(Game::winplan);
    const auto winInfo = Game::clipIn(*winplan, Game::winInfo);
    setText(Game::textIn(*_gui->clip(Game::freeSpin), Game::text),
            BrivaneLocalization::translate("freeSpins"));
    setText(Game::textIn(*Game::clipIn(*winplan, Game::jokerInfo), Game::text),
            BrivaneLocalization::translate("infoJoker"));
    // The translated text is fetched once and filled twice, with a different number of games for
    // each bonus.
    const std::string plus = BrivaneLocalization::translate("plusFreeSpinsNumber");
    setText(Game::textIn(*winInfo, Game::starBonusInfo), replaceFirst(plus, PERCENT_0, STAR_BONUS_GAMES));
    setText(Game::textIn(*winInfo, Game::cherryBonusInfo), replaceFirst(plus, PERCENT_0, CHERRY_BONUS_GAMES));
}

// Picks the handler by action id and casts the model to the type that handler needs. If the cast
// fails, the action is dropped and does not reach the base class; only ids not listed here go
// there.
void GameMediator::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    if (!_gui) {
        GameMediatorBase::handleAction(actionId, model, injectedData);
        return;
    }
    if (actionId == A::INIT_SLOT_GAME) {
        if (auto init = std::dynamic_pointer_cast<common::models::InitSlotGameModel>(model)) {
            initSlotGame(*init);
        }
    } else if (actionId == V::SET_WINTABLE) {
        if (auto table = std::dynamic_pointer_cast<common::models::CommonWinTable>(model)) {
            setWinTable(*table);
        }
    } else if (actionId == A::SHOW_WINPLAN_ACTION || actionId == A::HIDE_WINPLAN_ACTION) {
        showWinplan(actionId == A::SHOW_WINPLAN_ACTION);
    } else if (actionId == games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION) {
        startSpinning();
    } else if (actionId == A::STOP_SPINNING) {
        if (auto stop = std::dynamic_pointer_cast<common::models::StopSpinningModel>(model)) {
            stopSpinning(*stop);
        }
    } else if (actionId == A::WINLINE_ANIMATION_ACTION) {
        if (auto win = std::dynamic_pointer_cast<common::models::LineWin>(model)) {
            presentLine(std::move(win));
        }
    } else if (actionId == V::FREE_GAMES_WON) {
        if (auto award = std::dynamic_pointer_cast<FreeGameInfo>(model)) {
            freeGamesWon(std::move(award));
        }
    } else if (actionId == V::ENTER_FREE_GAME) {
        if (auto info = std::dynamic_pointer_cast<FreeGameInfo>(model)) {
            enterFreeGame(*info);
        }
    } else if (actionId == V::LEAVE_LAST_FREE_GAME) {
        // A missing or foreign model counts as a win of 0, so the closing dialog still runs and
        // the sequence still ends.
        const auto win = std::dynamic_pointer_cast<platform::Number>(model);
        leaveLastFreeGame(win ? win->value() : 0);
    } else if (actionId == V::UPDATE_STATE) {
        updateState();
    } else if (actionId == A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION) {
        stopBackgroundWinPresentation();
    } else {
        GameMediatorBase::handleAction(actionId, model, injectedData);
    }
}

void GameMediator::destroy() {
    // Pending tweens go first, because their callbacks use the graphic and the spin controller
    // released below. The page cycle of the pay table has its own owner and so needs its own call.
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*tweenOwner());
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*_pageCycle);
    _spinController.reset();
    _gui.reset();
    GameMediatorBase::destroy();
}

// Gives games begun out of the total: with 15 in total and 14 left it is "1/15". Without a series
// it is "0/0".
std::string GameMediator::counterText() const {
    if (!_freeGameInfo) {
        return "0/0";
    }
    return std::to_string(_freeGameInfo->numTotal - _freeGameInfo->numLeft) + "/" +
           std::to_string(_freeGameInfo->numTotal);
}

void GameMediator::initSlotGame(const common::models::InitSlotGameModel& model) {
    // Nothing is touched unless both parts are there, so an incomplete model leaves the earlier
    // setup in place.
    if (!model.slotStaticModel || !model.reelGameResult) {
        return;
    }
    _slotStaticModel = model.slotStaticModel;
    _reelGraphics.clear();
    std::vector<std::shared_ptr<slot::spin::IReelGraphic>> graphics;
    std::vector<platform::display::DisplayObjectContainerPtr> wins;
    std::vector<platform::display::DisplayObjectContainerPtr> reels;
    // Bounded by the model and by the art, so holder never gets an index for which it returns
    // null.
    for (std::int32_t reel = 0; reel < _slotStaticModel->numReels() && reel < Game::REELS; ++reel) {
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        const auto holder = _gui->holder(Game::reel, reel);
        // Empties the holder of whatever the art or an earlier init put there, so that only the
        // new reel graphic shows.
        holder->removeChildren();
        holder->addChild(graphic->displayObject());
        _reelGraphics.push_back(graphic);
        graphics.push_back(graphic);
        wins.push_back(_gui->holder(Game::reelWin, reel));
        reels.push_back(holder);
    }
    // The controller starts without spin functions; startSpinning sets them before each spin, as
    // the choice depends on the shaking flag.
    _spinController = std::make_unique<slot::spin::SpinController>(
        std::make_shared<slot::spin::ReelController>(*model.reelGameResult), graphics,
        std::vector<slot::spin::SpinFunctionPtr>{},
        [this] {
            // Cleared before the action is raised, so that a win presented in answer to it can set
            // the flag again for the next spin.
            _triggerReelShaking = false;
            raise(A::SPINNING_DONE_ACTION);
        },
        [this](std::int32_t reel, const slot::spin::ISpinPhase& phase) { onSpinPhase(reel, phase); });
    stopSymbolSet.update(*model.reelGameResult);

    _normalAdapter = std::make_shared<slot::animation::AutoHideReelGraphicDisplayAdapter>(
        std::make_shared<slot::animation::LineWinDisplayAdapter>(wins, SYMBOL_HEIGHT), graphics);
    // Wraps the normal adapter, so both modes put their win pictures into the same holders. The
    // added backgrounds go to the reel holders instead.
    _bonusAdapter = std::make_shared<slot::animation::AddBackgroundDisplayAdapter>(
        _normalAdapter, std::make_shared<slot::animation::LineWinDisplayAdapter>(reels, SYMBOL_HEIGHT),
        std::make_shared<slot::animation::StaticDisplayObjectFactory>(
            GameGraphics::graphic(GameGraphics::ReelBackgroundBonus)));
    addWinCellWindow(_bonusAdapter);

    // The spacing is measured from the art, as the distance between the first two reels, so the
    // lines follow the reels if the art moves them.
    buildLines(_gui->holder(Game::reel, 1)->x() - _gui->holder(Game::reel, 0)->x());
    // Must come last: it gives the new reel graphics their symbols and then has the controller
    // draw the current result with them.
    setFreeSpinGraphic(false);
}

void GameMediator::buildLines(double reelSpacing) {
    const std::int32_t rows = _slotStaticModel->numVisibleSymbols();
    // One layout and one builder serve both the dark and the lit lines, so a lit line covers its
    // dark twin exactly.
    const auto layout =
        slot::line::LineGridLayoutFactory(rows, reelSpacing, SYMBOL_HEIGHT, LINE_ENDING_LENGTH)
            .create(_slotStaticModel->winLines());
    const auto dark = GameGraphics::bitmap(GameGraphics::lineFillDark);
    // The line is as thick as the dark fill texture is high.
    const auto builder = std::make_shared<slot::line::LineMeshBuilder>(
        dark->height(), slot::line::LineMeshBuilder::JOINT_BEVEL);
    _darkLines = std::make_shared<slot::line::SimpleTexturedLineGraphic>(dark, true, builder, layout);
    _litLine = std::make_shared<slot::line::SimpleTexturedLineGraphic>(
        GameGraphics::bitmap(GameGraphics::lineFill), true, builder, layout);
    const auto darkHolder = _gui->holder(Game::winlineBG);
    darkHolder->removeChildren();
    darkHolder->addChild(_darkLines->displayObject());
    // A line number of -1 stands for all lines, as in showLine below.
    slot::line::LineGraphic::showLine(*_darkLines, true, -1);
    // The dark lines do not change after this, so they can be drawn once and reused as a bitmap.
    darkHolder->setCacheAsBitmap(true);
    const auto litHolder = _gui->holder(Game::winline);
    litHolder->removeChildren();
    litHolder->addChild(_litLine->displayObject());

    const auto markerHolder = _gui->holder(Game::winlineButton);
    markerHolder->removeChildren();
    _markers.clear();
    const double x0 = _litLine->displayObject()->x();
    const double y0 = _litLine->displayObject()->y();
    // Distance from the left to the right marker column. With three reels 100 apart and endings of
    // 20 it is 2 * 100 + 40 = 240, so the columns stand at -20 and 220 from x0, one ending beyond
    // the first and the last reel position.
    const double right = (_slotStaticModel->numReels() - 1) * reelSpacing + 2 * LINE_ENDING_LENGTH;
    for (std::int32_t row = 0; row < rows; ++row) {
        std::array<MovieClipPtr, 2> pair;
        for (std::size_t column = 0; column < 2; ++column) {
            auto marker = std::dynamic_pointer_cast<platform::display::MovieClip>(
                GameGraphics::graphic(GameGraphics::WinlineButton)());
            if (!marker) {
                // An empty clip keeps every pair in _markers filled, because showLine calls
                // gotoAndStop on each marker unchecked.
                marker = std::make_shared<platform::display::MovieClip>();
            }
            marker->setX(x0 - LINE_ENDING_LENGTH + static_cast<double>(column) * right);
            marker->setY(y0 + row * SYMBOL_HEIGHT);
            markerHolder->addChild(marker);
            pair[column] = marker;
        }
        _markers.push_back(pair);
    }
    // Puts the new markers on their dark frame and switches the lit line off.
    showLine(false);
}

// Changes the reels between base-game and free-game art by building a new symbol set on the other
// background. It needs _slotStaticModel, which callers check or have just set.
void GameMediator::setFreeSpinGraphic(bool bonus) {
    std::vector<slot::spin::SymbolSetFactory::SymbolClass> classes;
    for (std::int32_t id = 0; id < quintellib::Constants::NUM_SYMBOLS; ++id) {
        // The place in this list is the symbol id, so the order must not change.
        classes.push_back(GameGraphics::byId(GameGraphics::SYMBOLS, id));
    }
    const auto background = GameGraphics::graphic(bonus ? GameGraphics::ReelBackgroundBonus
                                                        : GameGraphics::ReelBackgroundNormal)();
    const auto symbols = slot::spin::SymbolSetFactory::create(classes, false, 0xFF000000, background);
    for (const auto& graphic : _reelGraphics) {
        graphic->init(symbols, _slotStaticModel->numVisibleSymbols());
    }
    // New symbols alone do not bring back the current stop; the controller has to apply it to the
    // graphics again.
    if (_spinController) {
        _spinController->updateGraphic();
    }
    // currentAdapter follows this flag. Pictures should be off the reels before a switch, as
    // removePictures would afterwards clear through the other adapter.
    _freeSpinGraphic = bonus;
}

// Switches the lit line and sets every end marker to match. On with a negative line lights all
// markers; on with a number beyond the known lines lights none.
void GameMediator::showLine(bool on, std::int32_t line) {
    if (_litLine) {
        slot::line::LineGraphic::showLine(*_litLine, on, line);
    }
    // The conditional yields a temporary vector, which the const reference keeps alive to the end
    // of the method.
    const auto& lines =
        _slotStaticModel ? _slotStaticModel->winLines() : std::vector<std::vector<std::int32_t>>{};
    const bool known = line >= 0 && index(line) < lines.size();
    for (std::size_t row = 0; row < _markers.size(); ++row) {
        for (std::size_t column = 0; column < 2; ++column) {
            bool lit = on && line < 0;
            if (on && known) {
                const auto& floors = lines[index(line)];
                // A line lists one row per reel; the left marker follows the first reel, the right
                // one the last. The line {0, 1, 2} lights the left marker of row 0 and the right
                // one of row 2. For an empty line this index wraps around, but the check for empty
                // comes before its use.
                const std::size_t reel = column == 0 ? 0 : floors.size() - 1;
                lit = !floors.empty() && floors[reel] == static_cast<std::int32_t>(row);
            }
            _markers[row][column]->gotoAndStop(lit ? GameGraphics::MARKER_LIT : GameGraphics::MARKER_DARK);
        }
    }
}

void GameMediator::darkenMarkers() {
    showLine(false);
}

// Writes the win of each symbol into the pay table, by symbol id. Symbols beyond the end of a
// shorter table show the value for 0.
void GameMediator::setWinTable(const common::models::CommonWinTable& table) {
    for (std::size_t id = 0; id < _winplanValues.size(); ++id) {
        const double win = id < table.symbolWins.size() ? table.symbolWins[id] : 0;
        _winplanValues[id]->setText(common::logic::BrivaneDenominationLogic::calculateDisplayValue(win));
    }
    // All lines light up after a new table and stay so until something else sets them, such as the
    // darkening at the next spin.
    showLine(true, -1);
}

void GameMediator::showWinplan(bool on) {
    _gui->clip(Game::winplan)->setVisible(on);
    for (int reel = 0; reel < Game::REELS; ++reel) {
        _gui->holder(Game::reel, reel)->setVisible(!on);
    }
    _gui->holder(Game::winline)->setVisible(!on);
    _gui->holder(Game::winlineBG)->setVisible(!on);
    // Stops a running page cycle in both cases. Without this, showing the table twice would leave
    // two cycles flipping against each other.
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*_pageCycle);
    if (on) {
        flipWinplanPage();
    }
}

void GameMediator::flipWinplanPage() {
    // The choice outlives the closing of the table, so each opening starts with the page that was
    // not shown last.
    infoSelect = !infoSelect;
    const auto winplan = _gui->clip(Game::winplan);
    Game::clipIn(*winplan, Game::jokerInfo)->setVisible(!infoSelect);
    Game::clipIn(*winplan, Game::winInfo)->setVisible(infoSelect);
    // Each flip books the next one, so the cycle has no end of its own. It stops when the tweens
    // of _pageCycle are removed, by showWinplan or destroy.
    platform::tween::CurrentTweenEngine::get().delayedCall(_pageCycle, WINPLAN_INFO_DURATION,
                                                           [this] { flipWinplanPage(); });
}

// Darkens the markers, waits a moment, then starts the reels and reports the start. The report is
// raised even without a spin controller, so the game does not wait for it in vain.
void GameMediator::startSpinning() {
    darkenMarkers();
    later(PREPARE_SPIN_DURATION, [this] {
        // Copied before the spin starts, since the end of the spin clears the flag.
        const bool shaking = _triggerReelShaking;
        if (_spinController) {
            _spinController->setSpinFunctions(shaking ? shakingSpin() : normalSpin());
            _spinController->startSpinning();
        }
        if (shaking) {
            play(GameSounds::reelstart);
        }
        raise(A::START_SPINNING_DONE_ACTION);
    });
}

void GameMediator::stopSpinning(const common::models::StopSpinningModel& model) {
    stopReels(_spinController.get(), stopSymbolSet, model);
}

void GameMediator::onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase) {
    const auto description = phase.description();
    // Each reel reports its own phases. Only the first one triggers the running sound, so it plays
    // once per spin, while the stop sound plays for each reel.
    if (description == slot::spin::SpinPhaseDescription::ACCELERATING && reel == 0) {
        const auto& sounds = _freeGameInfo ? GameSounds::bonusslot : GameSounds::slots;
        // Takes one sound at random from the list; the size is the upper bound passed for the
        // index.
        play(sounds[index(utils::MathExt::randomInt(static_cast<std::int32_t>(sounds.size())))]);
    } else if (description == slot::spin::SpinPhaseDescription::STOPPING) {
        play(GameSounds::stop);
    }
}

void GameMediator::presentLine(std::shared_ptr<common::models::LineWin> win) {
    lineWin = std::move(win);
    // A joker win has no other symbol to turn into, and a background win is shown without the
    // change, so both go straight to the win.
    if (isBackgroundWin() || lineWin->winSymbol == GameGraphics::JOKER) {
        showWin();
        return;
    }
    jokerChange();
}

// Plays the change of each joker in the winning cells into the winning symbol, then goes on to
// showWin. Jokers outside the line stay as they are, and a line without any skips the wait.
void GameMediator::jokerChange() {
    std::vector<slot::model::SymbolPos> jokers;
    const auto cells = lineWin->createIterator();
    cells->reset();
    while (cells->hasNext()) {
        const slot::model::SymbolPos& cell = cells->next();
        if (stopSymbolSet.getSymbol(cell.reel, cell.floor) == GameGraphics::JOKER) {
            jokers.push_back(cell);
        }
    }
    if (jokers.empty()) {
        showWin();
        return;
    }
    // Runs once every clip has given back its callback: two jokers mean two releases. The change
    // pictures are cleared first, because showWin puts new ones on the same cells.
    const auto barrier = utils::CallbackBarrier::create(whileAlive([this] {
        removePictures();
        showWin();
    }));
    // The clips are stretched to the length of the sound, so that picture and sound end together.
    const double duration = GameSounds::lengthOf(GameSounds::joker_blend);
    for (const auto& cell : jokers) {
        const auto clip = placeOnCell(GameGraphics::byId(GameGraphics::JOKER_INTO, lineWin->winSymbol), cell);
        ui::KinoletPlayer::playAtDuration(
            clip, duration, [release = barrier->acquireCallback()](const utils::Arguments&) { release(); });
    }
    play(GameSounds::joker_blend);
    // Called after the loop, when each clip has taken its callback, so the barrier knows the full
    // number to wait for.
    barrier->wait();
}

void GameMediator::showWin() {
    setWinToPanel();
    const std::int32_t symbol = lineWin->winSymbol;
    showLine(true, lineWin->winLine);
    // A symbol without a pay-table entry has no win sound either. Its cells and line are still
    // shown, for the fixed time chosen below.
    const bool known = symbol >= 0 && index(symbol) < _winplan.size();
    if (known) {
        _winplan[index(symbol)]->gotoAndStop(2);
    }
    const bool background = isBackgroundWin();
    if (!background && known) {
        play(GameSounds::win[index(symbol)]);
    }
    // A foreground win within a free-game series makes the next spin a shaking one. startSpinning
    // reads the flag later.
    if (!background && _freeGameInfo) {
        _triggerReelShaking = true;
    }
    const auto cells = lineWin->createIterator();
    cells->reset();
    while (cells->hasNext()) {
        const auto clip = placeOnCell(GameGraphics::byId(GameGraphics::WINS, symbol), cells->next());
        // Background wins show a still first frame, others loop. The loops need not finish, as
        // endWin clears the pictures when the hold time is over.
        if (background) {
            clip->gotoAndStop(1);
        } else {
            ui::KinoletPlayer::loopAtFrameRate(clip, REEL_WIN_FRAME_RATE,
                                               symbol == GameGraphics::JOKER ? JOKER_WIN_LOOPS : WIN_LOOPS);
        }
    }
    // A foreground win stays as long as its sound lasts; a background win plays no sound and takes
    // the fixed time.
    const double hold =
        background || !known ? SLOW_WIN_DURATION : GameSounds::lengthOf(GameSounds::win[index(symbol)]);
    later(hold, [this] { endWin(); });
}

// Undoes what showWin set up: pictures, pay-table highlight and lit line. The action comes last,
// because the answer to it may be the next line, whose lineWin must not be reset here.
void GameMediator::endWin() {
    removePictures();
    if (lineWin && lineWin->winSymbol >= 0 && index(lineWin->winSymbol) < _winplan.size()) {
        _winplan[index(lineWin->winSymbol)]->gotoAndStop(1);
    }
    showLine(false);
    lineWin.reset();
    raise(A::PRESENTATION_DONE);
}

void GameMediator::freeGamesWon(std::shared_ptr<FreeGameInfo> award) {
    // The old counts must be read before the award replaces them, since countUp starts from them.
    // Without a running series both are 0.
    const std::int32_t oldLeft = _freeGameInfo ? _freeGameInfo->numLeft : 0;
    const std::int32_t oldTotal = _freeGameInfo ? _freeGameInfo->numTotal : 0;
    _freeGameInfo = std::move(award);
    // The spin after an award shakes too.
    _triggerReelShaking = true;
    const auto bonus = _gui->clip(Game::bonus);
    bonus->setVisible(true);
    _gui->clip(Game::bonusBG)->setVisible(true);
    play(GameSounds::win_bonus);
    ui::KinoletPlayer::playAtFrameRate(bonus, LOGO_WIN_FRAMERATE,
                                       [done = whileAlive([this, oldLeft, oldTotal] {
                                            const auto clip = _gui->clip(Game::bonus);
                                            // Back to the first frame, so the next award starts
                                            // its animation from the beginning.
                                            clip->gotoAndStop(1);
                                            _gui->clip(Game::bonusBG)->setVisible(false);
                                            clip->setVisible(false);
                                            later(POST_WIN_DURATION,
                                                  [this, oldLeft, oldTotal] { countUp(oldLeft, oldTotal); });
                                        })](const utils::Arguments&) { done(); });
}

// The award already holds the new total, so the counter is set back and raised one game at a time.
// With 3 left of 5 and a new total of 10 it takes 5 steps, from "2/5" to "2/10", the games begun
// staying the same. A first award of 15 runs from "0/0" to "0/15".
void GameMediator::countUp(std::int32_t oldLeft, std::int32_t oldTotal) {
    // Has to be worked out before the total is set back below.
    const std::int32_t steps = _freeGameInfo->numTotal - oldTotal;
    _freeGameInfo->numLeft = oldLeft;
    _freeGameInfo->numTotal = oldTotal;
    _gui->clip(Game::freeSpin)->setVisible(true);
    writeCounter();
    // Each step takes its own copy of this closure, because the steps run after the method has
    // returned.
    const auto finish = [this] {
        later(POST_COUNT_UP_DURATION,
              [this] { later(POST_WIN_DURATION, [this] { raise(A::PRESENTATION_DONE); }); });
    };
    // An award that adds no games has no steps; its pauses still follow.
    if (steps <= 0) {
        finish();
        return;
    }
    for (std::int32_t step = 1; step <= steps; ++step) {
        // All steps are booked at once with growing delays, the third at three times the step
        // time. Only the last one calls finish, so the end is reported once.
        later(step * COUNT_UP_FREE_GAME_DURATION, [this, last = step == steps, finish] {
            play(GameSounds::bonus_count);
            ++_freeGameInfo->numLeft;
            ++_freeGameInfo->numTotal;
            writeCounter();
            if (last) {
                finish();
            }
        });
    }
}

void GameMediator::enterFreeGame(const FreeGameInfo& info) {
    // The info belongs to the caller, so the mediator keeps a copy of its own for the counter.
    _freeGameInfo = info.clone();
    // The first free game of a series, and the first one of a series resumed by the restore.
    if ((_freeGameInfo->numTotal - _freeGameInfo->numLeft == 1 || !_freeSpinGraphic) && _slotStaticModel) {
        setFreeSpinGraphic(true);
    }
    _gui->clip(Game::freeSpin)->setVisible(true);
    writeCounter();
    // Nothing is animated here, so the end is reported at once.
    raise(A::PRESENTATION_DONE);
}

// Shows the total win of the series in a dialog after a short pause. The amount is kept in a
// member, from which the delayed call reads it.
void GameMediator::leaveLastFreeGame(double win) {
    freeGamesWin = win;
    later(PRE_YOU_WON_DURATION, [this] {
        components::youwon::YouWon::sound()->play();
        auto dialog = std::dynamic_pointer_cast<platform::display::MovieClip>(
            GameGraphics::graphic(GameGraphics::YouWonDialog)());
        if (!dialog) {
            dialog = std::make_shared<platform::display::MovieClip>();
        }
        const auto value = Game::clipIn(*dialog, "value");
        Game::textIn(*value, Game::text)
            ->setText(common::logic::BrivaneDenominationLogic::calculateDisplayValue(freeGamesWin));
        const auto holder = _gui->holder(Game::youWon);
        holder->addChild(dialog);
        ui::KinoletPlayer::playAtFrameRate(value, YOU_WON_FRAME_RATE);
        ui::KinoletPlayer::playAtFrameRate(Game::clipIn(*dialog, "background"), YOU_WON_FRAME_RATE);
        // The three animations start together, but only the end of this one closes the dialog and
        // leads to the report.
        ui::KinoletPlayer::playAtFrameRate(Game::clipIn(*dialog, "textAnimation"), YOU_WON_FRAME_RATE,
                                           [done = whileAlive([this] {
                                                const auto holder = _gui->holder(Game::youWon);
                                                // Index 0 exists only while the holder has a child,
                                                // so an already emptied holder is left alone.
                                                if (holder->numChildren() > 0) {
                                                    holder->removeChildAt(0);
                                                }
                                                later(POST_WIN_DURATION,
                                                      [this] { raise(A::PRESENTATION_DONE); });
                                            })](const utils::Arguments&) { done(); });
    });
}

// Every round ends here, after its win is accounted, so the game is back in the base game: a
// series the server ended before its last game leaves no plate or free-game art behind.
void GameMediator::updateState() {
    // Outside a series there is nothing to put back, and the action is only answered.
    if (_freeGameInfo) {
        _freeGameInfo.reset();
        // The last free game may have set the flag with a win, and the first spin of the base game
        // must not shake for it.
        _triggerReelShaking = false;
        if (_slotStaticModel) {
            setFreeSpinGraphic(false);
        }
        _gui->clip(Game::freeSpin)->setVisible(false);
    }
    raise(A::PRESENTATION_DONE);
}

// Does the clean-up of endWin at once, but raises no PRESENTATION_DONE. Every pay-table entry goes
// back to its first frame, so this also works when no lineWin is set.
void GameMediator::stopBackgroundWinPresentation() {
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*tweenOwner());
    removePictures();
    for (const auto& entry : _winplan) {
        entry->gotoAndStop(1);
    }
    showLine(false);
    lineWin.reset();
}

// Puts a symbol picture on a reel cell and returns the inner clip, not the sprite around it, so
// that the caller can play or stop it.
MovieClipPtr GameMediator::placeOnCell(const slot::animation::GraphicClass& picture,
                                       const slot::model::SymbolPos& cell) {
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(picture());
    if (!clip) {
        clip = std::make_shared<platform::display::MovieClip>();
    }
    auto composed = std::make_shared<platform::display::Sprite>();
    // The background is added first and so lies behind the symbol. It is a new instance for each
    // cell, as a display object can have only one parent.
    composed->addChild(GameGraphics::graphic(_freeGameInfo ? GameGraphics::ReelBackgroundBonus
                                                           : GameGraphics::ReelBackgroundNormal)());
    composed->addChild(clip);
    // Before initSlotGame there is no adapter; the clip is still returned, so callers need no null
    // check.
    if (const auto adapter = currentAdapter()) {
        adapter->setChildAt(composed, cell);
    }
    return clip;
}

void GameMediator::removePictures() {
    if (const auto adapter = currentAdapter()) {
        adapter->removeAllChildren();
    }
}

void GameMediator::writeCounter() {
    Game::textIn(*_gui->clip(Game::freeSpin), Game::value)->setText(counterText());
}

// Goes by the art on the reels and not by _freeGameInfo, because freeGamesWon sets the counts
// before enterFreeGame changes the art.
std::shared_ptr<slot::animation::IReelWindowDisplayAdapter> GameMediator::currentAdapter() const {
    if (_freeSpinGraphic) {
        return _bonusAdapter;
    }
    return _normalAdapter;
}

void GameMediator::play(const std::string& sound) {
    GameSounds::get(sound)->play();
}

} // namespace astrevo::view
