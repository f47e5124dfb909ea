/*
 * Takes each service event through addEvent, stamps its restore fields and either delivers it at
 * once or queues it. In queue mode one event is out at a time: dispatchNextEvent marks the queue
 * busy, and handleEventDone frees it and fetches the next. Types on the direct dispatch list skip
 * both the wait and the release.
 */
#include "foundation/client/event/EventServices.h"

#include "foundation/client/interfaces/event/ResponseActionEvent.h"
#include "foundation/client/interfaces/restore/RestoreStatesEnum.h"
#include "foundation/client/interfaces/restore/RestoreStatusEvent.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"

namespace client::event {

namespace {

using interfaces::restore::RestoreStatesEnum;

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.event.EventServices");
    return *instance;
}

} // namespace

EventServices::EventServices(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory), _restoreState(RestoreStatesEnum::RESTORE_OFF) {}

void EventServices::addEvent(const BaseEventPtr& event,
                             const std::shared_ptr<interfaces::service::IBaseService>& service) {
    if (!event || !service) {
        return;
    }
    // The stamping comes before the queue decision, so a queued event carries the counter from
    // when it was added, not from when it is delivered.
    checkRestore(*event);
    if (!_placeInQueue || _eventQueue.isOnDirectDispatchList(event->Type())) {
        deliver(event, *service);
        return;
    }
    _eventQueue.addToQueue(std::make_shared<EventHolder>(event, service));
    dispatchNextEvent();
}

void EventServices::handleEventDone(const platform::events::EventPtr& event) {
    // Direct types never occupied the queue, so finishing one must not release the event that did.
    if (!event || _eventQueue.isOnDirectDispatchList(event->type())) {
        return;
    }
    // The check compares types, not event objects; outside strict mode an event of another type
    // also releases the queue.
    if (_placeInQueue && _strictMode && _currentlyExecuting && event->type() != _currentlyExecuting->type()) {
        logger().severe("Currently executing " + _currentlyExecuting->type() + ", so you cannot mark " +
                        event->type() + " as done!!!");
        return;
    }
    _isExecuting = false;
    dispatchNextEvent();
}

void EventServices::RestoreCount(std::int32_t count) {
    _restoreMessagesCount = count;
    _restoreState = RestoreStatesEnum::RESTORE_RUNNING;
}

// The end of a replay is noticed only when an event passes through here. After RestoreCount(2) and
// two decreases, the next event is stamped as not restoring and triggers the announcement before
// it is itself delivered or queued.
void EventServices::checkRestore(BaseEvent& event) {
    if (_restoreState != RestoreStatesEnum::RESTORE_COMPLETED && _restoreMessagesCount > 0) {
        event.setRestoreMode(settings::VariableHolder::getInstance().RestoreMode());
        event.setRestoreMsgCounter(_restoreMessagesCount);
    } else {
        event.setRestoreMode(false);
    }
    if (_restoreState == RestoreStatesEnum::RESTORE_RUNNING && _restoreMessagesCount == 0) {
        // The state changes first, so the announcement's own check does not raise it again.
        _restoreState = RestoreStatesEnum::RESTORE_COMPLETED;
        dispatchRestoreMsgHandledEvent();
    }
}

void EventServices::dispatchRestoreMsgHandledEvent() {
    dispatchEvent(std::make_shared<interfaces::restore::RestoreStatusEvent>(
        interfaces::restore::RestoreStatusEvent::RESTORE_MSG_HANDLED));
}

void EventServices::deliver(const BaseEventPtr& event, interfaces::service::IBaseService& service) {
    // Listeners on these services hear of the event before the listeners on its own service do.
    dispatchOnSuper(std::make_shared<interfaces::event::ResponseActionEvent>(event));
    service.dispatchOnSuper(event);
}

void EventServices::dispatchNextEvent() {
    if (_isExecuting) {
        return;
    }
    // Set before delivery, so an event added by a listener meanwhile is queued instead of being
    // delivered inside the current one.
    _isExecuting = true;
    while (const auto holder = _eventQueue.getNext()) {
        const auto service = holder->getService();
        if (!service) {
            logger().warning("Service of queued event " + holder->getEvent()->Type() +
                             " is gone; dropping it");
            // A dropped event has nobody to mark it done, so the loop moves on at once; waiting
            // for its release would stall the queue.
            continue;
        }
        _currentlyExecuting = holder->getEvent();
        deliver(holder->getEvent(), *service);
        return;
    }
    // Reached only when the queue has run empty; clearing the flag lets the next addEvent deliver
    // immediately.
    _isExecuting = false;
    _currentlyExecuting = nullptr;
}

} // namespace client::event
