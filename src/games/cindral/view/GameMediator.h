#pragma once

#include "games/cindral/symbol/Game.h"
#include "games/halvanelib/winlines/BorderHalvane.h"
#include "games/halvanelib/winlines/LineSetGraphicGradientHalvane.h"
#include "games/quellorylib/model/FreeGameCountInfo.h"
#include "games/quellorylib/model/FreeGameInfo.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/Timer.h"
#include "platform/sound/SoundChannel.h"
#include "reels/slot/animation/BasicDisplayAdapter.h"
#include "reels/slot/animation/LineWinDisplayAdapter.h"
#include "reels/slot/model/ISlotStaticModel.h"
#include "reels/slot/model/StopSymbolSet.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/SpinController.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/models/ScatterWin.h"
#include "slotgame/common/view/GameMediatorBase.h"
#include "slotgame/common/view/HelpButton.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace common::models {
class InitSlotGameModel;
class StopSpinningModel;
class WinTable;
} // namespace common::models

namespace cindral::view {

// The Cindral game view: spins the five reels with their loop and stop sounds, fills the pay
// table and the bet markers, presents every payline win (a devil on the line morphs into the
// win symbol first) and the scatter win, and, in free games, pulses the x3 badge before each
// win. It also runs the pick-a-fire (the player taps one of the burning scatters to reveal the
// free games won), counts the free games up, shows the total after the last one, and lets a
// devil wink now and then in games without a win. Every step answers at most once.
class GameMediator : public common::view::GameMediatorBase {
public:
    static constexpr const char* LOGGER_NAME = "net.lumora.games.cindral.view.GameMediator";
    // Seconds, unless stated.
    static constexpr double prepareSpinTime = 0.1;
    static constexpr double betValueChangeTime = 0.1;
    static constexpr std::array<double, 5> spinDistances = {-12, -16, -20, -24, -28};
    static constexpr double acceleratingTime = 0.6;
    static constexpr double holdingTime = 1.2;
    static constexpr double swingingTime = 0.4;
    static constexpr double swingValue = 4;
    static constexpr double preWinTime = 0.3;
    static constexpr double winTime = 1.7;
    static constexpr double slowWinTime = 0.9;
    static constexpr double LINE_ENDING_LENGTH = 114; // px
    static constexpr double LINE_OFFSET_Y = 60;       // px
    static constexpr bool LINE_STRAIGHT_ENDING = false;
    static constexpr double LINE_STRIDE_X = 171; // px
    static constexpr double LINE_STRIDE_Y = 150; // px
    static constexpr std::int32_t YELLOW = 3;
    static constexpr double BADGE_PULSE_SCALE = 1.3;
    static constexpr double BADGE_PULSE_TIME = 0.3;
    static constexpr double BET_MARKER_TRAVEL = 36;      // px
    static constexpr double BET_MARKER_START = -3.15;    // px
    static constexpr double PAYLINE_HELP_OFFSET_Y = 150; // px

    static constexpr std::int32_t NUMBER_FREE_GAMES = 90;
    static constexpr std::int32_t NUMBER_DEVIL_EYE = 30;
    static constexpr double countUpFreeGameTime = 0.15;
    static constexpr double PICK_TIME_OUT_MS = 60000;
    static constexpr std::uint32_t DECOY_COLOR = 0xFFFFFF;
    static constexpr double BONUS_HELP_WIDTH_OF_STAGE = 1024;
    static constexpr double BONUS_HELP_Y = 10;

    GameMediator();
    ~GameMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    // For tests and pictures: the free-game counters on screen (none outside free games), the
    // burning scatters of the open pick-a-fire, and the devils still to pass before a wink.
    const std::shared_ptr<quellorylib::model::FreeGameInfo>& freeGameInfo() const { return _freeGameInfo; }
    const std::vector<platform::display::MovieClipPtr>& shellAnimationList() const {
        return _shellAnimationList;
    }
    std::int32_t jokerCounter() const { return _jokerCounter; }
    void setJokerCounter(std::int32_t counter) { _jokerCounter = counter; }
    bool pickTimeOutArmed() const { return _playMinutetimer && _playMinutetimer->running(); }

private:
    // Reels, pay table, bet and wins.
    void initSlotGame(const common::models::InitSlotGameModel& model);
    void buildLines();
    void setFreeSpinGraphic(bool active);
    void setWinTable(const common::models::WinTable& table);
    void setBet(const platform::ObjectPtr& model);
    void startSpinning();
    void stopSpinning(const common::models::StopSpinningModel& model);
    void onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase);
    void presentLine(std::shared_ptr<common::models::LineWin> lineWin);
    void morphJokers();
    void showLineWin();
    void endLineWin();
    void presentScatter(std::shared_ptr<common::models::ScatterWin> scatterWin);
    void showScatterWin();
    void endScatterWin();
    void stopBackgroundWinPresentation();
    // Plays winX3 and pulses the x3 badge when free games run and the badge is held.
    void pulseWinX3(std::function<void()> then);
    void playWinSound(std::int32_t symbol, std::int32_t count);
    void setElementFrame(std::int32_t symbol, std::int32_t count);
    void resetElements();
    void showWinLine(bool on, std::int32_t line = -1);
    void clearWinDisplays();

