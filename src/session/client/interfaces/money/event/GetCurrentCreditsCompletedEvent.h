#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/money/model/CreditsDataModel.h"

#include <memory>

namespace client::interfaces::money::event {

// The answer to a credits request.
class GetCurrentCreditsCompletedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* GET_CURRENT_CREDITS_COMPLETED = "getCurrentCreditsCompleted";

    explicit GetCurrentCreditsCompletedEvent(model::CreditsDataModelPtr credits)
        : BaseEvent(GET_CURRENT_CREDITS_COMPLETED), _credits(std::move(credits)) {}

    const model::CreditsDataModelPtr& credits() const { return _credits; }
    // Set by no code of the system.
    platform::ObjectPtr correlation;

    std::string className() const override { return "GetCurrentCreditsCompletedEvent"; }

private:
    model::CreditsDataModelPtr _credits;
};

} // namespace client::interfaces::money::event
