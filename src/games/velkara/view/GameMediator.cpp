#include "games/velkara/view/GameMediator.h"

#include "games/dravosklib/action/ActionCreator.h"
#include "games/dravosklib/model/Constants.h"
#include "games/dravosklib/view/InfoTextTool.h"
#include "games/velkara/symbol/GameArt.h"
#include "games/velkara/view/ReelSymbolGraphicSet.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/slot/animation/AddBackgroundDisplayAdapter.h"
#include "reels/slot/animation/AutoHideReelGraphicDisplayAdapter.h"
#include "reels/slot/animation/BasicDisplayAdapter.h"
#include "reels/slot/animation/StaticDisplayObjectFactory.h"
#include "reels/slot/line/LineGraphic.h"
#include "reels/slot/line/LineGridLayoutFactory.h"
#include "reels/slot/line/LineMeshBuilder.h"
#include "reels/slot/spin/ReelController.h"
#include "reels/slot/spin/SpinFunctionFactory.h"
#include "reels/slot/spin/SpinParameters.h"
#include "reels/slot/spin/SpinPhaseDescription.h"
#include "reels/ui/KinoletPlayer.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/models/RoundModels.h"
#include "slotgame/components/youwon/YouWon.h"

namespace velkara::view {

namespace {

using A = common::actions::BrivaneActionCreator;
using D = dravosklib::action::ActionCreator;
using dravosklib::model::Constants;
using platform::display::MovieClip;
using platform::display::MovieClipPtr;

constexpr const char* INFO_BONUS_GAME = "isBonusGameIs10FreeSpin";
constexpr const char* INFO_SCATTER_WIN_X2 = "inBonusGameIsWinX2";
constexpr const char* PLATE = "freeGame";
constexpr const char* PLATE_VALUE = "value";
constexpr const char* LOGO = "logo";
constexpr const char* FIELD_VALUE = "value";

// Where the logo stands while free games are awarded, and where it returns.
constexpr double LOGO_SMALL_X = 139;
constexpr double LOGO_SMALL_Y = 167.4;
constexpr double LOGO_SMALL_SCALE = 0.7;
constexpr double LOGO_MOVE_DURATION = 0.3;
constexpr double LOGO_BACK_DELAY = 0.2;
// From the order to leave the free-game display to its answer.
constexpr double LEAVE_DISPLAY_DURATION = 1.2;

std::size_t at(std::int32_t value) {
    return static_cast<std::size_t>(value);
}

std::shared_ptr<platform::display::BitmapData> texture(const std::string& library, const std::string& name) {
    const auto bitmap =
        std::dynamic_pointer_cast<platform::display::Bitmap>(symbol::GameArt::graphic(library, name)());
    return bitmap && bitmap->bitmapData() ? bitmap->bitmapData()
                                          : std::make_shared<platform::display::BitmapData>(1, 1);
}

} // namespace

const GameLook& GameMediator::velkaraLook() {
    static const GameLook look = [] {
        GameLook l;
        l.library = symbol::Game::LIBRARY;
        l.reelHolders = {"reel1", "reel2", "reel3"};
        l.winHolders = {"reelWin1", "reelWin2", "reelWin3"};
        l.darkLineHolder = "winlineBG";
        l.lineHolder = "winline";
        l.sideButtonHolder = "winButtons";
        l.winplan = "winplan";
        l.winX2Long = "winX2Long";
        l.youWonPlaceHolder = "youWonPlaceHolder";
        l.fields = {"winSymbolDollar", "winSymbolCherry", "winSymbolOrange", "winSymbolPlum", "winSymbolBell",
                    "winSymbolGrape",  "winSymbolSeven",  "winSymbol2Bar",   "winSymbolJoker"};
        l.infoBonusGame = "infoBonusGame";
        l.infoScatterWinX2 = "infoScatterWinX2";
        l.backgroundNormal = "NormalBackground";
        l.backgroundBonus = "BonusBackground";
        l.winBackgroundNormal = "NormalBackgroundWin";
        l.winBackgroundBonus = "BonusBackgroundWin";
        l.lineFill = "lineFill";
        l.lineFillDark = "lineFillDark";
        l.sideButtonLeft = "SideButtonReverse";
        l.sideButtonRight = "SideButton";
        const std::array<std::string, 12> names = {"Dollar", "Cherry",   "Orange",   "Plum",
                                                   "Bell",   "Grape",    "Seven",    "2Bar",
                                                   "3Bar",   "Scatter1", "Scatter2", "Scatter3"};
        for (std::size_t k = 0; k < names.size(); ++k) {
            l.pictures[k] = "ReelSymbol" + names[k];
            l.winClips[k] = "ReelSymbolWin" + names[k];
        }
        l.scatterX2Clip = "ReelSymbolWinScatter2X2";
        l.spinSounds = {"reel0", "reel1", "reel2"};
        l.freeSpinSounds = {"reel0_bg", "reel1_bg", "reel2_bg"};
        l.jokerSounds = {"joker0", "joker1", "joker2"};
        l.scatterSounds = {"scatter0", "scatter1", "scatter2"};
        l.stopSound = "stopreel";
        l.bonusStart = "bonus_start";
        l.countUp = "bonus_count";
        l.scatterX2 = "scatter_x2";
        l.winX2 = "win_x2";
        l.winSounds = {"win_dollar", "win_cherries", "win_orange", "win_plums",  "win_bells",
                       "win_melon",  "win_star",     "win_bar_x2", "win_bar_x3", "win_scatter"};
        l.lineWinDurations = {1.1, 1.1, 1.1, 1.7, 1.7, 1.7, 1.7, 1.7, 1.7, 1.7};
        l.reelWinFrameRate = 35;
        l.symbolHeight = 153;
        l.lineEndingLength = 80;
        l.normalSpin = {SpinMotion{0.1, 0.015, std::nullopt, -8, 0.4, std::nullopt, 0.3, 2},
                        SpinMotion{0.1, 0.015, std::nullopt, -11, 0.4, std::nullopt, 0.3, 2},
                        SpinMotion{0.1, 0.015, std::nullopt, -14, 0.4, 1, 0.3, 2}};
        l.shakingSpin = {SpinMotion{SHAKING_DURATION, 0.02, 44, -8, 0.4, std::nullopt, 0.3, 2},
                         SpinMotion{SHAKING_DURATION, 0.02, 46, -11, 0.4, std::nullopt, 0.3, 2},
                         SpinMotion{SHAKING_DURATION, 0.02, 48, -14, 0.4, 1, 0.3, 2}};
        return l;
    }();
    return look;
}

GameMediator::GameMediator() : GameMediator(velkaraLook()) {}

GameMediator::GameMediator(const GameLook& look)
    : _look(look), _normalSpins(createSpinSet(look.normalSpin)),
      _shakingSpins(createSpinSet(look.shakingSpin)) {}

// A step that is still pending when the mediator goes finds its owner gone and does nothing.
GameMediator::~GameMediator() = default;

std::vector<slot::spin::SpinFunctionPtr>
GameMediator::createSpinSet(const std::array<SpinMotion, 3>& motions) const {
    using P = slot::spin::SpinParameters;
    P::List reels;
    for (const SpinMotion& motion : motions) {
        auto launch = P::make({{"duration", motion.launchDuration}, {"height", motion.launchHeight}});
        if (motion.launchFrequency) {
            launch->set("frequency", *motion.launchFrequency);
        }
        auto move =
            P::make({{"distance", motion.distance}, {"acceleratingDuration", motion.acceleratingDuration}});
        if (motion.holdingDuration) {
            move->set("holdingDuration", *motion.holdingDuration);
        }
        reels.push_back(P::make({{"launch", launch},
                                 {"move", move},
                                 {"swing", P::make({{"duration", motion.swingDuration},
                                                    {"frequency", motion.swingFrequency}})}}));
    }
    auto set = P::make({{"reels", reels}});
    return slot::spin::SpinFunctionFactory::createSet(*set);
}

void GameMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<symbol::Game>(gui);
    if (_gui) {
        initClip();
    }
}

