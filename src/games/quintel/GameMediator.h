#pragma once

#include "games/quintel/Game.h"
#include "games/quintel/LineSetGraphic.h"
#include "games/quintel/LineSetGraphicLow.h"
#include "games/quintel/WinplanElement.h"
#include "games/quintellib/LineWin.h"
#include "platform/display/MovieClip.h"
#include "reels/slot/animation/LineWinDisplayAdapter.h"
#include "reels/slot/model/ISlotStaticModel.h"
#include "reels/slot/model/StopSymbolSet.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/SpinController.h"
#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/view/GameMediatorBase.h"

#include <array>
#include <memory>
#include <vector>

namespace common::models {
class InitSlotGameModel;
class StopSpinningModel;
} // namespace common::models

namespace quintel {

// The Quintel game view: spins the three reels with their stop and joker sounds, draws the
// paylines and their end buttons, presents each line win (a joker on it first turns into the
// win symbol), counts awarded free games up on the bonus line, shows the doubling, keeps the
// free-game counter and the reel art of free games, fills and lights the pay table, replays
// the wins slowly behind the gamble and moves the pay table while the gamble runs. Every step
// starts on an action of the logics and ends with at most one answer.
class GameMediator : public common::view::GameMediatorBase {
public:
    // Seconds.
    static constexpr double prepareSpinTime = 0.1;
    static constexpr std::array<double, 3> spinDistances = {-11, -15, -19};
    static constexpr double acceleratingTime = 0.3;
    static constexpr double holdingTime = 1;
    static constexpr double swingingTime = 0.4;
    static constexpr double swingValue = 4;
    // The length of a line presentation by win symbol id.
    static constexpr std::array<double, 9> winAnimationDurations = {1.2, 1.2, 1.2, 1.2, 2, 2, 2, 2, 2};
    static constexpr double slowWinTime = 0.6;
    static constexpr double postWinTime = 0.3;
    static constexpr double countUpFreeGameTime = 0.25;
    static constexpr double endWinLinesTime = 1;
    static constexpr double winPlanMoveTime = 2;
    static constexpr double WIN_PLAN_OFFSET_NORMAL = 308;
    static constexpr double WIN_PLAN_OFFSET_GAMBLING = 235;
    static constexpr double LINE_ENDING_LENGTH = 78;
    // The replay behind the gamble shows each win clip a little larger, still.
    static constexpr double backgroundWinScale = 1.15;
    static constexpr double backgroundWinOffsetX = -18.35;
    static constexpr double backgroundWinOffsetY = -11.4;
    static constexpr const char* FREE_SPINS_GAME_ID = "FreeSpins";
    static constexpr const char* FREE_SPIN_LABEL = "FREESPIN";
    static constexpr const char* FREE_GAME_INFO_MISMATCH = "freeGameInfo mismatch";

    GameMediator();
    ~GameMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    // The view's own counter, as last copied or counted.
    const common::models::FreeGameInfo& freeGameInfo() const { return _freeGameInfo; }
    // The reels' graphics in reel order; none before the reels are built.
    const std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>>& reelGraphics() const {
        return _reelGraphics;
    }
    // The lit end buttons of each payline, left and right.
    const std::vector<std::array<platform::display::MovieClipPtr, 2>>& lineButtons() const {
        return _lineButtons;
    }
    const std::shared_ptr<LineSetGraphic>& lineSet() const { return _lineSet; }

private:
    void initSlotGame(const common::models::InitSlotGameModel& model);
    void buildLines();
    void setArt(bool bonus);
    void updateBet(const platform::ObjectPtr& model);
    void showLine(bool on, std::int32_t line = -1);
    void updateFreeGamesText();
    void resetHighlights();

    void startSpinning(const platform::ObjectPtr& model);
    void stopSpinning(const common::models::StopSpinningModel& model);
    void onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase);

    void presentLine(std::shared_ptr<quintellib::LineWin> lineWin);
    void startLineAnimation();
    void endLine();
    void countUpFreeGames();
    void endCountUp();
    void showWinX2();
    // A free game's start, or the series' end once the round is accounted.
    void setFreeGames(const platform::ObjectPtr& model, bool running);
    void stopBackgroundWinPresentation();
    void moveWinplan(double y);

    platform::display::DisplayObjectPtr cellBackground() const;
    void clearWinDisplays();
    void play(const char* sound);

    std::shared_ptr<Game> _gui;
    std::shared_ptr<slot::model::ISlotStaticModel> _slotStaticModel;
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> _reelGraphics;
    double _cellWidth = 0;
    double _cellHeight = 0;
    std::unique_ptr<slot::spin::SpinController> _spinController;
    std::shared_ptr<slot::animation::LineWinDisplayAdapter> _winAnimations;
    std::shared_ptr<slot::animation::LineWinDisplayAdapter> _winBackgrounds;
    std::shared_ptr<LineSetGraphic> _lineSet;
    std::shared_ptr<LineSetGraphicLow> _lineSetLow;
    std::vector<std::array<platform::display::MovieClipPtr, 2>> _lineButtons;
    std::vector<WinplanElement> _winplanEntries;
    slot::model::StopSymbolSet _stopSymbols;
    common::models::FreeGameInfo _freeGameInfo;
    std::shared_ptr<quintellib::LineWin> _lineWin;
    bool _freeGameSpin = false;
    bool _bonusArt = false;
    platform::display::MovieClipPtr _lastMorph;
    platform::sound::SoundChannelPtr _winSoundChannel;
};

} // namespace quintel
