#pragma once

#include "livetable/client/decision/msg/DecisionServiceMsg.h"
#include "session/client/interfaces/decision/model/DecisionModel.h"

#include <memory>

// The commands the server sends under "DecisionServices". Each reader gives a new model, or
// none after "Error parsing XML: " and the error at SEVERE.
namespace client::decision::msg {

// The decisions a game offers.
class AvailableDecisionListMsg : public DecisionServiceMsg {
public:
    static constexpr const char* AVAILABLE_DECISION_LIST_MESSAGE_TYPE = "AvailableDecisionList";
    static constexpr const char* AVAILABLE_DECISION = "AvailableDecision";
    static constexpr const char* TIMEOUT = "Timeout";
    static constexpr const char* BET = "Bet";
    static constexpr const char* BET_VALUE = "BetValue";

    explicit AvailableDecisionListMsg(const platform::xml::Node& command) : DecisionServiceMsg(command) {}

    // Without an AvailableDecision the list is absent.
    std::shared_ptr<interfaces::decision::model::AvailableDecisionListModel>
    getAvailableDecisionListModel() const;
};

// The answer to a CheckDecision: one status per hand.
class DecisionStatusMsg : public DecisionServiceMsg {
public:
    static constexpr const char* DECISION_STATUS_MESSAGE_TYPE = "DecisionStatus";
    static constexpr const char* DECISION_INFO = "DecisionInfo";

    explicit DecisionStatusMsg(const platform::xml::Node& command) : DecisionServiceMsg(command) {}

    std::shared_ptr<interfaces::decision::model::DecisionStatusModel> getDecisionStatusModel() const;
};

// Decision statistics per table position.
class DecisionStatsSummaryMsg : public DecisionServiceMsg {
public:
    static constexpr const char* DECISION_STATS_SUMMARY_MESSAGE_TYPE = "DecisionStatsSummary";
    static constexpr const char* DEAL = "Deal";
    static constexpr const char* POSITIONS = "Positions";
    static constexpr const char* POSITION = "Position";
    static constexpr const char* POSITION_ID = "Id";
    static constexpr const char* DECISION_STATS = "DecisionStats";
    static constexpr const char* DECISION_STAT = "DecisionStat";
    static constexpr const char* DECISION_TYPE = "DecisionType";
    static constexpr const char* DECISION_COUNT = "DecisionCount";

    explicit DecisionStatsSummaryMsg(const platform::xml::Node& command) : DecisionServiceMsg(command) {}

    // A summary without "Positions", or a position without "DecisionStats", cannot be read.
    std::shared_ptr<interfaces::decision::model::DecisionStatsSummaryModel> DecisionStatsSummary() const;
};

// The start of a decision phase.
class DecisionStartMsg : public DecisionServiceMsg {
public:
    static constexpr const char* DECISION_START_MESSAGE_TYPE = "DecisionStart";
    static constexpr const char* INTERVAL = "Interval";
    static constexpr const char* START = "Start";

    explicit DecisionStartMsg(const platform::xml::Node& command) : DecisionServiceMsg(command) {}

    std::shared_ptr<interfaces::decision::model::DecisionStartModel> getDecisionStartModel() const;
};

// A decision taken on a hand, as the server reports it.
class DecisionMsg : public DecisionServiceMsg {
public:
    static constexpr const char* DECISION_MESSAGE_TYPE = "Decision";
    static constexpr const char* ADDITIONAL_DATA = "AdditionalData";

    explicit DecisionMsg(const platform::xml::Node& command) : DecisionServiceMsg(command) {}

    std::shared_ptr<interfaces::decision::model::DecisionModel> getDecisionModel() const;
};

// The answer to a FinalDecision.
class FinalDecisionResponseMsg : public DecisionServiceMsg {
public:
    static constexpr const char* FINAL_DECISION_RESPONSE_MESSAGE_TYPE = "FinalDecisionResponse";

    explicit FinalDecisionResponseMsg(const platform::xml::Node& command) : DecisionServiceMsg(command) {}

    std::shared_ptr<interfaces::decision::model::DecisionInfoModel> getFinalDecisionResponseModel() const;
};

} // namespace client::decision::msg
