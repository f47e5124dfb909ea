#pragma once

#include "games/astrevo/view/Game.h"
#include "platform/display/MovieClip.h"
#include "reels/slot/animation/AddBackgroundDisplayAdapter.h"
#include "reels/slot/animation/AutoHideReelGraphicDisplayAdapter.h"
#include "reels/slot/animation/GraphicClass.h"
#include "reels/slot/line/SimpleTexturedLineGraphic.h"
#include "reels/slot/model/ISlotStaticModel.h"
#include "reels/slot/model/StopSymbolSet.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/ISpinFunction.h"
#include "reels/slot/spin/ISpinPhase.h"
#include "reels/slot/spin/SpinController.h"
#include "reels/ui/AutoSizeTextFieldController.h"
#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/view/GameMediatorBase.h"

#include <array>
#include <memory>
#include <vector>

namespace common::models {
class CommonWinTable;
class InitSlotGameModel;
class StopSpinningModel;
} // namespace common::models

namespace astrevo::view {

// The Astrevo game view: spins the three reels (with a shaking launch after an award and after a
// free game's line win), shows each line win after the joker change for the length of its sound,
// lights the line and its end markers, fills the pay table and turns its pages, counts awarded
// free games up on the counter plate, switches the reel art for a series and shows the you-won
// dialog at its end. Every step starts on an action of the logics and ends with at most one
// answer.
class GameMediator : public common::view::GameMediatorBase {
public:
    // Seconds.
    static constexpr double SHAKING_DURATION = 3.051;
    static constexpr double PREPARE_SPIN_DURATION = 0.1;
    static constexpr double SLOW_WIN_DURATION = 0.6;
    static constexpr double POST_WIN_DURATION = 0.3;
    static constexpr double COUNT_UP_FREE_GAME_DURATION = 0.25;
    static constexpr double PRE_YOU_WON_DURATION = 0.5;
    static constexpr double WINPLAN_INFO_DURATION = 5;
    static constexpr double POST_COUNT_UP_DURATION = 0.6;
    static constexpr int REEL_WIN_FRAME_RATE = 25;
    static constexpr int LOGO_WIN_FRAMERATE = 30;
    static constexpr int YOU_WON_FRAME_RATE = 30;
    static constexpr int WIN_LOOPS = 3;
    static constexpr int JOKER_WIN_LOOPS = 9;
    static constexpr double SYMBOL_HEIGHT = 154;
    static constexpr double LINE_ENDING_LENGTH = 80;

    GameMediator();
    ~GameMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    // The two spin sets, built once for all views.
    static const std::vector<slot::spin::SpinFunctionPtr>& normalSpin();
    static const std::vector<slot::spin::SpinFunctionPtr>& shakingSpin();

    // The view's free-game record; none outside a series.
    const std::shared_ptr<common::models::FreeGameInfo>& freeGameInfo() const { return _freeGameInfo; }
    bool triggerReelShaking() const { return _triggerReelShaking; }
    bool freeSpinGraphic() const { return _freeSpinGraphic; }
    // The end markers: column 0 left, 1 right, one per visible row.
    const std::vector<std::array<platform::display::MovieClipPtr, 2>>& markers() const { return _markers; }
    const std::shared_ptr<slot::line::SimpleTexturedLineGraphic>& litLine() const { return _litLine; }
    // The counter as the plate shows it.
    std::string counterText() const;

private:
    void initGui();
    void initSlotGame(const common::models::InitSlotGameModel& model);
    void buildLines(double reelSpacing);
    void setFreeSpinGraphic(bool bonus);
    void showLine(bool on, std::int32_t line = -1);
    void setWinTable(const common::models::CommonWinTable& table);
    void showWinplan(bool on);
    void flipWinplanPage();

    void startSpinning();
    void stopSpinning(const common::models::StopSpinningModel& model);
    void onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase);

    void presentLine(std::shared_ptr<common::models::LineWin> lineWin);
    void jokerChange();
    void showWin();
    void endWin();
    void freeGamesWon(std::shared_ptr<common::models::FreeGameInfo> award);
    void countUp(std::int32_t oldLeft, std::int32_t oldTotal);
    void enterFreeGame(const common::models::FreeGameInfo& info);
    void leaveLastFreeGame(double win);
    void updateState();
    void stopBackgroundWinPresentation();

    // A picture of the class over a cell background, placed on the cell through the current
    // adapter.
    platform::display::MovieClipPtr placeOnCell(const slot::animation::GraphicClass& picture,
                                                const slot::model::SymbolPos& cell);
    // Takes every win picture off the cells; the reels show again.
    void removePictures();
    void writeCounter();
    void darkenMarkers();
    std::shared_ptr<slot::animation::IReelWindowDisplayAdapter> currentAdapter() const;
    void play(const std::string& sound);

    std::shared_ptr<Game> _gui;
    std::vector<platform::display::MovieClipPtr> _winplan;
    // One per pay-table value, kept for the view's life: each bet's values are fitted to the
    // box and size the art gave the field, not to what the last value shrank it to.
    std::vector<std::unique_ptr<ui::AutoSizeTextFieldController>> _winplanValues;
    std::shared_ptr<slot::model::ISlotStaticModel> _slotStaticModel;
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> _reelGraphics;
    std::unique_ptr<slot::spin::SpinController> _spinController;
    std::shared_ptr<slot::animation::AutoHideReelGraphicDisplayAdapter> _normalAdapter;
    std::shared_ptr<slot::animation::AddBackgroundDisplayAdapter> _bonusAdapter;
    bool _freeSpinGraphic = false;
    std::shared_ptr<slot::line::SimpleTexturedLineGraphic> _darkLines;
    std::shared_ptr<slot::line::SimpleTexturedLineGraphic> _litLine;
    std::vector<std::array<platform::display::MovieClipPtr, 2>> _markers;
    slot::model::StopSymbolSet stopSymbolSet;
    std::shared_ptr<common::models::LineWin> lineWin;
    std::shared_ptr<common::models::FreeGameInfo> _freeGameInfo;
    double freeGamesWin = 0;
    bool _triggerReelShaking = false;
    bool infoSelect = false;
    // The pages of the overlay turn on their own clock, which a replay's end leaves running.
    platform::ObjectPtr _pageCycle = std::make_shared<platform::Object>();
};

} // namespace astrevo::view
