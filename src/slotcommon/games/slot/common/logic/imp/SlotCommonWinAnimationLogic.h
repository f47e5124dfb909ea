/*
 * Declares a presentation that is started once and then runs on its own timer. handleAction loads
 * the shared state, the show methods choose the next step, and the do...Presentation methods
 * gather the data for one win. The virtual methods let a derived logic change a step, but each
 * replacement must still lead to a timer start or to endWinPresentations.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
struct SlotCommonWinComboModel;
struct SlotCommonReelModel;
struct SlotCommonReelSetModel;
} // namespace games::slot::common::logic::imp::models
namespace games::slot::common::logic::imp::xmlmodels {
class SlotGameOutcome;
class PaylineWonCombo;
class PaylineClassWonCombo;
class BasicScatterWonCombo;
} // namespace games::slot::common::logic::imp::xmlmodels

namespace games::slot::common::logic::imp {

// The generic win presentation: all payline wins together for a while, then each win alone
// with its line, its animated symbols and its amount, each step on a one-shot timer, and at
// the end the report that the presentation is over.
class SlotCommonWinAnimationLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    // Time for the joint view, half of what a single win gets by default.
    static constexpr double OVERVIEW_MS = 1500;
    static constexpr std::int32_t SYMBOL_ANIMATION_MS = 1500;

    using LogicBase::LogicBase;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    // The trigger symbol of the win shown last; empty before the first win and for one without a
    // pay-table row.
    const std::string& soundData() const { return _soundData; }

protected:
    virtual void showWins();
    virtual void showFreeGamesWon();
    virtual void showAllWins();
    virtual void showOneWin();
    virtual void doWinPresentation(const xmlmodels::PaylineWonCombo& win);
    virtual void doClassWinPresentation(const xmlmodels::PaylineClassWonCombo& win);
    virtual void doScatterWinPresentation(const xmlmodels::BasicScatterWonCombo& win);
    std::string getTriggerSymbolName(const models::SlotCommonWinComboModel& row) const;
    std::vector<std::string> getSpinTapeStopSymbols(const std::string& reelId, std::int32_t stopIndex) const;
    std::string getReelSymbolName(std::int32_t symbolId) const;
    void startPaylinesVisibilityTimer(double intervalMs, int repeatCount);
    virtual double getPaylineVisibilityDurration(const std::string& triggerSymbolName) const;
    virtual void endWinPresentations();
    void paylinesVisabilityTimerElapsed();
    virtual void playOneWinSound(const models::SlotCommonWinComboModel* row);
    virtual void stopOneWinSound() {}

    // This and _gameConfig are set by handleAction and dropped by destroy; the show methods
    // dereference them unchecked.
    std::shared_ptr<xmlmodels::SlotGameOutcome> _outcome;
    std::shared_ptr<models::SlotCommonConfigModel> _gameConfig;
    std::string _gameId;
    OneShotTimer _paylinesVisabilityTimer;
    // True from the joint view until its timer elapses.
    bool _showingAllWins = false;
    // The number of single wins already shown, which is also the index of the next across payline,
    // class and scatter wins.
    std::int32_t _showingWin = 0;
    std::string _soundData;

private:
    std::int32_t paylineCount() const;
    std::int32_t classCount() const;
    std::int32_t scatterCount() const;
    // The row is borrowed from _gameConfig, so it must not be deleted or kept beyond it.
    const models::SlotCommonWinComboModel* payTableRow(const std::string& wonComboId) const;
    // Shows a win's symbols, amount and (when it has one) line for one step.
    void presentWin(const std::optional<std::int32_t>& paylineId, double amount,
                    const models::SlotCommonWinComboModel* row,
                    std::shared_ptr<std::map<std::string, std::vector<std::int32_t>>> cells);
    void raise(const std::string& actionId, const platform::ObjectPtr& model = nullptr);
};

} // namespace games::slot::common::logic::imp