void GameMediator::initClip() {
    initWinplan();
    const auto logo = _gui->clip(LOGO);
    logo->gotoAndStop(1);
    _logoHome = {logo->x(), logo->y(), logo->width(), logo->height()};
    const auto winX2 = _gui->clip(_look.winX2Long);
    winX2->gotoAndStop(1);
    winX2->setVisible(false);
    _gui->clip(PLATE)->setVisible(false);
}

void GameMediator::initWinplan() {
    _fields.clear();
    for (const std::string& name : _look.fields) {
        _fields.push_back(_gui->clip(_look.winplan + "." + name));
    }
    _gui->clip(_look.winplan)->setVisible(false);
    for (std::int32_t id = 0; id < Constants::NUM_WIN_SYMBOLS; ++id) {
        lightField(id, false);
    }
    using common::localization::BrivaneLocalization;
    dravosklib::view::InfoTextTool::centerInfoText(
        dravosklib::symbol::InfoText::of(_gui->holder(_look.winplan + "." + _look.infoBonusGame)),
        BrivaneLocalization::translate(INFO_BONUS_GAME));
    dravosklib::view::InfoTextTool::centerInfoText(
        dravosklib::symbol::InfoText::of(_gui->holder(_look.winplan + "." + _look.infoScatterWinX2)),
        BrivaneLocalization::translate(INFO_SCATTER_WIN_X2));
}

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
    } else if (actionId == D::SET_WINTABLE) {
        setWinTable(model);
    } else if (actionId == A::SHOW_WINPLAN_ACTION || actionId == A::HIDE_WINPLAN_ACTION) {
        showWinplan(actionId == A::SHOW_WINPLAN_ACTION);
    } else if (actionId == games::slot::common::actions::SlotCommonActionsCreator::START_SPINNING_ACTION) {
        startSpinning();
    } else if (actionId == A::STOP_SPINNING) {
        if (auto stop = std::dynamic_pointer_cast<common::models::StopSpinningModel>(model)) {
            stopSpinning(*stop);
        }
    } else if (actionId == A::WINLINE_ANIMATION_ACTION) {
        if (auto lineWin = std::dynamic_pointer_cast<common::models::LineWin>(model)) {
            presentLine(std::move(lineWin));
        }
    } else if (actionId == D::WIN_X2) {
        presentWinX2();
    } else if (actionId == D::FREE_GAMES_WON) {
        if (auto counter = std::dynamic_pointer_cast<common::models::FreeGameInfo>(model)) {
            _freeGameInfo = std::move(counter);
            _triggerReelShaking = true;
            presentFreeGamesWon();
        }
    } else if (actionId == D::SCATTER_WIN_X2) {
        if (auto scatter = std::dynamic_pointer_cast<dravosklib::model::ScatterWinX2>(model)) {
            presentScatterWinX2(std::move(scatter));
        }
    } else if (actionId == D::ENTER_FREE_GAME) {
        if (auto counter = std::dynamic_pointer_cast<common::models::FreeGameInfo>(model)) {
            _freeGameInfo = playedInSeries(std::move(counter));
        }
        presentationDone();
    } else if (actionId == D::LEAVE_LAST_FREE_GAME) {
        const auto total = std::dynamic_pointer_cast<platform::Number>(model);
        leaveLastFreeGame(total ? total->value() : 0);
    } else if (actionId == D::UPDATE_STATE) {
        updateState();
    } else if (actionId == A::STOP_BACKGROUND_WIN_PRESENTATION_ACTION) {
        stopBackgroundWinPresentation();
    } else {
        GameMediatorBase::handleAction(actionId, model, injectedData);
    }
}

