#pragma once

#include "platform/events/EventDispatcher.h"
#include "reels/slot/model/ISlotStaticModel.h"
#include "reels/slot/model/ReelGameResult.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedResponseModel.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "session/client/interfaces/game/model/SecondaryGameEndedResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryGameRejectedResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerResponseModel.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonGameStateLogic.h"
#include "slotgame/common/dialogs/DorazoDuvereDialogs.h"
#include "slotgame/common/dialogs/GameStatistic.h"
#include "slotgame/common/dialogs/RealityCheckTimer.h"
#include "slotgame/common/logic/BetSelection.h"
#include "slotgame/common/logic/RestoredStake.h"
#include "slotgame/common/models/AutoPlayState.h"
#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/models/GlobalFreeSpinStatistics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::gui {
class IGuiServices;
}

namespace common::logic {

// The spin round of every game: the wager and the reel start together, the stop once both the
// accepted answer and the running reels are there, the hand-over to the win presentation, the
// game end at the server, the free games as additional games, the gamble hand-off, the win
// accounted once, the per-bet state update, the game over and idle. It acts only by raising
// actions; what it does not take over goes to the slot layer unchanged. Every step is a
// protected operation that a game may replace.
class BrivaneGameStateLogic : public games::slot::common::logic::imp::SlotCommonGameStateLogic {
public:
    using PrimaryWagerResponsePtr =
        std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel>;
    using PrimaryGameEndedResponsePtr =
        std::shared_ptr<client::interfaces::game::model::PrimaryGameEndedResponseModel>;

    static constexpr std::int32_t STATE_BACKGROUND_WIN_OFF = 0;
    static constexpr std::int32_t STATE_BACKGROUND_WIN_PROHIBITED = 1;
    static constexpr std::int32_t STATE_BACKGROUND_WIN_ON = 2;

    // The one-shot start states.
    static constexpr std::int32_t DISSALLOWED = 0;
    static constexpr std::int32_t ALLOWED = 1;
    static constexpr std::int32_t ACTIVATED = 2;
    // The autoplay count that never runs out.
    static constexpr std::int32_t ENDLESS = 2147483647;
    // Accepted wagers after a take-win offer before it may come again.
    static constexpr std::int32_t TAKE_WIN_PAUSE = 10;
    // The named parameter of the portal free spins: games left, "|", games granted.
    static constexpr const char* GLOBAL_FREE_SPINS = "GlobalFreespins";
    // The shell's screen that a player leaving the game goes to.
    static constexpr const char* LAST_SCREEN = "Last Screen";

    // The texts of the states that a correct server and view never produce.
    static constexpr const char* PRIMARY_GAME_DEAD_END = "Primary game endend in dead end";
    static constexpr const char* GAMBLE_ANSWER_WITHOUT_GAMBLE =
        "handleSecondaryGameWagerResponse implemented only for gamble";
    static constexpr const char* GAMBLE_END_WITHOUT_GAMBLE = "stopSecondaryGame implemented only for gamble";
    static constexpr const char* IDLE_IN_FREE_GAME = "currentGameId is not baseGameId in idle state";
    static constexpr const char* UNSUPPORTED_BET_TYPE = "Unsupported bet type";
    static constexpr const char* GAME_STATE_NOT_FOUND = "Game state not found! Key = ";
    static constexpr const char* ANIMATE_METER_NOT_SUPPORTED =
        "CommonActionsCreator.ANIMATE_METER_ACTION not supported";
    static constexpr const char* SET_AUTOPLAY_NOT_SUPPORTED =
        "CommonActionsCreator.SET_AUTOPLAY_ACTION not supported";
    static constexpr const char* BET_PER_LINE_REFUSED = "invalid call to invokeSetBetPerLineAction";
    static constexpr const char* SHOW_PAYLINES_REFUSED = "invalid call to invokeShowPaylinesAction";
    static constexpr const char* BET_LINES_REFUSED = "invalid call to invokeSetBetLinesAction";
    static constexpr const char* REJECTED_OUTCOME_REFUSED = "primaryWagerRejectedOutcome not supported";
    static constexpr const char* ONLY_FREE_SPINS = "Error: only free spins currently supported. ";

