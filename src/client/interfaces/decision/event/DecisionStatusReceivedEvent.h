/*
 * Wraps a decision status model as an event, passing a fixed type string to the base constructor
 * so that creators supply just the model.
 */
#pragma once

#include "client/event/BaseEvent.h"
#include "client/interfaces/decision/model/DecisionModel.h"

#include <memory>

namespace client::interfaces::decision::event {

// The decision service's answer to a CheckDecision.
class DecisionStatusReceivedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* DECISION_STATUS_RECEIVED = "decisionStatusResponse";

    // The pointer is taken over unchecked; a null status yields an event whose decisionStatusModel
    // is null.
    explicit DecisionStatusReceivedEvent(std::shared_ptr<model::DecisionStatusModel> status)
        : BaseEvent(DECISION_STATUS_RECEIVED), decisionStatusModel(std::move(status)) {}

    std::shared_ptr<model::DecisionStatusModel> decisionStatusModel;
    std::string className() const override { return "DecisionStatusReceivedEvent"; }
};

} // namespace client::interfaces::decision::event
