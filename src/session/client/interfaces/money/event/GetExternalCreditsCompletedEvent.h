#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/money/model/CreditsDataModel.h"

#include <memory>

namespace client::interfaces::money::event {

// The answer to an external account credits request; its model carries the account status.
class GetExternalCreditsCompletedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* GET_EXTERNAL_CREDITS_COMPLETED = "getExternalCreditsCompleted";

    explicit GetExternalCreditsCompletedEvent(model::CreditsDataModelPtr credits)
        : BaseEvent(GET_EXTERNAL_CREDITS_COMPLETED), _credits(std::move(credits)) {}

    const model::CreditsDataModelPtr& credits() const { return _credits; }
    // Set by no code of the system.
    platform::ObjectPtr correlation;

    std::string className() const override { return "GetExternalCreditsCompletedEvent"; }

private:
    model::CreditsDataModelPtr _credits;
};

} // namespace client::interfaces::money::event
