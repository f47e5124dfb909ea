#pragma once

#include "session/client/session/ServiceCommandMsg.h"

#include <optional>

namespace client::decision::msg {

// The base of every message of the decision service: the envelope with one "DecisionServices"
// element. Every command is of group 0, so several decision requests wait side by side.
class DecisionServiceMsg : public session::ServiceCommandMsg {
public:
    static constexpr const char* DECISION_SERVICE_MESSAGE_TYPE = "DecisionServices";
    static constexpr const char* GAME_ID = "GameId";
    static constexpr const char* FINAL_DECISION_ID = "FinalDecisionId";
    static constexpr const char* HAND = "Hand";
    static constexpr const char* TYPE = "Type";
    static constexpr const char* DECISION_ID = "DecisionId";
    static constexpr const char* STATUS = "Status";

    // A received command is copied under "DecisionServices".
    explicit DecisionServiceMsg(const std::optional<platform::xml::Node>& command = std::nullopt)
        : ServiceCommandMsg(DECISION_SERVICE_MESSAGE_TYPE, command) {}
};

} // namespace client::decision::msg