void GameMediator::destroy() {
    cancelSteps();
    _soundSync.dispose();
    _spinController.reset();
    _gui.reset();
    GameMediatorBase::destroy();
}

void GameMediator::cancelSteps() {
    platform::tween::CurrentTweenEngine::get().removeAllTweens(*tweenOwner());
    for (const auto& clip : _playing) {
        ui::KinoletPlayer::stopInfiniteLoop(clip);
        platform::tween::CurrentTweenEngine::get().removeAllTweens(*clip);
    }
    _playing.clear();
    if (_gui) {
        platform::tween::CurrentTweenEngine::get().removeAllTweens(*_gui->clip(_look.winplan));
    }
    if (_winAdapter) {
        _winAdapter->removeAllChildren();
    }
}

// ---------------------------------------------------------------------------------------------
// Reels, lines and side buttons

void GameMediator::initSlotGame(const common::models::InitSlotGameModel& model) {
    if (!model.slotStaticModel || !model.reelGameResult) {
        return;
    }
    _slotStaticModel = model.slotStaticModel;
    const std::int32_t reels = std::min<std::int32_t>(_slotStaticModel->numReels(), 3);
    _reelGraphics.clear();
    _mappers.clear();
    std::vector<std::shared_ptr<slot::spin::IReelGraphic>> graphics;
    std::vector<platform::display::DisplayObjectContainerPtr> reelHolders;
    std::vector<platform::display::DisplayObjectContainerPtr> winHolders;
    for (std::int32_t reel = 0; reel < reels; ++reel) {
        auto graphic = std::make_shared<slot::spin::BasicReelGraphic>();
        auto mapper = std::make_shared<dravosklib::view::ReelGraphicSymbolMapper>(reel);
        graphic->setGraphicSymbolMapper(mapper);
        const auto holder = _gui->holder(_look.reelHolders[at(reel)]);
        holder->removeChildren();
        holder->addChild(graphic->displayObject());
        _reelGraphics.push_back(graphic);
        _mappers.push_back(mapper);
        graphics.push_back(graphic);
        reelHolders.push_back(holder);
        winHolders.push_back(_gui->holder(_look.winHolders[at(reel)]));
    }
    _spinController = std::make_unique<slot::spin::SpinController>(
        std::make_shared<slot::spin::ReelController>(*model.reelGameResult), graphics, std::nullopt,
        [this] { onSpinningDone(); },
        [this](std::int32_t reel, const slot::spin::ISpinPhase& phase) { onSpinPhase(reel, phase); });

    const std::int32_t rows = _slotStaticModel->numVisibleSymbols();
    _normalWinAdapter = std::make_shared<slot::animation::AutoHideReelGraphicDisplayAdapter>(
        std::make_shared<slot::animation::BasicDisplayAdapter>(winHolders, _look.symbolHeight, rows),
        graphics);
    _freeWinAdapter = std::make_shared<slot::animation::AddBackgroundDisplayAdapter>(
        _normalWinAdapter,
        std::make_shared<slot::animation::BasicDisplayAdapter>(reelHolders, _look.symbolHeight, rows),
        std::make_shared<slot::animation::StaticDisplayObjectFactory>(
            symbol::GameArt::graphic(_look.library, _look.backgroundBonus)));
    _winAdapter = _normalWinAdapter;
    buildLines();
    setFreeSpinGraphic(false);
}

