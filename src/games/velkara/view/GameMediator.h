#pragma once

#include "games/dravosklib/model/ScatterWinX2.h"
#include "games/dravosklib/view/ReelGraphicSymbolMapper.h"
#include "games/velkara/symbol/Game.h"
#include "games/velkara/view/GameLook.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"
#include "platform/tween/TweenEngine.h"
#include "reels/slot/animation/IReelWindowDisplayAdapter.h"
#include "reels/slot/line/SimpleTexturedLineGraphic.h"
#include "reels/slot/model/ISlotStaticModel.h"
#include "reels/slot/model/StopSymbolSet.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/ISpinFunction.h"
#include "reels/slot/spin/SpinController.h"
#include "reels/ui/SoundSync.h"
#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/view/GameMediatorBase.h"

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace common::models {
class InitSlotGameModel;
class LineWin;
class StopSpinningModel;
} // namespace common::models

namespace velkara::view {

// The Velkara game view: spins the three reels with the normal or the shaking launch, draws the
// paylines with their side buttons, presents every step that the Dravosk win chain announces
// (line wins, the doubled win, the award of free games with its count-up, the doubled scatter,
// the you-won dialog), keeps the free-game counter and pictures, and shows the win plan with its
// alternating info lines. Every timed step belongs to this mediator or to the clip it plays, so
// that ending the replay, or destroying the view, cancels them all. Lorimont shares these steps
// with other art and a few steps of its own.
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
    // Frames per second.
    static constexpr double LOGO_WIN_FRAMERATE = 30;
    static constexpr double WIN_X2_FRAME_RATE = 4;
    static constexpr std::int32_t SCATTER_X2_LOOPS = 3;
    // Frames of the two-frame fields and side buttons.
    static constexpr std::int32_t FRAME_OFF = 1;
    static constexpr std::int32_t FRAME_LIT = 2;

    static const GameLook& velkaraLook();
    // The plate's counter: played "/" total, "0/0" without a counter.
    static std::string counterText(const common::models::FreeGameInfo* counter);

    GameMediator();
    ~GameMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    // The counter held while in free games; none otherwise.
    const std::shared_ptr<common::models::FreeGameInfo>& freeGameInfo() const { return _freeGameInfo; }
    bool triggerReelShaking() const { return _triggerReelShaking; }
    bool freeSpinGraphic() const { return _freeSpinGraphic; }
    const std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>>& reelGraphics() const {
        return _reelGraphics;
    }
    // The side buttons by column (0 left, 1 right), then row.
    const std::array<std::vector<platform::display::MovieClipPtr>, 2>& sideButtons() const {
        return _sideButtons;
    }
    const std::shared_ptr<slot::line::SimpleTexturedLineGraphic>& lineGraphic() const { return _lineGraphic; }

protected:
    explicit GameMediator(const GameLook& look);

    const GameLook& look() const { return _look; }
    const std::shared_ptr<symbol::Game>& gui() const { return _gui; }
    bool inFreeGames() const { return _freeGameInfo != nullptr; }

    // Item by item, what a game may draw otherwise.
    virtual void initClip();
    // The fields, the hidden win plan and its two info lines.
    void initWinplan();
    // The win plan field of the symbol id; throws std::out_of_range for another id.
    const platform::display::MovieClipPtr& field(std::int32_t id) const;
    virtual void setFieldValue(std::int32_t id, const std::string& value);
    virtual void lightField(std::int32_t id, bool on);
    // The counter as the display shows it at a free game's spin start.
    virtual void showCounter();
    virtual void presentFreeGamesWon();
    // After the doubled scatter's clip has played.
    virtual void afterScatterWinX2();
    virtual std::int32_t scatterX2Loops() const { return SCATTER_X2_LOOPS; }
    // UPDATE_STATE after a series, whatever its counter last read.
    virtual void leaveFreeGameDisplay();

