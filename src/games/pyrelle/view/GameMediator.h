#pragma once

#include "games/pyrelle/model/BonusModel.h"
#include "games/pyrelle/model/BonusWin.h"
#include "games/pyrelle/model/LineWinBonus.h"
#include "games/pyrelle/symbol/Game.h"
#include "games/pyrelle/view/WinlineGraphicFactory.h"
#include "platform/display/MovieClip.h"
#include "reels/slot/animation/AutoHideReelGraphicDisplayAdapter.h"
#include "reels/slot/linebitmap/WinlineSet.h"
#include "reels/slot/model/ReelGameResult.h"
#include "reels/slot/model/StopSymbolSet.h"
#include "reels/slot/spin/BasicReelGraphic.h"
#include "reels/slot/spin/SpinController.h"
#include "reels/slot/spin/SpinParameters.h"
#include "slotgame/common/view/GameMediatorBase.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace common::models {
class InitSlotGameModel;
class StopSpinningModel;
} // namespace common::models

namespace pyrelle::model {
class SlotCommonStaticModelBonus;
class WheelBonusStop;
class WinTable;
} // namespace pyrelle::model

namespace pyrelle::view {

// The Pyrelle game view: spins the three reels with their stop and joker sounds, presents each
// regular line win (joker morph, win clips, win sound, the line of bitmap pieces with its
// markers, the lit plan entry), fills and shows the win plan, and presents the bonus: shaking
// symbols, the two wheels spinning to the server's stops, the fuses burning along the rows the
// wheels point at, the explosion, the bonus count and the dialog with the total. Every timed
// step belongs to this mediator: ending the replay behind the gamble, destroying or dropping
// the mediator cancels them, and nothing reaches a gone view.
class GameMediator : public common::view::GameMediatorBase {
public:
    // Seconds.
    static constexpr double PREPARE_SPIN_TIME = 0.1;
    static constexpr std::array<double, 5> SPIN_DISTANCES = {-12, -16, -20, -24, -28};
    static constexpr double ACCELERATING_TIME = 0.6;
    static constexpr double HOLDING_TIME = 1.2;
    static constexpr double SWINGING_TIME = 0.4;
    static constexpr double SWING_VALUE = 4;
    static constexpr double PRE_WIN_TIME = 0.3;
    static constexpr double SLOW_WIN_TIME = 0.6;
    static constexpr double WIN_SYMBOL_DELAY_START = 0;
    static constexpr double WIN_SYMBOL_DELAY_INCREMENT = 0.1;
    // The last regular line's win animation, and the base of the others', by symbol id − 1.
    static constexpr std::array<double, 9> lineWinTimes = {3, 3, 3, 3, 3, 3, 4.3, 4.3, 5.3};
    static constexpr std::array<double, 9> lineWinShortTimes = {1, 1, 1, 1, 1, 1, 4, 4, 5};
    // The bonus step.
    static constexpr double LUNTE_TIME = 2;
    static constexpr double FIRE_TIME = 2.1;
    static constexpr double FUSE_END_TIME = 0.4;
    static constexpr double BONUS_TEXT_TIME = 1.5;
    static constexpr double BACKGROUND_BONUS_STOP_TIME = 0.5;
    static constexpr double WINPLAN_FRAME_RATE = 8;
    // Frames of the plan entries and the markers.
    static constexpr int ENTRY_IDLE = 1;
    static constexpr int ENTRY_LIT_BONUS = 2;
    static constexpr int ENTRY_LIT = 3;
    static constexpr int MARKER_DARK = 1;
    static constexpr int MARKER_LIT = 2;

    // The wheels' motion: launch, move and swing per wheel, left first; the right wheel is the
    // reference whose holding speed the left one shares.
    static slot::spin::SpinParameters::Ptr SWING_PARAMETERS();
    static slot::spin::SpinParameters SPIN_PARAMETERS();