    explicit BrivaneGameStateLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);
    ~BrivaneGameStateLogic() override;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    // Besides the lower levels' properties: "reelGameResult", "CurrentGameBetState",
    // "CurrentBetIndex", "WinplanOn" and "stateBackgroundWin".
    platform::ObjectPtr readProperty(const std::string& name) const override;
    void destroy() override;

    // The one result object whose positions the game view's reels follow.
    const std::shared_ptr<slot::model::ReelGameResult>& reelGameResult() const { return _reelGameResult; }
    platform::ObjectPtr CurrentGameBetState() const;
    std::int32_t CurrentBetIndex() const;
    bool WinplanOn() const { return _winplanOn; }
    std::int32_t stateBackgroundWin() const { return _stateBackgroundWin; }
    // The money last reported by the server; CurrentMoney is the money already accounted.
    double reportedMoney() const { return _reportedMoney; }
    const models::AutoPlayState& autoplayState() const { return *_autoplayState; }
    std::int32_t oneShotAutoStartState() const { return _oneShotAutoStartState; }
    // Whether the interface takes a start: the last of the enable and disable actions.
    bool interfaceEnabled() const { return uiEnabled; }
    bool GlobalFreeSpinMode() const { return globalFreeSpinMode; }
    const dialogs::GameStatistic& gameStatistic() const { return _gameStatistic; }
    const models::GlobalFreeSpinStatistics& globalFreeSpinStatistics() const {
        return *_globalFreeSpinStatistics;
    }

    // The value of the custom parameter named prefix + bet index of the configuration; an error
    // when there is none.
    static std::string
    getStateString(std::int32_t betIdx,
                   const games::slot::common::logic::imp::models::SlotCommonConfigModel& model,
                   const std::string& prefix);

    // The way back from a fixed error raised during a round: autoplay off, the error popup,
    // idle on the base game with the interface enabled.
    virtual void recoverFromRoundError(const std::string& text);

protected:
    static constexpr std::int32_t STATE_GAMBLE_OFF = 0;
    static constexpr std::int32_t STATE_GAMBLE_REJECTED_BY_AUTOPLAY = 1;
    static constexpr std::int32_t STATE_GAMBLE_ON = 2;

    // Raises the typed error with the fixed text out of the action handler.
    [[noreturn]] static void fail(const std::string& text);

    // Hooks for the games.
    virtual platform::ObjectPtr createGameState(std::int32_t betIdx, const ConfigPtr& model);
    virtual void setGameBetState();
    void setSlotGameConfigurationAction(const ConfigPtr& dataModel) override;
    virtual std::shared_ptr<slot::model::ISlotStaticModel> createSlotStaticModel(const ConfigPtr& dataModel);
    virtual void initSlotBaseGame(const ConfigPtr& dataModel);
    virtual void setGameConfigurationBetType(const ConfigPtr& dataModel);
    virtual void startGameBetStateUpdate();
    virtual void handleSecondaryGameRejectedParams(
        const std::shared_ptr<client::interfaces::game::model::SecondaryGameRejectedResponseModel>& model);

    // The steps of the round, in their order.
    virtual void handleMakeBet();
    virtual void
    updateGlobalFreeSpinInfo(const client::interfaces::general::model::GenericParamsModel& answer);
    virtual void handlePrimaryWagerResponse(const PrimaryWagerResponsePtr& answer);
    // The round of a restored wager answer: autoplay and the interface off, the bet at the
    // answer's stake unless the stored wager gave it already, the base game's reels started, the
    // meters and the panel of a new round.
    virtual void prepareRestoredRound(const PrimaryWagerResponsePtr& answer);
    // The bet of the admitted index whose stake is the restored round's, announced as a bet change
    // is; a stake of no admitted bet is logged and the bet stays.
    virtual void setRestoredStake(const RestoredStake& stake);
    virtual void handlePrimaryWagerResponseRejected(const PrimaryWagerResponsePtr& answer);
    virtual void handleSpinningDone();
    virtual void handleStartSpinningDone();
    virtual void handlePrimaryGameResponse(const PrimaryGameEndedResponsePtr& answer);
    virtual void endPrimaryGame();
    // The credit that an answer ending the round names becomes the round's; an answer that names
    // none leaves the last one the server gave.
    void takeFinalCredits(double finalCredits);
    virtual void accountWin();
    virtual void handleSecondaryGameWagerResponse(
        const std::shared_ptr<client::interfaces::game::model::SecondaryWagerResponseModel>& answer);
    virtual void handleSecondaryGameEndedWagerResponse(
        const std::shared_ptr<client::interfaces::game::model::SecondaryGameEndedResponseModel>& answer);
    virtual void handleSecondaryGameRejectedWagerResponse(
        const std::shared_ptr<client::interfaces::game::model::SecondaryGameRejectedResponseModel>& answer);
    virtual void stopSecondaryGame();
    virtual void startBackgroundWin();
    virtual void stopBackgroundWin();
    virtual void startAdditionalGame(const PrimaryGameEndedResponsePtr& answer);
    virtual void prohibitBackgroundWin();
    virtual void startGameOverAnimation();
    virtual void onGameOverAnimationCompleted();
    virtual void switchOffAutoPlay();
    // Autoplay on for count games or off; either way the one-shot start is disabled.
    virtual void setAutoPlay(bool on, std::int32_t count = 0);
    // Arms (true) or disarms (false) the start of the next game, once the one-shot start is allowed.
    virtual void setOneShotStart(bool on);
    virtual void disableOneShotStart();
    // The interface is back with the player: pressing spin during the next game may arm a start.
    virtual void enableOneShotStart();