    void setFreeSpinGraphic(bool freeSpin);
    // The count-up of the award: total steps, each after COUNT_UP_FREE_GAME_DURATION, then done.
    void countUp(std::int32_t steps, std::function<void(std::int32_t step)> eachStep);
    // Plays the clip at the rate (loops as KinoletPlayer::play), then the call, unless the
    // presentation was cancelled or the view destroyed first.
    void playClip(const platform::display::MovieClipPtr& clip, double frameRate, std::int32_t loops,
                  std::function<void()> done);
    // A tween of a clip's own properties, cancelled with the mediator's steps.
    void tweenClip(const platform::display::MovieClipPtr& clip, platform::tween::Tween tween);
    // Plays loops times in a row (once for 0).
    platform::sound::SoundChannelPtr play(const std::string& sound, int loops = 0);

    std::shared_ptr<common::models::FreeGameInfo> _freeGameInfo;
    bool _triggerReelShaking = false;

private:
    // The server reads the series' last free game as none left of none; that game is the last of
    // the series held, so the counter shows all of its games played rather than 0 of 0.
    std::shared_ptr<common::models::FreeGameInfo>
    playedInSeries(std::shared_ptr<common::models::FreeGameInfo> counter) const;
    void initSlotGame(const common::models::InitSlotGameModel& model);
    void buildLines();
    void buildSideButtons(std::int32_t reels, double stride);
    void setWinTable(const platform::ObjectPtr& model);
    void showWinplan(bool show);
    void alternateInfo();
    void showLine(bool on, std::int32_t line);

    void startSpinning();
    void startReels();
    void startSpinSound();
    void stopSpinning(const common::models::StopSpinningModel& model);
    void onSpinPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase);
    void onSpinningDone();

    void presentLine(std::shared_ptr<common::models::LineWin> lineWin);
    void showLineWin();
    void endLineWin();
    void presentWinX2();
    void presentScatterWinX2(std::shared_ptr<dravosklib::model::ScatterWinX2> scatter);
    void leaveLastFreeGame(double totalWin);
    void updateState();
    void stopBackgroundWinPresentation();
    // Takes off every running step: timers, clip playbacks and the win clips.
    void cancelSteps();

    platform::display::DisplayObjectPtr winCell(const std::string& clipClass, bool withBackground);
    std::vector<slot::spin::SpinFunctionPtr> createSpinSet(const std::array<SpinMotion, 3>& motions) const;

    const GameLook& _look;
    std::shared_ptr<symbol::Game> _gui;
    std::shared_ptr<slot::model::ISlotStaticModel> _slotStaticModel;
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> _reelGraphics;
    std::vector<std::shared_ptr<dravosklib::view::ReelGraphicSymbolMapper>> _mappers;
    std::unique_ptr<slot::spin::SpinController> _spinController;
    std::vector<slot::spin::SpinFunctionPtr> _normalSpins;
    std::vector<slot::spin::SpinFunctionPtr> _shakingSpins;
    std::shared_ptr<slot::animation::IReelWindowDisplayAdapter> _normalWinAdapter;
    std::shared_ptr<slot::animation::IReelWindowDisplayAdapter> _freeWinAdapter;
    std::shared_ptr<slot::animation::IReelWindowDisplayAdapter> _winAdapter;
    std::shared_ptr<slot::line::SimpleTexturedLineGraphic> _darkLines;
    std::shared_ptr<slot::line::SimpleTexturedLineGraphic> _lineGraphic;
    std::array<std::vector<platform::display::MovieClipPtr>, 2> _sideButtons;
    std::vector<platform::display::MovieClipPtr> _fields;
    slot::model::StopSymbolSet _stopSymbolSet;
    ui::SoundSync _soundSync;
    std::shared_ptr<common::models::LineWin> _lineWin;
    bool _freeSpinGraphic = false;
    bool _infoSelect = false;
    // Where the logo stands in the base display and how large it is there; it returns there
    // after a series.
    platform::display::Rectangle _logoHome;
    // The clips whose playback or tweens a cancel takes off.
    std::vector<platform::display::MovieClipPtr> _playing;
    std::mt19937 _random{std::random_device{}()};
};

} // namespace velkara::view
