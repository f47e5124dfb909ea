#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/money/model/CashStatusModel.h"

#include <memory>

namespace client::interfaces::money::event {

// The answer to a cash-in or a deposit.
class CashInResponseReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* CASH_IN_RESPONSE_RECEIVED = "cashInResponseReceived";

    explicit CashInResponseReceivedEvent(model::CashStatusModelPtr StatusModel)
        : BaseEvent(CASH_IN_RESPONSE_RECEIVED), _StatusModel(std::move(StatusModel)) {}

    const model::CashStatusModelPtr& StatusModel() const { return _StatusModel; }
    // Set by no code of the system.
    platform::ObjectPtr correlation;

    std::string className() const override { return "CashInResponseReceivedEvent"; }

private:
    model::CashStatusModelPtr _StatusModel;
};

} // namespace client::interfaces::money::event