    // The idle chain's checks, in their order; a check resumes after the dialog that ended it.
    enum class InfoDialog { GLOBAL_FREE_SPIN_MODE, REALITY_CHECK, TAKE_WIN, REAL_PLAY, NONE };
    // Shows the first due dialog from that check on; true when one is shown.
    virtual bool checkForPendingInfoDialog(InfoDialog from = InfoDialog::GLOBAL_FREE_SPIN_MODE);
    // Idle: the state, the check of the game id, then the idle chain unless a dialog is up.
    virtual void setIdleState();
    // The idle chain from that check on: a due dialog stops autoplay and waits for its end,
    // otherwise the next game is considered.
    virtual void nextInfoDialog(InfoDialog from = InfoDialog::GLOBAL_FREE_SPIN_MODE);
    virtual void handleShowGlobalFreeSpinResultDone();
    // With autoplay games left or an armed one-shot start, and the money covering the stake, the
    // next game starts at once; otherwise autoplay goes off and the interface back to the player.
    virtual void continueAutoStart();
    // The credit-meter updates: every credits answer and this logic's own.
    virtual void handleMoneySet(double value);
    // A refused wager, and an accepted one without an outcome: autoplay off, the reels stopped
    // where they were, the bet-failed dialog for the status.
    virtual void rejectRound(const PrimaryWagerResponsePtr& answer, const std::string& status);
    // The first bet status that is not "OK"; "OK" when there is none.
    virtual std::string
    betStatusOf(const client::interfaces::game::model::PrimaryWagerResponseModel& answer) const;
    // The dialog that names a refused wager's status; its closing at idle continues the idle chain.
    virtual void doBetFailedDialog(const std::string& status);

    // The slot layer's operations, as this layer plays them.
    void setGameConfigurationAction(const platform::ObjectPtr& model) override;
    void betUpAction() override;
    void betDownAction() override;
    void invokeLinesUpAction() override;
    void invokeLinesDownAction() override;
    void invokeSetBetPerLineAction() override;
    void invokeSetBetLinesAction() override;
    void invokeShowPaylinesAction() override;
    std::string primaryWagerRejectedOutcome() override;
    void handleSecondaryGameChioce(const platform::ObjectPtr& model) override;
    void invokeReelSpinAction(const std::optional<std::string>& gameId) override;
    void invokeStopReelsAction(const std::optional<std::string>& gameId, bool rejected = false) override;
    void invokePrimaryWagerAction() override;
    bool checkMoney() override;

    // The stake of one game, in whole points and in money.
    virtual double stakeInPoints() const;
    virtual double stakeInMoney() const;
    // Points of a money amount at the current denomination.
    double pointsOf(double money) const;
    static const models::Denomination& denomination();
    // SET_BET_ACTION with the base game's bet, then the per-bet state hook.
    void announceBet();
    std::shared_ptr<logging::Logger> answerLogger() const override;
    // Whether the gamble waits for this answer: its wager's after a colour was picked, its end's
    // after the result, the refusal's after a collect or a decline under autoplay.
    bool awaitsGambleAnswer(const std::string& answerName, const std::string& gameId,
                            const std::string& state) const;
    // The GUI service of the game start; none before its holder has been defined.
    virtual std::shared_ptr<client::interfaces::gui::IGuiServices> guiServices() const;
    // The slot outcome of the named parameter "SlotGameOutcome"; none when absent or unreadable.
    OutcomePtr outcomeOf(const client::interfaces::general::model::GenericParamsModel& answer) const;