void GameMediator::buildLines() {
    const std::int32_t reels = static_cast<std::int32_t>(_reelGraphics.size());
    const double stride =
        reels > 1 ? _gui->holder(_look.reelHolders[1])->x() - _gui->holder(_look.reelHolders[0])->x() : 0;
    const auto layout = slot::line::LineGridLayoutFactory(_slotStaticModel->numVisibleSymbols(), stride,
                                                          _look.symbolHeight, _look.lineEndingLength)
                            .create(_slotStaticModel->winLines());
    const auto dark = texture(_look.library, _look.lineFillDark);
    const auto lit = texture(_look.library, _look.lineFill);
    _darkLines = std::make_shared<slot::line::SimpleTexturedLineGraphic>(
        dark, true, std::make_shared<slot::line::LineMeshBuilder>(dark->height()), layout);
    const auto darkHolder = _gui->holder(_look.darkLineHolder);
    darkHolder->removeChildren();
    darkHolder->addChild(_darkLines->displayObject());
    slot::line::LineGraphic::showLine(*_darkLines, true, -1);
    darkHolder->setCacheAsBitmap(true);

    _lineGraphic = std::make_shared<slot::line::SimpleTexturedLineGraphic>(
        lit, true, std::make_shared<slot::line::LineMeshBuilder>(lit->height()), layout);
    const auto lineHolder = _gui->holder(_look.lineHolder);
    lineHolder->removeChildren();
    lineHolder->addChild(_lineGraphic->displayObject());
    buildSideButtons(reels, stride);
    showLine(false, -1);
}

void GameMediator::buildSideButtons(std::int32_t reels, double stride) {
    const auto holder = _gui->holder(_look.sideButtonHolder);
    if (_look.sideButtonHolder != _look.lineHolder) {
        holder->removeChildren();
    }
    const double left = _lineGraphic->displayObject()->x() - _look.lineEndingLength;
    const double columnX[2] = {left, left + (reels - 1) * stride + 2 * _look.lineEndingLength};
    const std::string* classes[2] = {&_look.sideButtonLeft, &_look.sideButtonRight};
    for (std::size_t column = 0; column < 2; ++column) {
        _sideButtons[column].clear();
        for (std::int32_t row = 0; row < _slotStaticModel->numVisibleSymbols(); ++row) {
            auto button = std::dynamic_pointer_cast<MovieClip>(
                symbol::GameArt::graphic(_look.library, *classes[column])());
            button->gotoAndStop(FRAME_OFF);
            button->setX(columnX[column]);
            button->setY(_lineGraphic->displayObject()->y() + row * _look.symbolHeight);
            holder->addChild(button);
            _sideButtons[column].push_back(button);
        }
    }
}

