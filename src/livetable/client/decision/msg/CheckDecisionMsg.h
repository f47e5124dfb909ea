#pragma once

#include "livetable/client/decision/msg/DecisionServiceMsg.h"
#include "session/client/interfaces/decision/model/DecisionModel.h"

namespace client::decision::msg {

// The player's decisions on the hands of a game; a complex request, resent until answered.
class CheckDecisionMsg : public DecisionServiceMsg {
public:
    static constexpr const char* CHECK_DECISION_MESSAGE_TYPE = "CheckDecision";
    static constexpr const char* DECISION = "Decision";

    // One "Decision" per entry, in list order; throws for an entry that is missing.
    explicit CheckDecisionMsg(const interfaces::decision::model::CheckDecisionModel& model);
};

// The confirmation of a game's decisions; a complex request, resent until answered.
class FinalDecisionMsg : public DecisionServiceMsg {
public:
    static constexpr const char* FINAL_DECISION_MESSAGE_TYPE = "FinalDecision";

    explicit FinalDecisionMsg(const interfaces::decision::model::CheckDecisionModel& model);
};

} // namespace client::decision::msg
