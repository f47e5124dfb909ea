/*
 * Announces the end of the session as an event of type "sessionStatusReceived" with the status
 * model attached. The event itself stops nothing.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/SessionStatusModel.h"

#include <memory>

namespace client::interfaces::general::event {

// The server ends the session; the command queue is already stopped when it is raised.
class SessionStatusReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* SESSION_STATUS_RECEIVED = "sessionStatusReceived";

    explicit SessionStatusReceivedEvent(std::shared_ptr<model::SessionStatusModel> sessionStatusModel)
        : BaseEvent(SESSION_STATUS_RECEIVED), _sessionStatusModel(std::move(sessionStatusModel)) {}

    // The reference lives as long as the event. A listener that handles the end of the session
    // later must copy the pointer first.
    const std::shared_ptr<model::SessionStatusModel>& sessionStatusModel() const {
        return _sessionStatusModel;
    }

    std::string className() const override { return "SessionStatusReceivedEvent"; }

private:
    std::shared_ptr<model::SessionStatusModel> _sessionStatusModel;
};

} // namespace client::interfaces::general::event