void GameMediator::showLine(bool on, std::int32_t line) {
    if (!_lineGraphic) {
        return;
    }
    slot::line::LineGraphic::showLine(*_lineGraphic, on, line);
    const auto& lines = _slotStaticModel->winLines();
    const std::int32_t lastReel = static_cast<std::int32_t>(_reelGraphics.size()) - 1;
    for (std::size_t column = 0; column < 2; ++column) {
        const std::int32_t reel = static_cast<std::int32_t>(column) * lastReel;
        for (std::size_t row = 0; row < _sideButtons[column].size(); ++row) {
            bool lit = on && line < 0;
            if (on && line >= 0 && at(line) < lines.size() && at(reel) < lines[at(line)].size()) {
                lit = lines[at(line)][at(reel)] == static_cast<std::int32_t>(row);
            }
            _sideButtons[column][row]->gotoAndStop(lit ? FRAME_LIT : FRAME_OFF);
        }
    }
}

void GameMediator::setFreeSpinGraphic(bool freeSpin) {
    _freeSpinGraphic = freeSpin;
    const auto symbols = std::make_shared<ReelSymbolGraphicSet>(
        _look.library, _look.pictures, freeSpin ? _look.backgroundBonus : _look.backgroundNormal);
    for (const auto& graphic : _reelGraphics) {
        graphic->init(symbols, _slotStaticModel->numVisibleSymbols(),
                      slot::spin::BasicReelGraphic::FREEZE_MODE_SPRITES);
    }
    if (_spinController) {
        _spinController->updateGraphic();
    }
    _winAdapter = freeSpin ? _freeWinAdapter : _normalWinAdapter;
}

// ---------------------------------------------------------------------------------------------
// Win plan

void GameMediator::setWinTable(const platform::ObjectPtr& model) {
    const auto table = std::dynamic_pointer_cast<common::models::CommonWinTable>(model);
    for (std::int32_t id = 0; id < Constants::NUM_WIN_SYMBOLS; ++id) {
        const bool known = table && at(id) < table->symbolWins.size();
        setFieldValue(id, common::logic::BrivaneDenominationLogic::calculateDisplayValue(
                              known ? table->symbolWins[at(id)] : 0));
    }
    showLine(true, -1);
}

void GameMediator::setFieldValue(std::int32_t id, const std::string& value) {
    if (auto text = std::dynamic_pointer_cast<platform::display::TextField>(
            _fields[at(id)]->getChildByName(FIELD_VALUE))) {
        text->setText(value);
    }
}

void GameMediator::lightField(std::int32_t id, bool on) {
    if (id >= 0 && at(id) < _fields.size()) {
        _fields[at(id)]->gotoAndStop(on ? FRAME_LIT : FRAME_OFF);
    }
}

const platform::display::MovieClipPtr& GameMediator::field(std::int32_t id) const {
    return _fields.at(at(id));
}

void GameMediator::showWinplan(bool show) {
    const auto plan = _gui->clip(_look.winplan);
    plan->setVisible(show);
    for (const std::string& name : _look.reelHolders) {
        _gui->holder(name)->setVisible(!show);
    }
    _gui->holder(_look.lineHolder)->setVisible(!show);
    _gui->holder(_look.darkLineHolder)->setVisible(!show);
    if (show) {
        alternateInfo();
    } else {
        platform::tween::CurrentTweenEngine::get().removeAllTweens(*plan);
    }
}

void GameMediator::alternateInfo() {
    _infoSelect = !_infoSelect;
    const auto plan = _gui->clip(_look.winplan);
    _gui->holder(_look.winplan + "." + _look.infoBonusGame)->setVisible(_infoSelect);
    _gui->holder(_look.winplan + "." + _look.infoScatterWinX2)->setVisible(!_infoSelect);
    platform::tween::CurrentTweenEngine::get().delayedCall(plan, WINPLAN_INFO_DURATION,
                                                           [this] { alternateInfo(); });
}

// ---------------------------------------------------------------------------------------------
// Spinning

void GameMediator::startSpinning() {
    showLine(false, -1);
    if (inFreeGames()) {
        if (_freeGameInfo->numTotal - _freeGameInfo->numLeft == 1) {
            setFreeSpinGraphic(true);
        }
        showCounter();
    }
    later(PREPARE_SPIN_DURATION, [this] { _soundSync.wait([this] { startReels(); }); });
}

