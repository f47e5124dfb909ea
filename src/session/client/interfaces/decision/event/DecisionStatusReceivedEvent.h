#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/decision/model/DecisionModel.h"

#include <memory>

namespace client::interfaces::decision::event {

// The decision service's answer to a CheckDecision; without a model when it could not be read.
// Replayed with its request, it carries the CheckDecision record in RequestMessageModel.
class DecisionStatusReceivedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* DECISION_STATUS_RESPONSE = "decisionStatusResponse";

    DecisionStatusReceivedEvent() : BaseEvent(DECISION_STATUS_RESPONSE) {}

    std::shared_ptr<model::DecisionStatusModel> decisionStatusModel;
    platform::ObjectPtr correlation;
    std::string className() const override { return "DecisionStatusReceivedEvent"; }
};

} // namespace client::interfaces::decision::event
