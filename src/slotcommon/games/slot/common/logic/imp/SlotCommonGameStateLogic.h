#pragma once

#include "mvc/games/common/mvc/logic/CommonGameStateLogic.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::logic::imp::xmlmodels {
class SlotGameOutcome;
}
namespace logging {
class Logger;
}
namespace games::slot::common::protocol {
class SlotSerializationUtil;
}

namespace games::slot::common::logic::imp {

// The generic slot cycle on the common round: one configuration model per game variation, bet
// and lines, the money check that gates the interface, the base game (reels first, then the
// wager), the stop of every reel on the server's outcome, free and bonus games from the
// additional-game answers, and autoplay. The slot game layer extends it and hands on to
// handleAction what it does not take over.
class SlotCommonGameStateLogic : public games::common::mvc::logic::CommonGameStateLogic {
public:
    // The layer's subclass writes its configuration and money steps to this logger too.
    static constexpr const char* LOGGER_NAME =
        "net.Lumora.online.games.slot.common.logic.imp.SlotCommonGameStateLogic";

    using ConfigPtr = std::shared_ptr<models::SlotCommonConfigModel>;
    using OutcomePtr = std::shared_ptr<xmlmodels::SlotGameOutcome>;

    // The stop positions of a rejected wager: every reel at 0.
    static constexpr const char* REJECTED_STOP_POSITIONS = "0|0|0|0|0|65535|65535";

    explicit SlotCommonGameStateLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    platform::ObjectPtr readProperty(const std::string& name) const override;
    void destroy() override;

    // The model of the current game id; a game id without one gets a default model, kept.
    ConfigPtr SlotConfigModel() const;
    ConfigPtr BaseSlotConfigModel() const;
    std::int32_t NumberOfStoppedReels() const { return _noReelsStopped; }
    const OutcomePtr& SlotOutcome() const { return _slotOutcome; }
    void SlotOutcome(OutcomePtr outcome) { _slotOutcome = std::move(outcome); }
    // The stop window of the base game's last stop.
    std::optional<std::string> StopPositions() const;
    const std::shared_ptr<protocol::SlotSerializationUtil>& SerializationUtil() const {
        return _serializationUtil;
    }
    std::shared_ptr<models::SlotCommonReelSetModel> ReelSetConfiguration() const;
    bool AutoplayActive() const { return _autoplayActive; }
    // The game whose game-end answer the round waits for: the running game once its game has
    // been played; none in every other state, so that a repeated, late or stray answer is known.
    std::optional<std::string> AwaitedGameEnd() const;

protected:
    virtual void setGameConfigurationAction(const platform::ObjectPtr&) {}
    virtual void setSlotGameConfigurationAction(const ConfigPtr& config);
    void updateWinCombos(const std::string& gameId);
    // What a variation marked as the base game's takes of it: the reel count, the paylines and
    // the symbols, each where the variation says so.
    static void takeSharedPartsOfBase(models::SlotCommonConfigModel& config,
                                      const models::SlotCommonConfigModel& base);
    // The ids of the played paylines joined by "|": the position of a bet per payline.
    static std::string paylinePosition(const models::SlotCommonConfigModel& config);
    virtual void betUpAction();
    virtual void betDownAction();
    virtual void invokeLinesUpAction();
    virtual void invokeLinesDownAction();
    virtual void invokeSetTotalBetAction();
    virtual void invokeSetBetPerLineAction();
    virtual void invokeSetBetLinesAction();
    virtual void invokeShowPaylinesAction();
    virtual bool checkMoney();
    virtual void invokeReelSpinAction(const std::optional<std::string>& gameId);
    void invokePrimaryWagerAction() override;
    virtual void invokeStopReelsAction(const std::optional<std::string>& gameId, bool rejected = false);
    // One STOP_SPINNING per reel of the current configuration at the given strip positions (0
    // past the list), the stop window kept under the game id.
    void raiseReelStops(const std::optional<std::string>& gameId, bool rejected,
                        const std::vector<std::int32_t>& stops);
    std::vector<std::string> getSpinTapeStopSymbols(const std::string& reelId, std::int32_t stopPosition,
                                                    const std::optional<std::string>& gameId) const;
    static std::string vectorToStrng(const std::vector<std::string>& names);
    virtual std::string primaryWagerRejectedOutcome();
    virtual void handleSecondaryGameChioce(const platform::ObjectPtr&) {}
    void handleAdditionalGame(
        const std::shared_ptr<client::interfaces::game::model::PrimaryGameEndedResponseModel>& answer)
        override;
    void handleFreeGames(
        const std::shared_ptr<client::interfaces::game::model::PrimaryGameEndedResponseModel>& answer);
    void handleBonusSpinGame();
    void handleBonusGame(
        const std::shared_ptr<client::interfaces::game::model::PrimaryGameEndedResponseModel>& answer);
    void handlePrimaryWagerResponseOnRestore();
    // A gamble answer for the running game while the gamble is offered or played; any other is
    // logged at WARNING and ignored.
    void takeSecondaryWagerAnswer(const platform::ObjectPtr& model);
    // Whether an answer of the round is one this logic waits for: it belongs to the running game
    // and the round is in a state that waits for it. Any other answer is logged at WARNING and
    // must be ignored: a repeated or stray answer would play its part of the round again.
    bool awaitsAnswer(const std::string& answerName, const std::string& gameId, bool waiting) const;
    // The logger of the ignored answers.
    virtual std::shared_ptr<logging::Logger> answerLogger() const;
    void checkIfFirstSpin();
    void autostartGame();
    void autoplayDelayTimerCompleted();
    // The end of a payline display time: hides the paylines through the hook, which does nothing
    // here. No game of this app starts a timer for it.
    void linesTimerElapsed();
    virtual void invokeHidePaylines() {}
    void spinReel(const std::string& reelId, const std::optional<std::string>& gameId);
    std::string getReelSymbolName(std::int32_t index, const std::optional<std::string>& gameId) const;
    void overrideDefaultSlotConfiguration(const ConfigPtr& config);
    // Bet × lines (or the bet per game), rounded to five places so that 0.1 on three lines is 0.3.
    static double totalStake(const models::SlotCommonConfigModel& config);
    void raise(const std::string& actionId, const platform::ObjectPtr& model = nullptr);