void GameMediator::showCounter() {
    const auto plate = _gui->clip(PLATE);
    if (auto text =
            std::dynamic_pointer_cast<platform::display::TextField>(plate->getChildByName(PLATE_VALUE))) {
        text->setText(counterText(_freeGameInfo.get()));
    }
}

std::shared_ptr<common::models::FreeGameInfo>
GameMediator::playedInSeries(std::shared_ptr<common::models::FreeGameInfo> counter) const {
    if (!_freeGameInfo || counter->numLeft != 0 || counter->numTotal != 0) {
        return counter;
    }
    auto last = counter->clone();
    last->numTotal = _freeGameInfo->numTotal;
    return last;
}

std::string GameMediator::counterText(const common::models::FreeGameInfo* counter) {
    if (!counter) {
        return "0/0";
    }
    return std::to_string(counter->numTotal - counter->numLeft) + "/" + std::to_string(counter->numTotal);
}

void GameMediator::startReels() {
    const bool shaking = _triggerReelShaking;
    if (_spinController) {
        _spinController->setSpinFunctions(shaking ? _shakingSpins : _normalSpins);
        _spinController->startSpinning();
    }
    if (!shaking) {
        startSpinSound();
        return;
    }
    auto channel = play(_look.bonusStart);
    if (!channel) {
        raise(A::START_SPINNING_DONE_ACTION);
        return;
    }
    _soundSync.init(std::move(channel));
    _soundSync.wait([this] { startSpinSound(); });
}

void GameMediator::startSpinSound() {
    const auto& sounds = inFreeGames() ? _look.freeSpinSounds : _look.spinSounds;
    if (!sounds.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, sounds.size() - 1);
        _soundSync.init(play(sounds[pick(_random)]));
    }
    raise(A::START_SPINNING_DONE_ACTION);
}

void GameMediator::stopSpinning(const common::models::StopSpinningModel& model) {
    stopReels(_spinController.get(), _stopSymbolSet, model);
}

void GameMediator::onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase) {
    if (phase.description() != slot::spin::SpinPhaseDescription::STOPPING || reel < 0 || reel >= 3) {
        return;
    }
    if (_stopSymbolSet.findOnReel(reel, Constants::JOKER)) {
        play(_look.jokerSounds[at(reel)]);
    }
    if (_stopSymbolSet.findOnReel(reel, Constants::SCATTER)) {
        play(_look.scatterSounds[at(reel)]);
    }
    if (!_look.stopSound.empty()) {
        play(_look.stopSound);
    }
}

void GameMediator::onSpinningDone() {
    _triggerReelShaking = false;
    raise(A::SPINNING_DONE_ACTION);
}

// ---------------------------------------------------------------------------------------------
// Presentation steps

void GameMediator::presentLine(std::shared_ptr<common::models::LineWin> lineWin) {
    _lineWin = std::move(lineWin);
    _soundSync.wait([this] { showLineWin(); });
}

void GameMediator::showLineWin() {
    const bool background = isBackgroundWin();
    const std::int32_t symbol = _lineWin->winSymbol;
    const bool scatter = symbol == Constants::SCATTER;
    showLine(true, _lineWin->winLine);
    if (!scatter) {
        if (inFreeGames() && !background) {
            _triggerReelShaking = true;
        }
        lightField(symbol, true);
    }
    if (!background) {
        setWinToPanel();
        if (symbol >= 0 && at(symbol) < _look.winSounds.size()) {
            play(_look.winSounds[at(symbol)]);
        }
    }
    auto remaining = std::make_shared<std::int32_t>(0);
    const auto cells = _lineWin->createIterator();
    cells->reset();
    while (cells->hasNext()) {
        const auto& pos = cells->next();
        std::int32_t picture = symbol;
        if (scatter && at(pos.reel) < _mappers.size()) {
            picture = _mappers[at(pos.reel)]->getSymbol(_stopSymbolSet.getSymbol(pos.reel, pos.floor));
        }
        const std::string& clipClass = picture >= 0 && at(picture) < _look.winClips.size()
                                           ? _look.winClips[at(picture)]
                                           : _look.winClips[0];
        _winAdapter->setChild(winCell(clipClass, true), pos.reel, pos.floor);
        const auto shown = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            _winAdapter->getChild(pos.reel, pos.floor));
        const auto clip =
            shown ? std::dynamic_pointer_cast<MovieClip>(shown->getChildAt(shown->numChildren() - 1))
                  : nullptr;
        if (!clip) {
            continue;
        }
        if (background) {
            clip->gotoAndStop(clip->totalFrames());
            continue;
        }
        ++*remaining;
        playClip(clip, _look.reelWinFrameRate, 1, [this, remaining, symbol] {
            if (--*remaining == 0 && !_look.lineWinDurations[at(std::clamp(symbol, 0, 9))]) {
                endLineWin();
            }
        });
    }
    if (background) {
        later(SLOW_WIN_DURATION, [this] { endLineWin(); });
        return;
    }
    const auto duration = _look.lineWinDurations[at(std::clamp(symbol, 0, 9))];
    if (duration) {
        later(*duration, [this] { endLineWin(); });
    } else if (*remaining == 0) {
        endLineWin();
    }
}

