#pragma once

#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedResponseModel.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerResponseModel.h"

#include <memory>
#include <optional>
#include <string>

namespace games::common::mvc::logic {

// The one keeper of the running round: its state, its accepted wager answer and the values last
// put on the meters. Other logics read them by injection. The round's state machine lives in the
// subclasses of the levels above, which hand on to this class the actions they do not take over.
class CommonGameStateLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    using PrimaryWagerResponsePtr =
        std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel>;
    using SecondaryWagerResponsePtr =
        std::shared_ptr<client::interfaces::game::model::SecondaryWagerResponseModel>;

    explicit CommonGameStateLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGameServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    // Every property below by its name, for data injection.
    platform::ObjectPtr readProperty(const std::string& name) const override;
    void destroy() override;

    const std::string& GameState() const { return _gameState.GameState(); }
    // The written state becomes current and the old one previous, even when they are equal.
    void GameState(const std::string& state) { _gameState.setGameState(state); }
    const std::string& PreviousGameState() const { return _gameState.PreviousState(); }
    const PrimaryWagerResponsePtr& PrimaryWagerResponse() const { return _primaryWagerResponse; }
    void PrimaryWagerResponse(PrimaryWagerResponsePtr value) { _primaryWagerResponse = std::move(value); }
    const SecondaryWagerResponsePtr& SecondaryWagerResponse() const { return _secondaryWagerResponse; }
    void SecondaryWagerResponse(SecondaryWagerResponsePtr value) {
        _secondaryWagerResponse = std::move(value);
    }
    const std::optional<std::string>& CurrentGameId() const { return _currentGameId; }
    void CurrentGameId(std::optional<std::string> value) { _currentGameId = std::move(value); }
    double CurrentMoney() const { return _currentMoney; }
    void CurrentMoney(double value) { _currentMoney = value; }
    double CurrentStake() const { return _currentStake; }
    void CurrentStake(double value) { _currentStake = value; }
    double CurrentWin() const { return _currentWin; }
    void CurrentWin(double value) { _currentWin = value; }
    bool FreePlay() const { return _freePlay; }
    void FreePlay(bool value) { _freePlay = value; }
    bool SecondaryGame() const { return _secondaryGame; }
    void SecondaryGame(bool value) { _secondaryGame = value; }
    bool ProcessingRestore() const { return _processingRestore; }

protected:
    // A subclass builds the bets and raises the wager.
    virtual void invokePrimaryWagerAction() {}
    virtual void invokeSecondaryWagerAction() {}
    // A subclass starts the additional game that an unfinished primary game announces.
    virtual void handleAdditionalGame(
        const std::shared_ptr<client::interfaces::game::model::PrimaryGameEndedResponseModel>&) {}

    void setCreditMeter(double value);
    void animateCreditMeter(double value);
    void setStakeMeter(double value);
    void setWinMeter(double value);
    void animateWinMeter(double value);
    void updateMeter(double value, const std::string& type, bool animate);

private:
    // The meter and the value kept for it take an amount that the answer names; an amount left
    // unnamed leaves both at the last figure the server gave.
    void showAmount(double& kept, double value, const std::string& type, bool animate);

    models::CommonGameStateModel _gameState;
    PrimaryWagerResponsePtr _primaryWagerResponse;
    SecondaryWagerResponsePtr _secondaryWagerResponse;
    std::optional<std::string> _currentGameId;
    double _currentMoney = 0;
    double _currentStake = 0;
    double _currentWin = 0;
    bool _freePlay = false;
    bool _secondaryGame = false;
    bool _processingRestore = false;
};

} // namespace games::common::mvc::logic
