#pragma once

#include "games/halvane/symbol/Game.h"
#include "games/halvane/view/WinplanElement.h"
#include "games/halvanelib/JokerRoundStep.h"
#include "games/halvanelib/ScatterWin.h"
#include "games/halvanelib/winlines/BorderHalvane.h"
#include "games/halvanelib/winlines/LineSetGraphicGradientHalvane.h"
#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundChannel.h"
#include "reels/slot/animation/BasicDisplayAdapter.h"
#include "reels/slot/animation/LineWinDisplayAdapter.h"
#include "reels/slot/model/ISlotStaticModel.h"
#include "reels/slot/model/StopSymbolSet.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/SpinController.h"
#include "reels/slot/spin/SymbolSetBase.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/view/GameMediatorBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace common::models {
class InitSlotGameModel;
class StopSpinningModel;
} // namespace common::models

namespace halvanelib {
class JokerFinished;
}

namespace halvane::view {

// The Halvane game view: spins the five reels with their roll loop, stop and scatter sounds,
// presents the line, scatter and doubled wins with bevelled lines, cell borders and a reel
// dimmer, fills and lights the pay table, moves the bet-level markers and walks the joker of a
// joker round over the window to its total-win dialog. Every step starts on an action of the
// logics and ends with at most one answer.
class GameMediator : public common::view::GameMediatorBase {
public:
    // Seconds, symbol positions, frames per second and pixels.
    static constexpr double prepareSpinTime = 0.1;
    static constexpr std::array<double, 5> spinDistances = {-9, -13, -17, -21, -25};
    static constexpr double acceleratingTime = 0.4;
    static constexpr double holdingTime = 0.9;
    static constexpr double swingingTime = 0.5;
    static constexpr double swingValue = 3;
    static constexpr double betValueChangeTime = 0.1;
    static constexpr double preWinTime = 0.3;
    static constexpr double slowWinTime = 0.6;
    static constexpr double slowWinX2Time = 2;
    // By the number of symbols from 1 to 5.
    static constexpr std::array<double, 5> winAnimationFrameRate = {35, 35, 25, 20, 20};
    static constexpr double winX2FrameRate = 4;
    static constexpr double LINE_ENDING_LENGTH = 92;
    static constexpr double LINE_OFFSET_Y = 60;
    static constexpr bool LINE_STRAIGHT_ENDING = false;
    static constexpr double LINE_STRIDE_X = 185;
    static constexpr double LINE_STRIDE_Y = 151;
    // The markers' places at the lowest valid bet and how far they part at the highest.
    static constexpr double BET_VALUE_LEFT_X = -3;
    static constexpr double BET_VALUE_RIGHT_X = 970.9;
    static constexpr double BET_VALUE_RANGE = 34.5;

    // The joker round.
    static constexpr std::int32_t LEFT = 0;
    static constexpr std::int32_t RIGHT = 1;
    static constexpr std::int32_t UP = 2;
    static constexpr std::int32_t DOWN = 3;
    // The direction of each move by its place on the path, from the centre cell round the
    // window's border and back.
    static constexpr std::array<std::int32_t, 14> jokerDirection = {
        UP, RIGHT, RIGHT, DOWN, DOWN, LEFT, LEFT, LEFT, LEFT, UP, UP, RIGHT, RIGHT, DOWN};
    static constexpr std::int32_t JOKER_START_REEL = 2;
    static constexpr std::int32_t JOKER_START_ROW = 1;
    static constexpr double jokerArrowTime = 0.3;
    static constexpr double jokerStartTime = 2;
    static constexpr double preJokerDoneTime = 0.6;
    static constexpr double youWonTime = 3.7;
    static constexpr double winJokerFrameRate = 12;
    static constexpr double jokerRoundFrameRate = 30;

    static constexpr const char* LOGGER_NAME = "GameMediator";
    static constexpr const char* HANDLE_ACTION = "handleAction ID=";
    static constexpr const char* JOKER_STEP_ERROR = "error while jokerAnimationStep. e=";
    static constexpr const char* YOU_WON_HEADING = "youWonHeading";

    GameMediator();
    ~GameMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    // The reel symbols of every start of the game, made at the first.
    static const std::shared_ptr<slot::spin::SymbolSetBase>& symbolSet();

