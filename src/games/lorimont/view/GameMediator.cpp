/*
 * Supplies Velkara's mediator with Lorimont's clip names, sounds and timings, and drives the clips
 * that Lorimont shows in its own way. The look goes in through the base constructor, and
 * initClip() then reads it back through look() and fills _elements, which the two field setters
 * index by id. The free-game and doubled-win steps are chains of callbacks, where a clip or pause
 * that is over starts the next step. _freeGameInfo is read when a step runs, and an empty one
 * counts as zero games.
 */
#include "games/lorimont/view/GameMediator.h"

#include "games/dravosklib/model/Constants.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

namespace lorimont::view {

namespace {

using dravosklib::model::Constants;
using velkara::view::GameLook;
using velkara::view::SpinMotion;

} // namespace

// Built once, on the first call, and kept for the life of the program, so the reference handed to
// the base constructor stays valid.
const GameLook& GameMediator::lorimontLook() {
    static const GameLook look = [] {
        GameLook l;
        l.library = LIBRARY;
        l.reelHolders = {"reel0", "reel1", "reel2"};
        l.winHolders = {"win0", "win1", "win2"};
        l.darkLineHolder = "winlineDark";
        l.lineHolder = "winline";
        // The side buttons stand with the highlighted payline, and go with it.
        l.sideButtonHolder = "winline";
        l.winplan = "winplan";
        l.winX2Long = "winX2Long";
        l.youWonPlaceHolder = "youWonPlaceHolder";
        l.fields = {"fieldCherry", "fieldLemon", "fieldOrange", "fieldPlum", "fieldBell",
                    "fieldMelon",  "fieldStar",  "field2Bar",   "fieldJoker"};
        l.infoBonusGame = "infoBonusGame";
        l.infoScatterWinX2 = "infoScatterWinX2";
        l.backgroundNormal = "reelBackgroundNormal";
        l.backgroundBonus = "reelBackgroundBonus";
        l.lineFill = "lineFill";
        l.lineFillDark = "lineFillDark";
        l.sideButtonLeft = "winLineButton";
        l.sideButtonRight = "winLineButton";
        // The first nine names keep the order of the fields above, so one index means the same
        // symbol in fields, pictures and winClips: index 7 gives "field2Bar", "reelSymbol2Bar" and
        // "reelWin2Bar". The scatters at 9 to 11 have pictures and clips but no field.
        const std::array<std::string, 12> names = {"Cherry", "Lemon",    "Orange",   "Plum",
                                                   "Bell",   "Melon",    "Star",     "2Bar",
                                                   "Joker",  "Scatter1", "Scatter2", "Scatter3"};
        for (std::size_t k = 0; k < names.size(); ++k) {
            l.pictures[k] = "reelSymbol" + names[k];
            l.winClips[k] = "reelWin" + names[k];
        }
        // The middle reel's scatter clip serves for the doubled scatter.
        l.scatterX2Clip = "reelWinScatter2";
        l.spinSounds = {"normalSpin0"};
        l.freeSpinSounds = {"bonusSpin0"};
        l.jokerSounds = {"joker0", "joker1", "joker2"};
        l.scatterSounds = {"scatter0", "scatter1", "scatter2"};
        l.bonusStart = "bonusStart";
        l.countUp = "countUp";
        l.scatterX2 = "winScatterX2";
        l.winX2 = "winX2";
        l.winSounds.fill("winCherry");
        // The scatter's line lasts as long as its clips.
        l.lineWinDurations = {1.1, 1.1, 1.1, 1.7, 1.7, 1.7, 1.7, 1.7, 1.7, std::nullopt};
        l.reelWinFrameRate = 30;
        l.symbolHeight = 158;
        l.lineEndingLength = 200;
        const double shaking = SHAKING_DURATION;
        // One motion for each of the three reel holders. The fourth value falls by 3 from reel to
        // reel, and only the last reel has a sixth value.
        l.normalSpin = {SpinMotion{0.1, 0.015, std::nullopt, -9, 0.2, std::nullopt, 0.3, 2},
                        SpinMotion{0.1, 0.015, std::nullopt, -12, 0.2, std::nullopt, 0.3, 2},
                        SpinMotion{0.1, 0.015, std::nullopt, -15, 0.2, 1.2, 0.3, 2}};
        // Differs from the normal spin in the first three values of each motion; from the fourth
        // value on, both lists must stay equal if a shaken reel is to end like a normal one.
        l.shakingSpin = {SpinMotion{shaking, 0.04, 44, -9, 0.2, std::nullopt, 0.3, 2},
                         SpinMotion{shaking, 0.04, 46, -12, 0.2, std::nullopt, 0.3, 2},
                         SpinMotion{shaking, 0.04, 48, -15, 0.2, 1.2, 0.3, 2}};
        return l;
    }();
    return look;
}

GameMediator::GameMediator() : velkara::view::GameMediator(lorimontLook()) {}

// Puts the art into its resting state: fields unlit, both doubled-win clips hidden on their first
// frame, the free-games text hidden.
void GameMediator::initClip() {
    initWinplan();
    // Without this a second run would append its elements behind the old ones, and the ids would
    // go on addressing the old clips.
    _elements.clear();
    for (std::int32_t id = 0; id < Constants::NUM_WIN_SYMBOLS; ++id) {
        _elements.emplace_back(field(id));
        _elements.back().light(false);
    }
    for (const char* name : {look().winX2Long.c_str(), WIN_X2_SHORT}) {
        const auto clip = gui()->clip(name);
        clip->gotoAndStop(1);
        clip->setVisible(false);
    }
    // These are only halted where they stand; presentFreeGamesWon() later puts the plate on frame
    // 1 and the counters on a number.
    for (const char* name : {LOGO_FREE_GAMES, DONE_COUNTER, TOTAL_COUNTER}) {
        gui()->clip(name)->stop();
    }
    gui()->clip(LOGO)->gotoAndStop(1);
    gui()->clip(FREE_GAMES_TEXT)->setVisible(false);
}

// An id outside the elements is ignored, and so is any id before initClip() has filled them.
void GameMediator::setFieldValue(std::int32_t id, const std::string& value) {
    if (id >= 0 && static_cast<std::size_t>(id) < _elements.size()) {
        _elements[static_cast<std::size_t>(id)].value(value);
    }
}

void GameMediator::lightField(std::int32_t id, bool on) {
    if (id >= 0 && static_cast<std::size_t>(id) < _elements.size()) {
        _elements[static_cast<std::size_t>(id)].light(on);
    }
}

// Frame 1 shows 0, so the number 7 is on frame 8.
void GameMediator::showNumber(const char* clip, std::int32_t number) {
    gui()->clip(clip)->gotoAndStop(number + 1);
}

// The done counter is the total less the games left: with 10 in total and 7 left it shows 3 (frame
// 4) beside 10 (frame 11). Without free-game info both show 0.
void GameMediator::showCounter() {
    const std::int32_t total = _freeGameInfo ? _freeGameInfo->numTotal : 0;
    showNumber(DONE_COUNTER, total - (_freeGameInfo ? _freeGameInfo->numLeft : 0));
    showNumber(TOTAL_COUNTER, total);
}

// Logo, plate, pause and count-up run one after the other, each from the callback of the one
// before. Both counters are set to 0 before the text that holds them becomes visible, so no number
// of an earlier round shows.
void GameMediator::presentFreeGamesWon() {
    playClip(gui()->clip(LOGO), LOGO_FRAME_RATE, 1, [this] {
        showNumber(DONE_COUNTER, 0);
        showNumber(TOTAL_COUNTER, 0);
        gui()->clip(FREE_GAMES_TEXT)->setVisible(true);
        const auto plate = gui()->clip(LOGO_FREE_GAMES);
        plate->gotoAndStop(1);
        playClip(plate, SHOW_HIDE_BONUS_GAMES_PLATE_FRAMERATE, 1, [this] {
            later(POST_WIN_DURATION, [this] {
                // The total is read only now, after both clips and the pause; the done counter
                // stays at 0 while the total counts up.
                countUp(_freeGameInfo ? _freeGameInfo->numTotal : 0,
                        [this](std::int32_t step) { showNumber(TOTAL_COUNTER, step); });
            });
        });
    });
}

// The win goes to the panel together with the clicks, before the short clip starts.
// presentationDone() is called last, after the clip is hidden again and a second pause has passed.
void GameMediator::afterScatterWinX2() {
    later(POST_WIN_DURATION, [this] {
        play(CLICK, CLICKS);
        setWinToPanel();
        const auto clip = gui()->clip(WIN_X2_SHORT);
        clip->setVisible(true);
        playClip(clip, SHORT_WIN_X2_FRAME_RATE, 1, [this] {
            gui()->clip(WIN_X2_SHORT)->setVisible(false);
            later(POST_WIN_DURATION, [this] { presentationDone(); });
        });
    });
}

// Drops the free-game state first, so that a counter drawn from here on shows 0, and reports the
// presentation as done only after the plate has gone and a pause has passed.
void GameMediator::leaveFreeGameDisplay() {
    _freeGameInfo.reset();
    _triggerReelShaking = false;
    setFreeSpinGraphic(false);
    gui()->clip(FREE_GAMES_TEXT)->setVisible(false);
    const auto plate = gui()->clip(LOGO_FREE_GAMES);
    // The plate leaves by the clip that brought it in, run with -1 in place of 1, so it has to
    // start from its last frame.
    plate->gotoAndStop(plate->totalFrames());
    playClip(plate, SHOW_HIDE_BONUS_GAMES_PLATE_FRAMERATE, -1, [this] {
        gui()->clip(FREE_GAMES_TEXT)->setVisible(false);
        later(POST_WIN_DURATION, [this] { presentationDone(); });
    });
}

} // namespace lorimont::view
