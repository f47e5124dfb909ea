#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IService.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"
#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/game/model/PrimaryGameEndedModel.h"
#include "session/client/interfaces/game/model/SecondaryGameEndedModel.h"
#include "session/client/interfaces/game/model/SecondaryGameRejectedModel.h"
#include "session/client/interfaces/game/model/SecondaryWagerModel.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <memory>
#include <string>
#include <vector>

namespace client::interfaces::game {

// The game-round service: each operation sends one command of a round; the answers arrive
// later as events on the service. None of the operations throws: a command that cannot be
// built is logged and not sent.
class IGameServices : public service::IService {
public:
    // The older form of the wager: every bet becomes a "BASE" bet with a new id, in place.
    virtual void primaryWager(const std::vector<betting::model::BetModelPtr>& bets,
                              const std::optional<std::string>& currency,
                              const general::model::GenericParamsModelPtr& params) = 0;
    virtual void primaryWagerAsync(const std::shared_ptr<betting::model::MakeBetModel>& makeBet,
                                   const general::model::GenericParamsModelPtr& genericParams,
                                   bool freeSpin = false) = 0;
    virtual void primaryGameEnded(const std::shared_ptr<model::PrimaryGameEndedModel>& model) = 0;
    virtual void secondaryWager(const std::shared_ptr<model::SecondaryWagerModel>& model) = 0;
    virtual void secondaryGameRejected(const std::shared_ptr<model::SecondaryGameRejectedModel>& model) = 0;
    virtual void secondaryGameEnded(const std::shared_ptr<model::SecondaryGameEndedModel>& model) = 0;
    // True when the client was started with a tournament id.
    virtual bool isTournament() const = 0;
    // The next stored answer of a restored round, while it waits for the round to ask again; null
    // otherwise. Its RequestMessageModel is the stored request it answered, none when that could
    // not be read. A step of the player found there is played back rather than asked of the
    // player a second time.
    virtual client::event::BaseEventPtr nextRestoredAnswer() = 0;
    // The client has ended the restored round itself (on an error): what is left of its stored
    // answers is dropped, and none of them answers a request of a later round.
    virtual void endRestoredRound() = 0;
};

} // namespace client::interfaces::game