    mutable std::map<std::string, ConfigPtr> _slotConfigModels;
    std::map<std::string, std::string> _stopPosition;
    std::map<std::string, std::shared_ptr<std::vector<std::string>>> _currentReelSymbols;
    OutcomePtr _slotOutcome;
    std::int32_t _noReelsStopped = 0;
    std::optional<std::string> _baseGameId;
    bool _autoplayActive = false;
    std::int32_t _autoplayDelay = 150;
    bool _notEnoughMoney = true;
    bool _moneyInitialized = false;
    bool _firstSpin = true;
    // The game in play has been played and its game-end answer is still to come.
    bool _gameEndAwaited = false;
    // A refused wager's reels stop as refused and end the round with their own idle.
    bool _refusedStopAwaited = false;
    std::shared_ptr<protocol::SlotSerializationUtil> _serializationUtil;

private:
    void takeWagerAnswer(const platform::ObjectPtr& model);
    void takeRejectedWager(const platform::ObjectPtr& model);
    // The outcome that stands in when the server gave none: no win, every reel at 0.
    void useSubstituteOutcome();
    OutcomePtr readOutcome(const client::interfaces::general::model::GenericParamsModel& answer) const;
    void countStoppedReel(const platform::ObjectPtr& model);
    void takeCredit(const platform::ObjectPtr& model);
    // The idle that ends a round: the game-end answer's, the gamble's or a refused wager's reels';
    // and a repeated one at idle, which changes nothing.
    bool awaitsIdle() const;
    void onIdle();
    void startBaseGame();

    // Destroying the logic drops a pending autoplay start with it.
    OneShotTimer _autoplayDelayTimer;
};

} // namespace games::slot::common::logic::imp
