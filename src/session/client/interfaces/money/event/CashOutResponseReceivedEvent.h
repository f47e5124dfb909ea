#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/money/model/CashStatusModel.h"

#include <memory>

namespace client::interfaces::money::event {

// The answer to a cash-out.
class CashOutResponseReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* CASH_OUT_RESPONSE_RECEIVED = "cashOutResponseReceived";

    explicit CashOutResponseReceivedEvent(model::CashStatusModelPtr StatusModel)
        : BaseEvent(CASH_OUT_RESPONSE_RECEIVED), _StatusModel(std::move(StatusModel)) {}

    const model::CashStatusModelPtr& StatusModel() const { return _StatusModel; }
    // Set by no code of the system.
    platform::ObjectPtr correlation;

    std::string className() const override { return "CashOutResponseReceivedEvent"; }

private:
    model::CashStatusModelPtr _StatusModel;
};

} // namespace client::interfaces::money::event