platform::display::DisplayObjectPtr GameMediator::winCell(const std::string& clipClass, bool withBackground) {
    auto cell = std::make_shared<platform::display::Sprite>();
    const std::string& background = inFreeGames() ? _look.winBackgroundBonus : _look.winBackgroundNormal;
    if (withBackground && !background.empty()) {
        cell->addChild(symbol::GameArt::graphic(_look.library, background)());
    }
    auto clip = symbol::GameArt::graphic(_look.library, clipClass)();
    if (auto timeline = std::dynamic_pointer_cast<MovieClip>(clip)) {
        timeline->gotoAndStop(1);
    }
    cell->addChild(clip);
    return cell;
}

void GameMediator::endLineWin() {
    if (_winAdapter) {
        _winAdapter->removeAllChildren();
    }
    if (_lineWin) {
        lightField(_lineWin->winSymbol, false);
    }
    showLine(false, -1);
    later(POST_WIN_DURATION, [this] { presentationDone(); });
}

void GameMediator::presentWinX2() {
    const auto clip = _gui->clip(_look.winX2Long);
    clip->setVisible(true);
    const auto end = [this] {
        _gui->clip(_look.winX2Long)->setVisible(false);
        later(POST_WIN_DURATION, [this] { presentationDone(); });
    };
    if (isBackgroundWin()) {
        clip->gotoAndStop(1);
        later(SLOW_WIN_DURATION, end);
        return;
    }
    if (inFreeGames()) {
        _triggerReelShaking = true;
    }
    setWinToPanel();
    play(_look.winX2);
    playClip(clip, WIN_X2_FRAME_RATE, 1, end);
}

void GameMediator::presentFreeGamesWon() {
    const auto logo = _gui->clip(LOGO);
    playClip(logo, LOGO_WIN_FRAMERATE, 1, [this, logo] {
        platform::tween::Tween move;
        move.to = {{"x", LOGO_SMALL_X},
                   {"y", LOGO_SMALL_Y},
                   {"width", logo->width() * LOGO_SMALL_SCALE},
                   {"height", logo->height() * LOGO_SMALL_SCALE}};
        move.time = LOGO_MOVE_DURATION;
        move.onComplete = [this, logo] {
            logo->gotoAndStop(1);
            _gui->clip(PLATE)->setVisible(true);
            later(POST_WIN_DURATION, [this] {
                const std::int32_t total = _freeGameInfo ? _freeGameInfo->numTotal : 0;
                if (_freeGameInfo) {
                    _freeGameInfo->numLeft = 0;
                    _freeGameInfo->numTotal = 0;
                }
                showCounter();
                countUp(total, [this](std::int32_t) {
                    if (_freeGameInfo) {
                        ++_freeGameInfo->numLeft;
                        ++_freeGameInfo->numTotal;
                    }
                    showCounter();
                });
            });
        };
        tweenClip(logo, std::move(move));
    });
}

void GameMediator::countUp(std::int32_t steps, std::function<void(std::int32_t step)> eachStep) {
    for (std::int32_t step = 1; step <= steps; ++step) {
        later(step * COUNT_UP_FREE_GAME_DURATION, [this, step, eachStep] {
            play(_look.countUp);
            eachStep(step);
        });
    }
    later(std::max(steps, 0) * COUNT_UP_FREE_GAME_DURATION + SLOW_WIN_DURATION,
          [this] { later(POST_WIN_DURATION, [this] { presentationDone(); }); });
}

