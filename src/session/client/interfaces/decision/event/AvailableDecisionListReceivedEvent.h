#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/decision/model/DecisionModel.h"

#include <memory>

// The decision service's pushes besides the DecisionStatus answer; each event is without its
// model when the command could not be read.
namespace client::interfaces::decision::event {

class AvailableDecisionListReceivedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* AVAILABLE_DECISION_LIST_RESPONSE = "availableDecisionListResponse";

    AvailableDecisionListReceivedEvent() : BaseEvent(AVAILABLE_DECISION_LIST_RESPONSE) {}

    std::shared_ptr<model::AvailableDecisionListModel> availableDecisionListModel;
    platform::ObjectPtr correlation;
    std::string className() const override { return "AvailableDecisionListReceivedEvent"; }
};

class DecisionStatsSummaryEvent : public client::event::BaseEvent {
public:
    static constexpr const char* DECISION_STATS_SUMMARY_RECEIVED = "decisionStatsSummaryReceived";

    DecisionStatsSummaryEvent() : BaseEvent(DECISION_STATS_SUMMARY_RECEIVED) {}

    std::shared_ptr<model::DecisionStatsSummaryModel> DecisionStatsSummary;
    std::string className() const override { return "DecisionStatsSummaryEvent"; }
};

class DecisionStartEvent : public client::event::BaseEvent {
public:
    static constexpr const char* DECISION_START_RECEIVED = "decisionStartReceived";

    DecisionStartEvent() : BaseEvent(DECISION_START_RECEIVED) {}

    std::shared_ptr<model::DecisionStartModel> DecStartModel;
    std::string className() const override { return "DecisionStartEvent"; }
};

// A decision taken on a hand, as the server reports it.
class DecisionReceivedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* DECISION_RESPONSE = "decisionResponse";

    DecisionReceivedEvent() : BaseEvent(DECISION_RESPONSE) {}

    std::shared_ptr<model::DecisionModel> decisionModel;
    platform::ObjectPtr correlation;
    std::string className() const override { return "DecisionReceivedEvent"; }
};

// The answer to a FinalDecision; replayed with its request, it carries the FinalDecision record
// in RequestMessageModel.
class FinalDecisionResponseEvent : public client::event::BaseEvent {
public:
    static constexpr const char* FINAL_DECISION_RESPONSE = "finalDecisionResponse";

    FinalDecisionResponseEvent() : BaseEvent(FINAL_DECISION_RESPONSE) {}

    std::shared_ptr<model::DecisionInfoModel> FinalDecisionResponseModel;
    platform::ObjectPtr correlation;
    std::string className() const override { return "FinalDecisionResponseEvent"; }
};

} // namespace client::interfaces::decision::event
