#pragma once

#include "mvc/games/common/mvc/logic/CommonOutcomeLogic.h"

namespace common::logic {

// Starts the win presentation after every wager answer and turns the game-end and gamble-end
// answers into the layer's actions; the meters and the way back to idle are the state logic's.
class BrivaneOutcomeLogic : public games::common::mvc::logic::CommonOutcomeLogic {
public:
    using CommonOutcomeLogic::CommonOutcomeLogic;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void
    primaryGameEndedResponseReceived(const std::shared_ptr<PrimaryGameEndedResponseEvent>& event) override;

protected:
    // The presentation decides what there is to show, even for a round without a win.
    bool isAnyWin(const PrimaryWagerResponsePtr&) const override { return true; }
    void handleSecondaryGameEnded(
        const std::shared_ptr<client::interfaces::game::model::SecondaryGameEndedResponseModel>& answer)
        override;
};

} // namespace common::logic