    // For tests and the pictures: the reels, the foreground lines and the dimmer's state.
    const std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>>& reelGraphics() const {
        return _reelGraphics;
    }
    const std::shared_ptr<halvanelib::winlines::LineSetGraphicGradientHalvane>& lineSet() const {
        return _lineSet;
    }
    bool reelDimmerActive() const { return _reelDimmerActive; }

private:
    // One cell of the window: reel and row from 0, row 0 at the top.
    struct Cell {
        std::int32_t reel;
        std::int32_t row;
    };

    void initSlotGame(const common::models::InitSlotGameModel& model);
    void buildLines();
    void resetHighlights();
    void showLine(bool on, std::int32_t line = -1);
    void setWinTable(const platform::ObjectPtr& model);
    void setBet(const platform::ObjectPtr& model);
    void showWinplan(bool show);

    void startSpinning();
    void stopSpinning(const common::models::StopSpinningModel& model);
    void onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase);
    void stopRollLoop();

    void dim();
    void undim();
    void presentLine(std::shared_ptr<common::models::LineWin> lineWin);
    void showLineWin();
    void endLine();
    void presentScatter(std::shared_ptr<halvanelib::ScatterWinList> list);
    void showScatterWin();
    void presentWinX2();
    void endWinX2();
    void stopBackgroundWinPresentation();

    void startJokerRound();
    void moveJoker(const halvanelib::JokerRoundStep& step);
    void startWalkLoop();
    void finishJokerRound(const halvanelib::JokerFinished& finished);
    void clearJoker();

    // The cells of the line win, in reel order of the win; none outside the window.
    std::vector<Cell> lineCells(const common::models::LineWin& win) const;
    bool inWindow(const Cell& cell) const;
    // A border of that colour pair on the cell, and the clip or still (if any) on the win layer.
    void showCell(const Cell& cell, std::int32_t color, const platform::display::DisplayObjectPtr& win);
    // Plays the clip once from frame 1 (or backwards from its last frame) and calls `done` at the
    // end, unless the presentation was cut short before.
    void playOnce(const platform::display::MovieClipPtr& clip, double rate, bool backwards,
                  std::function<void()> done);
    void clearWinDisplays();
    void winplanRow(std::int32_t symbol, int frame);
    const char* winSound(std::int32_t symbol, std::int32_t count) const;

    // A call that is dropped once the presentation was cut short or this mediator went.
    std::function<void()> whileCurrent(std::function<void()> call);
    void play(const char* sound);

    std::shared_ptr<symbol::Game> _gui;
    std::shared_ptr<slot::model::ISlotStaticModel> _slotStaticModel;
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> _reelGraphics;
    std::unique_ptr<slot::spin::SpinController> _spinController;
    slot::model::StopSymbolSet _stopSymbols;
    platform::sound::SoundChannelPtr _rollChannel;
    // One border and one win clip a cell: two scatters on one reel both show their win.
    std::shared_ptr<slot::animation::BasicDisplayAdapter> _borders;
    std::shared_ptr<slot::animation::BasicDisplayAdapter> _winClips;
    std::shared_ptr<slot::animation::LineWinDisplayAdapter> _jokerClips;
    std::shared_ptr<slot::animation::LineWinDisplayAdapter> _jokerArrows;
    std::shared_ptr<halvanelib::winlines::LineSetGraphicGradientHalvane> _lineSet;
    std::shared_ptr<halvanelib::winlines::LineSetGraphicGradientHalvane> _backgroundLineSet;
    halvanelib::winlines::BorderHalvane _borderMaker;
    std::vector<WinplanElement> _winplanRows;
    // Per win symbol: the sound by number of symbols, the first standing for any other number.
    std::vector<std::vector<std::pair<std::int32_t, const char*>>> _winSounds;
    std::shared_ptr<common::models::LineWin> _lineWin;
    std::shared_ptr<halvanelib::ScatterWinList> _scatterWinList;
    bool _reelDimmerActive = false;
    platform::sound::SoundChannelPtr _walkChannel;
    platform::events::Subscriptions _walkSubscription;
    platform::display::MovieClipPtr _youWonDialog;
    // Counts the presentations cut short, so that a clip's end from before calls nothing.
    std::shared_ptr<std::uint64_t> _generation = std::make_shared<std::uint64_t>(0);
};

} // namespace halvane::view