    // Free games, the pick-a-fire and the devil wink.
    void startPickAFire(std::shared_ptr<quellorylib::model::FreeGameCountInfo> info);
    // Whether the cell is in view and holds no fire yet.
    bool freeCell(std::int32_t reel, std::int32_t floor) const;
    bool inReelWindow(const slot::model::SymbolPos& cell) const;
    // Plays the fire once, and again at each end while the fires keep looping.
    void loopFire(const platform::display::MovieClipPtr& fire);
    void armPickTimeOut();
    void disarmPickTimeOut();
    void onFireTapped(std::int32_t id);
    void onPickTimeOut();
    void stopFires();
    void revealNumbers(std::int32_t chosen, std::vector<std::int32_t> decoys);
    void enumerateBonusGame();
    void endCountUp();
    // Adds the x3 badge the free games play at, unless it is shown already.
    void showX3Badge();
    void freeGamesWon(const platform::ObjectPtr& model);
    void enterFreeGame(const platform::ObjectPtr& model);
    void leaveLastFreeGame(const platform::ObjectPtr& model);
    void noWinLine();
    void updateFreeGamesText();
    void prepareBonusGamesHelp();
    void stopBonusSound();

    platform::display::MovieClipPtr newClip(const char* className) const;

    std::shared_ptr<symbol::Game> _gui;
    std::shared_ptr<slot::model::ISlotStaticModel> _slotStaticModel;
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> _reelGraphics;
    std::vector<platform::display::DisplayObjectPtr> _reelBackgrounds;
    double _cellWidth = 0;
    double _cellHeight = 0;
    std::unique_ptr<slot::spin::SpinController> _spinController;
    slot::model::StopSymbolSet _stopSymbols;
    std::shared_ptr<slot::animation::LineWinDisplayAdapter> _spinAnimations;
    // One clip a cell in the win overlays and the fires: two scatters on one reel burn and win side
    // by side, and two devils on one reel both wink.
    std::shared_ptr<slot::animation::BasicDisplayAdapter> _winBorder;
    std::shared_ptr<slot::animation::BasicDisplayAdapter> _fireAnimation;
    std::shared_ptr<slot::animation::BasicDisplayAdapter> _winAnimations;
    std::shared_ptr<halvanelib::winlines::LineSetGraphicGradientHalvane> _winLineSet;
    std::shared_ptr<halvanelib::winlines::LineSetGraphicGradientHalvane> _backgroundLineSet;
    halvanelib::winlines::BorderHalvane _winlineBorder;
    std::vector<platform::display::MovieClipPtr> _winplanElements;
    std::shared_ptr<common::models::LineWin> _lineWin;
    std::shared_ptr<common::models::ScatterWin> _scatterWinX2;
    platform::display::MovieClipPtr _lastAnimation;
    platform::sound::SoundChannelPtr _loopChannel;
    bool _freeSpinGraphicActive = false;

    std::shared_ptr<quellorylib::model::FreeGameInfo> _freeGameInfo;
    std::shared_ptr<quellorylib::model::FreeGameCountInfo> _freeGameCountInfo;
    std::vector<platform::display::MovieClipPtr> _shellAnimationList;
    bool _shellStartAnimation = false;
    bool _freeGameSelected = false;
    std::unique_ptr<platform::loop::Timer> _playMinutetimer;
    platform::events::Subscriptions _timeOutListener;
    platform::events::Subscriptions _fireTaps;
    std::unique_ptr<common::view::HelpButton> _bonusGamesHelp;
    platform::sound::SoundChannelPtr _bonusSoundChannel;
    std::int32_t _jokerCounter = 0;
};

} // namespace cindral::view