void GameMediator::presentScatterWinX2(std::shared_ptr<dravosklib::model::ScatterWinX2> scatter) {
    _soundSync.wait([this, scatter] {
        play(_look.scatterX2);
        _triggerReelShaking = true;
        _winAdapter->setChild(winCell(_look.scatterX2Clip, false), scatter->reelId, scatter->reelFloor);
        const auto shown = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            _winAdapter->getChild(scatter->reelId, scatter->reelFloor));
        const auto clip =
            shown ? std::dynamic_pointer_cast<MovieClip>(shown->getChildAt(shown->numChildren() - 1))
                  : nullptr;
        const auto end = [this] {
            _winAdapter->removeAllChildren();
            afterScatterWinX2();
        };
        if (!clip) {
            end();
            return;
        }
        playClip(clip, _look.reelWinFrameRate, scatterX2Loops(), end);
    });
}

void GameMediator::afterScatterWinX2() {
    later(POST_WIN_DURATION, [this] {
        setWinToPanel();
        later(2 * POST_WIN_DURATION, [this] { presentationDone(); });
    });
}

void GameMediator::leaveLastFreeGame(double totalWin) {
    _soundSync.wait([this, totalWin] {
        later(PRE_YOU_WON_DURATION, [this, totalWin] {
            const auto dialog = components::youwon::YouWonDialog::show(
                _gui->holder(_look.youWonPlaceHolder),
                common::logic::BrivaneDenominationLogic::calculateDisplayValue(totalWin),
                [this, alive = std::weak_ptr<platform::Object>(tweenOwner())] {
                    if (alive.lock() && _gui) {
                        later(POST_WIN_DURATION, [this] { presentationDone(); });
                    }
                });
            if (dialog) {
                _playing.push_back(dialog);
            }
        });
    });
}

// Every round ends here, after its win is accounted, so the game is back in the base game: a
// series the server ended before its last game leaves no plate or free-game art behind.
void GameMediator::updateState() {
    if (inFreeGames()) {
        leaveFreeGameDisplay();
        return;
    }
    presentationDone();
}

void GameMediator::leaveFreeGameDisplay() {
    _freeGameInfo.reset();
    _triggerReelShaking = false;
    setFreeSpinGraphic(false);
    _gui->clip(PLATE)->setVisible(false);
    platform::tween::Tween back;
    back.to = {
        {"x", _logoHome.x}, {"y", _logoHome.y}, {"width", _logoHome.width}, {"height", _logoHome.height}};
    back.delay = LOGO_BACK_DELAY;
    back.time = LOGO_MOVE_DURATION;
    tweenClip(_gui->clip(LOGO), std::move(back));
    later(LEAVE_DISPLAY_DURATION, [this] { presentationDone(); });
}

void GameMediator::stopBackgroundWinPresentation() {
    cancelSteps();
    for (std::int32_t id = 0; id < Constants::NUM_WIN_SYMBOLS; ++id) {
        lightField(id, false);
    }
    _gui->clip(_look.winX2Long)->setVisible(false);
    showLine(false, -1);
    _lineWin.reset();
}

// ---------------------------------------------------------------------------------------------
// Timing

void GameMediator::playClip(const MovieClipPtr& clip, double frameRate, std::int32_t loops,
                            std::function<void()> done) {
    _playing.push_back(clip);
    ui::KinoletPlayer::play(clip, frameRate, loops,
                            [this, alive = std::weak_ptr<platform::Object>(tweenOwner()), clip,
                             done = std::move(done)](const utils::Arguments&) {
                                if (!alive.lock() || !_gui) {
                                    return;
                                }
                                std::erase(_playing, clip);
                                done();
                            });
}

void GameMediator::tweenClip(const MovieClipPtr& clip, platform::tween::Tween tween) {
    _playing.push_back(clip);
    auto complete = std::move(tween.onComplete);
    tween.onComplete = [this, alive = std::weak_ptr<platform::Object>(tweenOwner()), clip,
                        complete = std::move(complete)] {
        if (!alive.lock() || !_gui) {
            return;
        }
        std::erase(_playing, clip);
        if (complete) {
            complete();
        }
    };
    platform::tween::CurrentTweenEngine::get().addTween(clip, std::move(tween));
}

platform::sound::SoundChannelPtr GameMediator::play(const std::string& sound, int loops) {
    return symbol::GameArt::sound(_look.library, sound)->play(loops);
}

} // namespace velkara::view
