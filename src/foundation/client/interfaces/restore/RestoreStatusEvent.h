#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <string>

namespace client::interfaces::restore {

// The stages of a restore replay: started, completed, every stored answer delivered, done.
class RestoreStatusEvent : public client::event::BaseEvent {
public:
    static constexpr const char* RESTORE_STARTED = "RestoreStarted";
    static constexpr const char* RESTORE_COMPLETED = "RestoreCompleted";
    static constexpr const char* RESTORE_MSG_HANDLED = "RestoreMessagesHandled";
    static constexpr const char* RESTORE_DONE = "RestoreDone";

    explicit RestoreStatusEvent(const std::string& type) : BaseEvent(type) {}

    std::string className() const override { return "RestoreStatusEvent"; }
};

} // namespace client::interfaces::restore
