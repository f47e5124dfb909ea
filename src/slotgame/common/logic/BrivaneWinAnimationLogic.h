#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "reels/slot/model/IReelGameResult.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotgame/common/models/LineWin.h"
#include "slotgame/common/models/RoundModels.h"

#include <cstdint>
#include <memory>
#include <string>

namespace games::slot::common::logic::imp::xmlmodels {
class SlotGameOutcome;
class PaylineWonCombo;
} // namespace games::slot::common::logic::imp::xmlmodels

namespace common::logic {

// Presents the wins of one game step by step, talking to the game view only through actions:
// the reset hand-shake, the payline wins one by one with their running total, the steps that
// the games add, the looping replay behind a gamble, and the steps at a free game's start,
// after the last free game and after the win is accounted. Every game's win logic extends it.
class BrivaneWinAnimationLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    static constexpr std::int32_t STATE_DONE = 0;
    static constexpr std::int32_t STATE_ITERATE_WINLINES = 1;
    static constexpr std::int32_t STATE_WIN_X2 = 2;

    static constexpr const char* PRESENTATION_IGNORED =
        "BrivaneWinAnimationLogic: WIN_PRESENTATION_ACTION ignored!";

    explicit BrivaneWinAnimationLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    bool skipWinActive() const { return _skipWin != nullptr; }
    double partialWin() const { return _partialWin; }
    std::int32_t state() const { return _state; }

protected:
    using OutcomePtr = std::shared_ptr<games::slot::common::logic::imp::xmlmodels::SlotGameOutcome>;
    using PaylineWonCombo = games::slot::common::logic::imp::xmlmodels::PaylineWonCombo;

    void resetWinPresentation(bool backgroundWin);
    void showWins();
    // Hook: what the presentation starts with.
    virtual void startWinAnimation();
    void startWinlineIteration();
    // Hook: the step after the view's PRESENTATION_DONE.
    virtual void nextWin();
    void nextWinLine();
    // Hook: the payline wins of the outcome, counted over those present.
    virtual std::int32_t numberOfPaylines() const;
    // Hook: the chain of steps after the payline wins; the base ends the presentation.
    virtual void nextState();
    void doWinLinePresentation(const PaylineWonCombo& win);
    // Hook: the model of WINLINE_ANIMATION_ACTION; none for a win the configuration cannot place.
    virtual std::shared_ptr<models::LineWin> createWinLineAnimationModel(const PaylineWonCombo& win);
    // Fills the line win from the configuration; false when its payline, its win combination or
    // any reel on the line in its direction is not there.
    bool initLineWinModel(const PaylineWonCombo& win, models::LineWin& winLineModel) const;
    bool checkForWinX2Occurence();
    // Hook: the end of the presentation, or the next loop of a replay.
    virtual void endWinPresentations();
    virtual void startFreeGame();
    void endStartFreeGame();
    virtual void endLastFreeGame();
    void endEndLastFreeGame();
    virtual void startStateUpdate();
    void endStateUpdate();
    void setPartialWinToWinMeter();
    void abortCurrentWinPresentation();
    void raise(const std::string& actionId, const platform::ObjectPtr& model = nullptr);

    std::int32_t _state = STATE_DONE;
    OutcomePtr _outcome;
    std::shared_ptr<games::slot::common::logic::imp::models::SlotCommonConfigModel> _gameConfig;
    std::shared_ptr<slot::model::IReelGameResult> reelGameResult;
    std::string _gameId;
    platform::ObjectPtr _gameState;
    double _partialWin = 0;
    std::int32_t currentWinIndex = -1;
    bool overrideFromLeft = false;
    std::shared_ptr<models::WinPresentationModel> winPresentationModel =
        std::make_shared<models::WinPresentationModel>();

private:
    void takeStep(const online::mvc::client::interfaces::actions::InjectedData* injectedData);
    bool presenting() const;
    void activateSkipWin();
    void endSkipWin();

    // The flag of the running skip-win iteration; the loop holds it too, so it stops even after
    // the logic has dropped it.
    std::shared_ptr<bool> _skipWin;
};

} // namespace common::logic
