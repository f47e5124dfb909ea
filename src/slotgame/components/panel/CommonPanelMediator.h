#pragma once

#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/LocalTime.h"
#include "platform/loop/Timer.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "reels/ui/AutoSizeTextFieldController.h"
#include "reels/ui/ButtonController.h"
#include "reels/ui/external/NamedState.h"
#include "slotgame/buttonstack/ButtonProxy.h"
#include "slotgame/buttonstack/ButtonStack.h"
#include "slotgame/buttonstack/PanelController.h"
#include "slotgame/buttonstack/PrimaryButton.h"
#include "slotgame/common/models/AutoPlayState.h"
#include "slotgame/common/models/Bet.h"
#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/models/GlobalFreeSpinStatistics.h"
#include "slotgame/components/panel/CreditCountdown.h"
#include "slotgame/components/panel/ICommonPanelGui.h"
#include "slotgame/components/panel/KioskTimer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace components::panel {

// The control panel: shows credit, win and bet in points, the value of one point, the status
// line and the clock; turns presses of its buttons into the layer's actions and mirrors what the
// state logic sends back; counts an accounted win into the credit digit by digit; shows the
// summary of a portal free-spin series; publishes the stack of its spin button. It decides
// nothing about the game. Every delay and timer it starts is its own and goes with it.
class CommonPanelMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    // The game counts of the nine menu buttons; the largest 32-bit integer is endless.
    static constexpr std::array<std::int32_t, 9> autoStartRoundCounts{5,   10,  25,   50,        100,
                                                                      250, 500, 1000, 2147483647};
    static constexpr std::int32_t ENDLESS = 2147483647;
    static constexpr double COUNT_STEP_S = 0.1;
    static constexpr double COUNT_END_S = 0.4;
    static constexpr double MENU_CHOICE_S = 0.5;
    static constexpr double FREE_SPIN_SUMMARY_DELAY_S = 1;
    static constexpr double FREE_SPIN_SUMMARY_FRAME_RATE = 20;
    static constexpr double CLOCK_PERIOD_MS = 1000;
    // The page states of the hosting-page bridge.
    static inline const std::string STATE_IDLE = "idle";
    static inline const std::string STATE_PRIMARY = "primary";
    static inline const std::string STATE_GAMBLE = "gamble";

    CommonPanelMediator();
    ~CommonPanelMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    // The label text of a menu count: the decimal count, "∞" for endless.
    static std::string countLabel(std::int32_t count);
    // Turns the hands of the clip's "clock": the hour hand to 6 × (5 × hours + minutes / 12)
    // degrees, the minute hand to 6 × minutes.
    static void turnClockHands(const platform::display::MovieClipPtr& clockButton,
                               const platform::loop::LocalTime& time);

    const std::shared_ptr<buttonstack::PanelController>& panelController() const { return _panelController; }
    const std::shared_ptr<ui::external::NamedState>& namedState() const { return _namedState; }

protected:
    // The fun-play marker only in fun play, the background at "normal" or "demo": the concrete
    // mediators call it before the common set-up.
    void showPlayModeLook(const ICommonPanelGui& gui) const;
    // Each tick of the clock timer; the concrete mediators turn their clock's hands.
    virtual void updateClock() {}

    const std::shared_ptr<ICommonPanelGui>& gui() const { return _gui; }

private:
    struct Button {
        std::shared_ptr<ui::ButtonController> controller;
        platform::events::Subscriptions clicks;
    };

    void setUpMeters();
    void setUpPrimaryButton();
    void setUpButton(Button& button, const platform::display::MovieClipPtr& clip,
                     std::function<void()> onClick);
    void onAddedToStage();

    // Keys, the kiosk timer and the hosting page: each acts as a press of a panel button.
    void wirePageBridge();
    void onKeyDown(const platform::events::EventPtr& event);
    void onStagePress();
    void pressPrimaryButton();
    void sendKeyPress(const Button& button, void (CommonPanelMediator::*onClick)());
    bool kioskMode() const;
    void restartKioskTimer();
    void followKioskRules(bool spinPossible);

    void updateState();
    bool checkMoney() const;
    void updateGameStatusDisplay();
    void setDenomination();

    void setCredit(std::optional<double> points);
    void setWin(std::optional<double> points);
    void setBet(std::optional<double> points);
    std::optional<double> moneyToPoints(double money) const;

    void startTransferWinToCreditAnimation(double money);
    void countStep();
    void finishCount();

    void onSpinButton();
    void onAutoStartButton();
    void onAutoStartRoundButton(std::size_t index);
    void showAutoStartMenu(bool visible, bool force);
    void setAutoStart(const common::models::AutoPlayState& state);
    void onBetPlus();
    void onBetMinus();
    void onWinTableButton();
    void onGoToStartMenuButton();
    void showGlobalFreeSpinResult(const common::models::GlobalFreeSpinStatistics& statistics);
    void endGlobalFreeSpinResult();

    void invoke(const std::string& actionId, const platform::ObjectPtr& model = nullptr);
    void play(const platform::sound::SoundPtr& sound) const;
    void cancelOwnWork();

    std::shared_ptr<ICommonPanelGui> _gui;
    platform::display::DisplayObjectPtr _clip;

    bool _uiEnabled = false;
    bool _gambleActive = false;
    bool _gameActive = false;
    std::int32_t _oneShotAutoStartState = 0;
    std::optional<double> _credit;
    std::optional<double> _win;
    std::optional<double> _bet;
    double _targetCredit = 0;
    std::shared_ptr<const common::models::Bet> _betModel;
    double _lastWin = 0;
    bool _loopBetIndex = false;
    common::models::AutoPlayState _autoPlayState;
    std::shared_ptr<common::models::FreeGameInfo> _globalFreeSpinInfo;
    CreditCountdown _winCreditCountdown;
    std::shared_ptr<buttonstack::PanelController> _panelController =
        std::make_shared<buttonstack::PanelController>();
    platform::loop::Timer _clockTimer{CLOCK_PERIOD_MS, 0};
    std::shared_ptr<ui::external::NamedState> _namedState = std::make_shared<ui::external::NamedState>();
    std::string _gameOverText;
    std::string _autoStartInfoText;

    std::unique_ptr<ui::AutoSizeTextFieldController> _creditValue;
    std::unique_ptr<ui::AutoSizeTextFieldController> _winValue;
    std::unique_ptr<ui::AutoSizeTextFieldController> _betValue;
    std::shared_ptr<buttonstack::PrimaryButton> _primaryButton;
    std::shared_ptr<ui::ButtonController> _primaryController;
    std::shared_ptr<buttonstack::ButtonProxy> _spinButton;
    Button _autoStartButton;
    Button _goToStartMenuButton;
    Button _betPlusButton;
    Button _betMinusButton;
    Button _winTableButton;
    std::array<Button, 9> _autoStartMenuButtons;

    platform::sound::SoundChannelPtr _countLoopChannel;
    platform::sound::SoundChannelPtr _autoStartOnChannel;
    // The owner of the panel's delayed calls: removing its tweens cancels them all.
    std::shared_ptr<platform::Object> _delays = std::make_shared<platform::Object>();
    platform::display::MovieClipPtr _freeSpinSummary;
    platform::events::Subscriptions _listeners;
    // In kiosk mode only; it ticks on the `timer` of the mediator.
    std::unique_ptr<KioskTimer> _kioskTimer;
    platform::events::Subscriptions _stageListeners;
};

} // namespace components::panel