    bool prohibitBackgroundWinOnFreeSpin = true;
    std::int32_t _gambleState = STATE_GAMBLE_OFF;
    std::shared_ptr<slot::model::ISlotStaticModel> _slotStaticModel;
    std::vector<platform::ObjectPtr> _gameStates;
    std::shared_ptr<slot::model::ReelGameResult> _reelGameResult;
    bool uiEnabled = false;
    bool stopReelsAfterEscrow = false;
    bool _winplanOn = false;
    std::int32_t _stateBackgroundWin = STATE_BACKGROUND_WIN_OFF;
    PrimaryGameEndedResponsePtr _primaryGameEndedResponseModel;
    // The gamble's next answer is still to come: its wager's, its end's or its refusal's, as the
    // game state tells.
    bool _gambleAnswerAwaited = false;
    std::int32_t _oneShotAutoStartState = DISSALLOWED;
    // The wager plays a portal free spin.
    bool globalFreeSpinMode = false;
    // The money last reported by the server.
    double _reportedMoney = 0;
    // The restore under way has taken the stake of its round, from the stored wager or from its
    // answer, whether a bet of the game has it or not.
    bool _restoredStakeTaken = false;
    // The first money came during a restore: the idle chain waits for the restored round to end,
    // or for the restore to end without one.
    bool _idleChainAwaitsRestore = false;
    BetSelection _bets;
    bool realityCheckPending = false;
    std::unique_ptr<dialogs::DorazoDuvereDialogs> dorazoDuvereDialogs;
    std::int32_t offerTakeWinCountdown = 0;
    std::shared_ptr<models::FreeGameInfo> globalFreeSpinInfo;
    dialogs::RealityCheckTimer realityCheckDialogTimer;
    std::shared_ptr<models::AutoPlayState> _autoplayState = std::make_shared<models::AutoPlayState>();
    dialogs::GameStatistic _gameStatistic;
    std::shared_ptr<models::GlobalFreeSpinStatistics> _globalFreeSpinStatistics =
        std::make_shared<models::GlobalFreeSpinStatistics>();

private:
    // A new round's start: no gamble, no background win, no outcome of the last round.
    void clearLastRound();
    bool globalFreeSpinsOn() const;
    // Switches the portal free-spin mode to match the info; true when that shows a dialog.
    bool checkGlobalFreeSpinMode();
    bool showRealityCheckDialog();
    bool showTakeWinDialog();
    bool showRealPlayDialog();
    void onRealityCheckTimer();
    // YES to an offer of real play: the shell's last screen, and the game left ready to play.
    void leaveForRealPlay();
    void setOneShotState(std::int32_t state);
    // A dialog callback that does nothing once this logic is gone.
    dialogs::DorazoDuvereDialogs::Callback whileAlive(std::function<void(bool yes)> onAnswer);
    void removeErrorHandler();
    void closeWinplan();
    void toggleWinplan();
    void showErrorPopup(const std::string& text);
    // A gamble answer that carries no step's result: the server played no gamble.
    static bool gambleRefused(const client::interfaces::game::model::SecondaryWagerResponseModel& answer);
    // The player is told, and the offer the server still holds is shown again.
    void offerGambleAgain();
    // A collect's answer goes on from the state it names: ended at idle or at a new choice, the
    // gamble's end asked for while a played step is open, the round ended at its credit otherwise.
    void takeSecondaryGameRejectedResponse(
        const std::shared_ptr<client::interfaces::game::model::SecondaryGameRejectedResponseModel>& answer);

    // The offer of the running gamble, shown again when the server refuses its colour.
    std::shared_ptr<client::interfaces::game::model::SecondaryGameChoiceModel> _gambleChoice;
    std::optional<std::uint64_t> _errorHandler;
    platform::events::Subscriptions _subscriptions;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace common::logic
