#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"
#include "session/client/interfaces/decision/model/DecisionModel.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"

#include <memory>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::logic {

// Sends a pick bonus's decision to the server and turns the prize into the response action. A
// new instance serves each action, so the game id of the last decision is kept for the program.
// A game's subclass reads the prize out of the wager answer in handlePrimaryWagerResponse.
class CommonPickBonusLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    explicit CommonPickBonusLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IDecisionService;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

protected:
    virtual void sendPickBonusDecision(const client::interfaces::decision::model::CheckDecisionModel& model);
    virtual void
    handlePrimaryWagerResponse(const client::interfaces::game::model::PrimaryWagerResponseModel& model,
                               const online::mvc::client::interfaces::actions::InjectedData* injectedData);
    virtual void
    handleCheckDecisionStatusResponse(const client::interfaces::decision::model::DecisionStatusModel* model);
    // Raises the response with the win and the "|"-separated possible wins.
    void processPickBonusResponse(double win, const std::string& data);

    static std::string _gameId;

private:
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic
