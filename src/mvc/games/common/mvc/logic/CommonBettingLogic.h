#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"
#include "session/client/interfaces/game/IGameServices.h"
#include "session/client/interfaces/game/event/PrimaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameRejectedResponseEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/game/model/SecondaryWagerModel.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <memory>
#include <string>

namespace games::common::mvc::logic {

// The wager side of a round: turns the game's wager and gamble actions into calls of the
// game-round service, and the service's answers into the actions of the game cycle. Stateless:
// a request and its answer are handled by different instances, so an answer is held against the
// round of the game state logic: it is taken only in the state that waits for it, a gamble's only
// for the running game, and any other is logged at WARNING and ignored.
class CommonBettingLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    using PrimaryWagerResponseEvent = client::interfaces::game::event::PrimaryWagerResponseReceivedEvent;
    using SecondaryWagerResponseEvent = client::interfaces::game::event::SecondaryWagerResponseReceivedEvent;
    using SecondaryRejectedResponseEvent =
        client::interfaces::game::event::SecondaryGameRejectedResponseEvent;

    static constexpr const char* BET_ERROR_TITLE = "Bet result error notification";

    using LogicBaseC::LogicBaseC;

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGameServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

    virtual void primaryWagerResponseReceived(const std::shared_ptr<PrimaryWagerResponseEvent>& event);
    virtual void secondaryWagerResponseReceived(const std::shared_ptr<SecondaryWagerResponseEvent>& event);
    virtual void
    secondaryGameRejectedResponseReceived(const std::shared_ptr<SecondaryRejectedResponseEvent>& event);
    virtual void primaryWagerEnded(const std::string& gameId);

protected:
    // The status of the first bet that is not "OK", else "OK". An answer that could not be read
    // has no verdicts to trust and counts as "ERROR".
    virtual std::string
    CheckBetInfo(const std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel>& answer);
    // The refusal popup, then the rejection.
    virtual void handleBetStatusNOK(const std::shared_ptr<PrimaryWagerResponseEvent>& event);
    virtual void
    sendPrimaryWager(const std::shared_ptr<client::interfaces::betting::model::MakeBetModel>& bets,
                     const client::interfaces::general::model::GenericParamsModelPtr& parameters,
                     bool freeSpin);
    virtual void
    sendSecondaryWager(const std::shared_ptr<client::interfaces::game::model::SecondaryWagerModel>& model);
    virtual void sendSecondaryRejected(const std::string& gameId);

private:
    // A wager answer is awaited while the bets are in escrow; an accepted one also while a restore
    // replays the round.
    bool awaitsWagerAnswer(const std::string& answerName, const std::string& gameId, bool accepted) const;
    bool awaitsGambleAnswer(const std::string& answerName, const std::string& gameId,
                            const std::string& state) const;
    void onPrimaryWagerAction(const platform::ObjectPtr& model);
    void raise(const std::string& actionId, const platform::ObjectPtr& model);
};

} // namespace games::common::mvc::logic
