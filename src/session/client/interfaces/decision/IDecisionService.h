#pragma once

#include "foundation/client/interfaces/service/IService.h"
#include "session/client/interfaces/decision/model/DecisionModel.h"

#include <string>
#include <vector>

namespace client::interfaces::decision {

// The decision service of a connection (live tables, pick bonuses).
class IDecisionService : public service::IService {
public:
    // Sends one CheckDecision command; the status answer comes as a DecisionStatusReceivedEvent.
    virtual void checkDecision(const std::string& gameId,
                               const std::vector<model::DecisionModelPtr>& decisions) = 0;
    // Sends one FinalDecision command; the answer comes as a FinalDecisionResponseEvent.
    virtual void finalDecision(const std::string& gameId, const std::string& finalDecisionId) = 0;
};

} // namespace client::interfaces::decision
