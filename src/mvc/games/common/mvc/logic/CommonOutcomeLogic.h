#pragma once

#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"
#include "platform/events/EventDispatcher.h"
#include "session/client/interfaces/game/IGameServices.h"
#include "session/client/interfaces/game/event/PrimaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameChoiceReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"

#include <memory>
#include <optional>
#include <string>

namespace games::common::mvc::logic {

// Closes the games of a round with the server: after the presentation it starts the win
// presentation or ends the primary game, turns the server's answers into meter updates and the
// next step of the cycle (idle, a gamble offer or an additional game), and ends a gamble.
// Stateless, but destroy does nothing: an instance waiting for the end of a gamble is kept by
// its subscription and ends itself once it has handled its own answer.
class CommonOutcomeLogic : public online::mvc::client::interfaces::logic::LogicBaseC,
                           public std::enable_shared_from_this<CommonOutcomeLogic> {
public:
    using PrimaryWagerResponsePtr =
        std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel>;
    using PrimaryGameEndedResponseEvent =
        client::interfaces::game::event::PrimaryGameEndedResponseReceivedEvent;
    using SecondaryGameEndedResponseEvent =
        client::interfaces::game::event::SecondaryGameEndedResponseReceivedEvent;

    // The server's game-cycle state of a round that is over.
    static inline const std::string GAME_IDLE_STATE = "GameCycleStates.GameIdleActive";

    using LogicBaseC::LogicBaseC;
    ~CommonOutcomeLogic() override;

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGameServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override {}

    virtual void
    primaryGameEndedResponseReceived(const std::shared_ptr<PrimaryGameEndedResponseEvent>& event);
    virtual void
    secondaryGameEndedResponseReceived(const std::shared_ptr<SecondaryGameEndedResponseEvent>& event);
    // Free credits, bonus bar and bonus message, each when the answer carries it.
    virtual void updateBonusing(const client::interfaces::general::model::GenericParamsModel& parameters);

protected:
    virtual void handleGamePresentationEndedAction(const PrimaryWagerResponsePtr& wager);
    virtual bool isAnyWin(const PrimaryWagerResponsePtr& wager) const;
    virtual bool isBonusGames(const PrimaryWagerResponsePtr&) const { return false; }
    virtual bool areFreeGames(const PrimaryWagerResponsePtr&) const { return false; }
    virtual void playAllWinsSound() {}
    virtual void stopAllWinsSound() {}
    void updateMeter(double value, const std::string& type, bool animate);
    void setCreditMeter(double value);
    void animateCreditMeter(double value);
    void setWinMeter(double value);
    void animateWinMeter(double value);
    void setFreeCreditMeter(double value);
    void setBonusPercentageMeter(double value);
    virtual void sendPrimaryGameEnded(
        const std::shared_ptr<client::interfaces::game::model::PrimaryGameEndedModel>& model);
    virtual void sendSecondaryGameEnded(const std::string& gameId, const std::string& secondaryGameId);
    virtual void handleAdditionalGame(
        const std::shared_ptr<client::interfaces::game::model::PrimaryGameEndedResponseModel>& answer);
    // The answer to this instance's own gamble end, once it has stopped listening for it.
    virtual void handleSecondaryGameEnded(
        const std::shared_ptr<client::interfaces::game::model::SecondaryGameEndedResponseModel>& answer);
    virtual void secondaryGameChoiceReceived(
        const std::shared_ptr<client::interfaces::game::event::SecondaryGameChoiceReceivedEvent>& event);
    // Forgets the service and the registry; nothing can be raised afterwards.
    void end() { LogicBaseC::destroy(); }

private:
    void onPresentationEnded(const platform::ObjectPtr& model,
                             const online::mvc::client::interfaces::actions::InjectedData* injectedData);
    bool isOwnAnswer(const client::interfaces::game::model::SecondaryGameEndedResponseModel& answer) const;
    void unsubscribe();
    void raise(const std::string& actionId, const platform::ObjectPtr& model);

    // The gamble end this instance asked for; the answer to another request is not its own.
    std::string _requestedGameId;
    std::string _requestedSecondaryGameId;
    // Held weakly while waiting: the subscription keeps this instance, not the other way round.
    std::weak_ptr<client::interfaces::game::IGameServices> _waitingOn;
    WatchedRegistry _registry;
    std::optional<platform::events::ListenerId> _answerListener;
};

} // namespace games::common::mvc::logic
