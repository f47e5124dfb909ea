#pragma once

#include "platform/Object.h"
#include "platform/reflect/Value.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::decision::model {

// One decision on a hand. Id, Hand and Type are sent in a CheckDecision; GameId, Hand, Type and
// AdditionalData are read from a Decision push, whose Id stays empty.
class DecisionModel : public platform::Object {
public:
    std::string Id;
    std::string Hand;
    std::string Type;
    std::string GameId;
    std::string AdditionalData;
    std::string className() const override { return "DecisionModel"; }
};
using DecisionModelPtr = std::shared_ptr<DecisionModel>;

// A decision request: the game and its decisions (CheckDecision), or the game and the id under
// which its decisions are confirmed (FinalDecision).
class CheckDecisionModel : public platform::Object {
public:
    std::string gameId;
    std::vector<DecisionModelPtr> decisions;
    std::string FinalDecisionId;
    std::string className() const override { return "CheckDecisionModel"; }
};

// One decision on offer.
class AvailableDecision : public platform::Object {
public:
    std::string Hand;
    std::string Type;
    // In the server's unit.
    std::int32_t TimeOut = 0;
    bool BettingEnabled = false;
    double BetValue = std::numeric_limits<double>::quiet_NaN();
    // The id under which CheckDecision sends the decision.
    std::string Id;
    std::string className() const override { return "AvailableDecision"; }
};
using AvailableDecisionPtr = std::shared_ptr<AvailableDecision>;

// The decisions a game offers; the list is absent when the server offers none.
class AvailableDecisionListModel : public platform::Object {
public:
    std::string GameId;
    std::string FinalDecisionId;
    std::optional<std::vector<AvailableDecisionPtr>> Decisions = std::vector<AvailableDecisionPtr>{};
    std::string className() const override { return "AvailableDecisionListModel"; }
};

// The status of the decision on one hand; a FinalDecisionResponse sets the status alone.
class DecisionInfoModel : public platform::Object {
public:
    std::optional<std::string> hand;
    std::string status;
    std::string className() const override { return "DecisionInfoModel"; }
};
using DecisionInfoModelPtr = std::shared_ptr<DecisionInfoModel>;

// The server's status of the decisions of a game, one entry per hand.
class DecisionStatusModel : public platform::Object {
public:
    std::string GameId;
    std::vector<DecisionInfoModelPtr> decisionInfos;
    std::string className() const override { return "DecisionStatusModel"; }
};

// The start of a decision phase; Start is unset when the server's text is no dateTime.
class DecisionStartModel : public platform::Object {
public:
    std::string GameId;
    std::int32_t Interval = 0;
    std::optional<platform::reflect::DateTime> Start;
    std::string className() const override { return "DecisionStartModel"; }
};

// How many decisions of one type were taken at a position.
class DecisionStatsElementModel : public platform::Object {
public:
    std::string DecisionTypeData;
    std::int32_t DecisionCount = 0;
    std::string className() const override { return "DecisionStatsElementModel"; }
};

// The decision counts of one table position (the field is spelled so).
class DecisionStatsPositionElementModel : public platform::Object {
public:
    std::string Id;
    std::vector<std::shared_ptr<DecisionStatsElementModel>> DecisionStas;
    std::string className() const override { return "DecisionStatsPositionElementModel"; }
};

// Decision statistics per table position.
class DecisionStatsSummaryModel : public platform::Object {
public:
    std::string GameId;
    bool Deal = false;
    std::vector<std::shared_ptr<DecisionStatsPositionElementModel>> Positions;
    std::string className() const override { return "DecisionStatsSummaryModel"; }
};

} // namespace client::interfaces::decision::model
