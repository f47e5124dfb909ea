#pragma once

#include "games/vorrick/Game.h"
#include "games/vorrick/view/LineSetGraphic7.h"
#include "games/vorrick/view/LineSetGraphic81.h"
#include "platform/display/MovieClip.h"
#include "reels/slot/animation/LineWinDisplayAdapter.h"
#include "reels/slot/line/BasicLineLayout.h"
#include "reels/slot/model/ISlotStaticModel.h"
#include "reels/slot/model/StopSymbolSet.h"
#include "reels/slot/spin/ISpinPhase.h"
#include "reels/slot/spin/SpinController.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/view/GameMediatorBase.h"

#include <array>
#include <memory>
#include <vector>

namespace common::models {
class InitSlotGameModel;
class StopSpinningModel;
} // namespace common::models

namespace vorricklib::model {
class CommonWinTable;
}

namespace vorrick {

// The Vorrick game view: spins the four reels with a looping reel sound, shows seven fixed lines
// or, while a joker stands in the window, all 81 lines of the configuration, with the six
// indicators telling which; fills and lights the pay table, and presents one line win after
// another, slowly and silently behind a gamble. Every step starts on an action of the logics and
// ends with at most one answer.
class GameMediator : public common::view::GameMediatorBase {
public:
    // Floors; the reels take the first four, the last is the reference of the holding speed.
    static constexpr std::array<double, 5> spinDistances = {-12, -16, -20, -24, -28};
    // Seconds.
    static constexpr double acceleratingTime = 0.6;
    static constexpr double holdingTime = 1.2;
    static constexpr double swingingTime = 0.4;
    static constexpr double swingValue = 4;
    static constexpr double prepareSpinTime = 0.1;
    static constexpr double slowWinTime = 0.7;
    static constexpr double winTableLightTime = 0.5;
    static constexpr double postWinLinesTime = 1.5;
    static constexpr int winFrameRate = 30;
    // The cell grid of both line sets, and how far the lines run beyond the outer reels.
    static constexpr double STRIDE_X = 234;
    static constexpr double STRIDE_Y = 173;
    static constexpr double LINE_ENDING = 130;
    static constexpr double LINE_OFFSET = -10;
    // The spin loop plays until it is stopped.
    static constexpr int LOOP_FOREVER = 2147483647;

    // Which of the two line sets showLine addresses.
    enum class LineSet { SEVEN, ALL };

    GameMediator();
    ~GameMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    const std::shared_ptr<view::LineSetGraphic7>& lines7() const { return _lines7; }
    const std::shared_ptr<view::LineSetGraphic81>& lines81() const { return _lines81; }
    // The seven lines and the configuration's lines on the cell grid, from the centre of the
    // top-left cell.
    static std::shared_ptr<slot::line::BasicLineLayout> layout7(std::int32_t floors);
    static std::shared_ptr<slot::line::BasicLineLayout>
    layout81(std::int32_t floors, const std::vector<std::vector<std::int32_t>>& lines);
    // Whether the joker stands in the window of the latest result.
    bool jokerInView() const;

private:
    void initSlotGame(const common::models::InitSlotGameModel& model);
    void setWinTable(const vorricklib::model::CommonWinTable& table);
    void showLine(bool on, LineSet set, std::int32_t line = -1);
    void showFittingLines(std::int32_t line = -1);
    void hideLines();
    void setIndicators(int frame);

    void startSpinning();
    void stopSpinning(const common::models::StopSpinningModel& model);
    void onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase);

    void presentLine(std::shared_ptr<common::models::LineWin> lineWin);
    void playWinCells(std::int32_t symbol, const utils::Callable<>& release);
    void endLine();
    void allWinLinesDone();
    void stopBackgroundWinPresentation();

    std::shared_ptr<Game> _gui;
    std::vector<platform::display::MovieClipPtr> _winplan;
    std::vector<platform::display::MovieClipPtr> _indicators;
    std::shared_ptr<slot::model::ISlotStaticModel> _slotStaticModel;
    slot::model::StopSymbolSet _stopSymbols;
    std::unique_ptr<slot::spin::SpinController> _spinController;
    std::shared_ptr<slot::animation::LineWinDisplayAdapter> _winDisplay;
    std::vector<platform::display::DisplayObjectPtr> _reelBackgrounds;
    double _cellWidth = 0;
    double _cellHeight = 0;
    std::shared_ptr<common::models::LineWin> _lineWin;
    platform::sound::SoundChannelPtr _spinLoop;
    platform::sound::SoundChannelPtr _winSound;
    std::shared_ptr<view::LineSetGraphic7> _lines7 = std::make_shared<view::LineSetGraphic7>();
    std::shared_ptr<view::LineSetGraphic81> _lines81 = std::make_shared<view::LineSetGraphic81>();
};

} // namespace vorrick
