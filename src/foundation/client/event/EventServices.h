#pragma once

#include "foundation/client/event/EventQueue.h"
#include "foundation/client/interfaces/event/IEventServices.h"
#include "foundation/client/service/BaseService.h"

#include <cstdint>
#include <string>

namespace client::event {

// The event services of one service factory: they announce every service event with
// "ResponseReceive" and then dispatch it on its service, keep the bookkeeping of a restore
// replay and announce its end with "RestoreMessagesHandled". The optional queue delivers one
// event at a time, each released by handleEventDone; nothing in the client switches it on.
class EventServices : public service::BaseService, public interfaces::event::IEventServices {
public:
    explicit EventServices(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void addEvent(const BaseEventPtr& event,
                  const std::shared_ptr<interfaces::service::IBaseService>& service) override;
    void handleEventDone(const platform::events::EventPtr& event) override;
    void enableQueue() override { _placeInQueue = true; }
    void disableQueue() override { _placeInQueue = false; }
    void enableStrictMode() override { _strictMode = true; }
    void disableStrictMode() override { _strictMode = false; }
    std::int32_t pendingMessagesCount() const override { return _eventQueue.length(); }
    void addToDirectDispatchList(const std::string& type) override {
        _eventQueue.addToDirectDispatchList(type);
    }
    void removeFromDirectDispatchList(const std::string& type) override {
        _eventQueue.removeFromDirectDispatchList(type);
    }
    std::int32_t DirectDispatchListCount() const override { return _eventQueue.DirectDispatchListCount(); }

    // n restore messages are about to be replayed.
    void RestoreCount(std::int32_t count);
    // One restore message has been replayed.
    void decreaseRestoreMessagesCount() { --_restoreMessagesCount; }

    std::string className() const override { return "EventServices"; }

private:
    void checkRestore(BaseEvent& event);
    void dispatchRestoreMsgHandledEvent();
    void deliver(const BaseEventPtr& event, interfaces::service::IBaseService& service);
    void dispatchNextEvent();

    bool _placeInQueue = false;
    bool _isExecuting = false;
    platform::events::EventPtr _currentlyExecuting;
    bool _strictMode = false;
    std::int32_t _restoreMessagesCount = 0;
    std::string _restoreState;
    EventQueue _eventQueue;
};

} // namespace client::event