    GameMediator();
    ~GameMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    // For the view's checks: the line set, the fuses of the running bonus, the wheels' graphics.
    const std::shared_ptr<slot::linebitmap::WinlineSet>& winlineSet() const { return _winlineSet; }
    const std::optional<model::BonusModel>& bonusModel() const { return _bonusModel; }
    const std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>>& wheelGraphics() const {
        return _wheelGraphics;
    }
    const std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>>& reelGraphics() const {
        return _reelGraphics;
    }

private:
    void setUpElements();
    // Takes off everything a win step shows and stops its sounds.
    void clearPresentation();
    void initSlotGame(const common::models::InitSlotGameModel& model);
    void startSpinning();
    void stopSpinning(const common::models::StopSpinningModel& model);
    void onReelPhase(std::int32_t reel, const slot::spin::ISpinPhase& phase);
    void setWinTable(const model::WinTable& table);
    void showWinplan(bool on);

    void presentLine(std::shared_ptr<model::LineWinBonus> lineWin);
    void morphJokers();
    void animateLine();
    void endLine();
    void stopBackgroundWinPresentation();
    // One line alone (with its markers), every line (-1), or none.
    void showLine(std::int32_t line);
    void hideLines();
    void lightEntries(std::int32_t id, int frame);

    void initBonusReels(const common::models::InitSlotGameModel& model);
    void bonusWin(const model::WheelBonusStop& stops);
    void shakeBonusSymbols();
    void spinWheels();
    void onWheelPhase(std::int32_t wheel, const slot::spin::ISpinPhase& phase);
    void burnFuses();
    void burnSpark(const std::string& spark);
    void endFuses();
    void bonusWinStop(const std::shared_ptr<model::BonusWin>& win);
    void explode();
    void showBonusCount();
    void endBonusWin();
    bool hasWheels() const;

    // Places a clip on a cell (hiding the reel's still picture there) and keeps it for removal.
    void place(const platform::display::MovieClipPtr& clip, std::int32_t reel, std::int32_t floor);
    void removePlaced();
    // A call after the delay, timed on this mediator; dropped once its steps are cancelled.
    void later(double seconds, std::function<void()> call);
    // A clip's callback that does nothing once this mediator is gone or its steps were cancelled.
    std::function<void()> guarded(std::function<void()> call);
    void cancelSteps();
    void stopChannel(platform::sound::SoundChannelPtr& channel);

    std::shared_ptr<symbol::Game> _gui;
    std::vector<platform::display::MovieClipPtr> _entries;
    std::vector<platform::display::MovieClipPtr> _markers;

    std::shared_ptr<slot::model::ISlotStaticModel> _slotStaticModel;
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> _reelGraphics;
    std::unique_ptr<slot::spin::SpinController> _spinController;
    std::shared_ptr<slot::animation::AutoHideReelGraphicDisplayAdapter> _winAdapter;
    WinlineGraphicFactory _winlineFactory;
    std::shared_ptr<slot::linebitmap::WinlineSet> _winlineSet;
    slot::model::StopSymbolSet _stopSymbols;
    std::shared_ptr<model::LineWinBonus> _lineWin;
    std::vector<platform::display::MovieClipPtr> _placed;
    std::size_t _morphsRunning = 0;
    platform::sound::SoundChannelPtr _winSoundChannel;

    std::shared_ptr<model::SlotCommonStaticModelBonus> _wheelModel;
    std::shared_ptr<slot::model::ReelGameResult> _wheelPositions;
    std::vector<std::shared_ptr<slot::spin::BasicReelGraphic>> _wheelGraphics;
    std::unique_ptr<slot::spin::SpinController> _wheelController;
    std::optional<model::BonusModel> _bonusModel;
    std::shared_ptr<model::BonusWin> _bonusWin;
    platform::display::MovieClipPtr _fuse;
    platform::sound::SoundChannelPtr _wheelSoundChannel;
    platform::sound::SoundChannelPtr _lunteChannel;

    // Bumped whenever the pending steps are cancelled, so that a clip's late callback is dropped.
    std::shared_ptr<std::uint64_t> _generation = std::make_shared<std::uint64_t>(0);
};

} // namespace pyrelle::view
