#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace client::interfaces::decision::model {

// One decision of the player; Id, Hand and Type are sent, GameId and AdditionalData are not.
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

// A decision request: the game and its decisions.
class CheckDecisionModel : public platform::Object {
public:
    std::string gameId;
    std::vector<DecisionModelPtr> decisions;
    std::string FinalDecisionId;
    std::string className() const override { return "CheckDecisionModel"; }
};

// The server's status of the decisions of a game.
class DecisionStatusModel : public platform::Object {
public:
    std::string GameId;
    std::vector<platform::ObjectPtr> decisionInfos;
    std::string className() const override { return "DecisionStatusModel"; }
};

} // namespace client::interfaces::decision::model
