#pragma once

#include "platform/Object.h"
#include "platform/events/Event.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace client::event {

// The base of every service event: the answers and pushes of the game server and the completions
// of local service operations. Raised by a service, it is delivered through its factory's event
// services, which stamp the restore fields on it.
class BaseEvent : public platform::events::Event {
public:
    using Clock = std::chrono::system_clock;

    explicit BaseEvent(const std::string& type, bool bubbles = false, bool cancelable = false);

    const std::string& Type() const { return type(); }

    // The CommandId of the server message that caused the event; 0 when unset.
    double Timestamp() const { return _timestamp; }
    void setTimestamp(double timestamp) { _timestamp = timestamp; }

    Clock::time_point CreationTime() const { return _creationTime; }

    bool RestoreMode() const { return _restoreMode; }
    void setRestoreMode(bool restoreMode) { _restoreMode = restoreMode; }

    // Restore messages not yet replayed when the event was delivered.
    std::int32_t RestoreMsgCounter() const { return _restoreMsgCounter; }
    void setRestoreMsgCounter(std::int32_t counter) { _restoreMsgCounter = counter; }

    // The request an answer belongs to, for the services that fill it.
    const platform::ObjectPtr& RequestMessageModel() const { return _requestMessageModel; }
    void setRequestMessageModel(platform::ObjectPtr model) { _requestMessageModel = std::move(model); }

    std::string className() const override { return "BaseEvent"; }

private:
    double _timestamp = 0;
    Clock::time_point _creationTime;
    bool _restoreMode = false;
    std::int32_t _restoreMsgCounter = 0;
    platform::ObjectPtr _requestMessageModel;
};

using BaseEventPtr = std::shared_ptr<BaseEvent>;

} // namespace client::event
