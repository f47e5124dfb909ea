#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/ActiveHandModel.h"

#include <memory>

namespace client::interfaces::general::event {

// The hand in play at a live table.
class ActiveHandReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* ACTIVE_HAND_RESPONSE = "activeHandResponse";

    explicit ActiveHandReceivedEvent(std::shared_ptr<model::ActiveHandModel> activeHandModel)
        : BaseEvent(ACTIVE_HAND_RESPONSE), _activeHandModel(std::move(activeHandModel)) {}

    // None when the command could not be read.
    const std::shared_ptr<model::ActiveHandModel>& activeHandModel() const { return _activeHandModel; }

    std::string className() const override { return "ActiveHandReceivedEvent"; }

private:
    std::shared_ptr<model::ActiveHandModel> _activeHandModel;
};

} // namespace client::interfaces::general::event
