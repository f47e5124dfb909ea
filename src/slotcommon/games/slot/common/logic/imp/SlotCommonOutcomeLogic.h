#pragma once

#include "mvc/games/common/mvc/logic/CommonOutcomeLogic.h"

#include <memory>
#include <string>

namespace games::slot::common::logic::imp::xmlmodels {
class SlotGameOutcome;
}
namespace client::interfaces::util::model {
class NamedParameter;
}

namespace games::slot::common::logic::imp {

// The outcome logic of a game built directly on the slot layer: once the last reel has stopped
// it starts the win presentation or ends the game, and on the server's answer it sets the total
// payout and the meters, ends free games and goes on to idle, the gamble offer or the next game.
class SlotCommonOutcomeLogic : public games::common::mvc::logic::CommonOutcomeLogic {
public:
    using CommonOutcomeLogic::CommonOutcomeLogic;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void
    primaryGameEndedResponseReceived(const std::shared_ptr<PrimaryGameEndedResponseEvent>& event) override;

    // Free games are running: set by their start, cleared by the answer that finishes a game.
    // Class-wide, since no instance outlives its action; back to false at each game start.
    static bool _inFg;

protected:
    bool isAnyWin(const PrimaryWagerResponsePtr& wager) const override;
    void handleAdditionalGame(
        const std::shared_ptr<client::interfaces::game::model::PrimaryGameEndedResponseModel>& answer)
        override;
    virtual void sendFreeGamesEnded(double totalWin);
    bool anyFreeGamesWon() const;
    bool isAnyWinCombo() const;
    void updateProgressiveAmounts(
        const std::shared_ptr<client::interfaces::util::model::NamedParameter>& parameter);

    std::shared_ptr<xmlmodels::SlotGameOutcome> _outcome;

private:
    // Whether the state logic waits for this game-end answer; any other is logged at WARNING and
    // ignored, since a repeated, late or stray answer would end or go on with the game again.
    bool awaited(const std::shared_ptr<PrimaryGameEndedResponseEvent>& event) const;
    void onReelPresentationEnded(const platform::ObjectPtr& model,
                                 const online::mvc::client::interfaces::actions::InjectedData* injectedData);
    void raise(const std::string& actionId, const platform::ObjectPtr& model = nullptr);
};

} // namespace games::slot::common::logic::imp
