#pragma once

#include "foundation/client/interfaces/service/IService.h"
#include "platform/Object.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"

#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::betting {

// The live betting service of a connection: it sends the bets of a live-dealer table and raises
// the server's verdicts and betting announcements as events.
class IBettingServices : public service::IService {
public:
    // The correlation is neither sent nor kept.
    virtual void makeBetAsync(const platform::ObjectPtr& correlation,
                              const std::shared_ptr<model::MakeBetModel>& makeBet) = 0;
    virtual void betStart(const std::optional<std::string>& gameId) = 0;
};

} // namespace client::interfaces::betting
