/*
 * Holds complex requests until they are answered, resends them when they fall due, and signals
 * when responses are on time. onSendMessage files a request in a vector sorted by id, and the
 * retry timer's queueCheck walks that vector to resend, wait or give up. Answers take commands out
 * through the remove methods, which also judge the response time. Connection events pause, drop or
 * release the commands of one transport. Sending and closing can call back into the queue, so its
 * state is brought up to date before such calls.
 */
#include "comm/client/queue/CommandQueue.h"

#include "comm/client/interfaces/models/CommandInfo.h"
#include "comm/client/interfaces/models/Message.h"
#include "comm/client/interfaces/util/protocol/ICommandMsg.h"
#include "comm/client/protocol/msg/Message.h"
#include "comm/client/queue/CommandTimeEvent.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/Timer.h"
#include "platform/loop/TimerEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace client::queue {

namespace {

using interfaces::transport::ITransportServicesPtr;
using interfaces::util::protocol::IMessagePtr;
using platform::loop::Timer;
using platform::loop::TimerEvent;

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.queue.CommandQueue");
    return *instance;
}

// The first field of the record that holds a record, with the field's name: the service
// container of an envelope, the command of a container.
struct RecordField {
    std::string name;
    std::shared_ptr<platform::reflect::Record> record;
};

// Accepts null and returns an empty result, so commandDataOf can chain two calls and test once at
// the end. The scan stops at the first field holding an object; if that object is no record, the
// name is set but the record is null.
RecordField firstRecordIn(const platform::reflect::Record* record) {
    if (!record) {
        return {};
    }
    for (const auto* field : record->fields().fields()) {
        const auto value = field->get(*record);
        if (!platform::reflect::isNone(value) && std::holds_alternative<platform::ObjectPtr>(value)) {
            return {field->name(), std::dynamic_pointer_cast<platform::reflect::Record>(
                                       std::get<platform::ObjectPtr>(value))};
        }
    }
    return {};
}

// Folds the placeholder forms, an empty text, "null" and "-1", into none, so that they never count
// as a session that differs from another.
std::optional<std::string> knownContentSession(const std::optional<std::string>& id) {
    if (!id || id->empty() || *id == "null" || *id == "-1") {
        return std::nullopt;
    }
    return id;
}

} // namespace

// The first call builds the queue and thereby fixes the scheduler that all its timers and clock
// readings use.
std::shared_ptr<CommandQueue> CommandQueue::getInstance() {
    static const auto instance = std::make_shared<CommandQueue>(Passkey{});
    return instance;
}

CommandQueue::CommandQueue(Passkey)
    : _scheduler(platform::loop::CurrentScheduler::get()),
      _timerQueue(std::make_shared<Timer>(_scheduler, _messageRetryInterval)),
      _responseTimer(std::make_shared<Timer>(_scheduler, MAX_DELAY_BEFORE_LOCKED, 1)),
      _responseHideTimer(std::make_shared<Timer>(_scheduler, MAX_RESP_TIMER_LOCK, 1)) {
    // The timers are owned here and die with the queue, so their listeners may hold `this`.
    _timerQueue->addEventListener(TimerEvent::TIMER, [this](const auto&) { queueCheck(); });
    // The two response timers form a chain: this one leads to dispatchResponseTooLate, which
    // starts the hide timer, whose tick raises the on-time event.
    _responseTimer->addEventListener(TimerEvent::TIMER, [this](const auto&) { dispatchResponseTooLate(); });
    _responseHideTimer->addEventListener(TimerEvent::TIMER,
                                         [this](const auto&) { dispatchResponseOnTime(); });
}

CommandQueue::~CommandQueue() = default;

double CommandQueue::now() const {
    return _scheduler.epochMs();
}

// The timer's present delay, which setNextQueueCheckTimeInterval keeps changing, not the fixed
// retry interval.
double CommandQueue::retryPeriod() const {
    return _timerQueue->delay();
}

// A record takes precedence over a message. Typed commands get no group but a record name;
// messages get a group but no record name. None means the input is not a command the queue can
// handle.
std::optional<CommandQueue::CommandData>
CommandQueue::commandDataOf(const IMessagePtr& message,
                            const std::shared_ptr<interfaces::models::Message>& record) {
    if (record) {
        const auto container = firstRecordIn(record.get());
        const auto command = firstRecordIn(container.record.get());
        const auto info = std::dynamic_pointer_cast<interfaces::models::CommandInfo>(command.record);
        if (!info) {
            return std::nullopt;
        }
        return CommandData{static_cast<double>(info->CommandId), info->CommandType.value_or(""), std::nullopt,
                           command.name};
    }
    // Casting a null message gives null, so the message is dereferenced below only when it exists.
    const auto command = std::dynamic_pointer_cast<interfaces::util::protocol::ICommandMsg>(message);
    if (!command) {
        return std::nullopt;
    }
    return CommandData{message->getCommandId(), message->getCommandType().value_or(""), command->getGroupId(),
                       std::nullopt};
}

// Files complex requests and ignores everything else. In group 0 commands stand side by side, one
// per id. In any other group a new command replaces the older one, while a typed command has no
// group and is checked by id alone.
void CommandQueue::onSendMessage(const ITransportServicesPtr& transport, const IMessagePtr& message,
                                 const std::shared_ptr<interfaces::models::Message>& record) {
    if (!transport) {
        return;
    }
    const auto data = commandDataOf(message, record);
    if (!data || data->type != util::Constants::MESSAGE_TYPE_COMPLEX_REQUEST) {
        return;
    }
    // An id that is no number could never be matched nor kept in order.
    if (std::isnan(data->id)) {
        logger().warning("Command without a valid CommandId is not queued");
        return;
    }
    std::int32_t retriesLeft = _messageNumberOfRetries;
    if (data->groupId && *data->groupId == util::Constants::MESSAGE_GROUP_ID_NON_UNIQUE) {
        // A resend of the same message object passes here again and changes nothing.
        if (findById(data->id)) {
            return;
        }
    } else if (data->groupId) {
        if (const auto older = findByGroup(*data->groupId)) {
            // The replacement inherits the remaining count. Otherwise a resend that comes back
            // through here and replaces its own entry would start with full retries each time and
            // never be given up.
            retriesLeft = older->retriesLeft();
            removeCommandFromQueue(older->id());
        }
    }
    if (!findById(data->id)) {
        // The null message is what marks a typed command for queueCheck and
        // removeTypedCommandFromQueue.
        addCommandToQueue(*data, record ? nullptr : message, retriesLeft, transport);
    }
    startTimers();
}

void CommandQueue::addCommandToQueue(const CommandData& data, const IMessagePtr& message,
                                     std::int32_t retriesLeft, const ITransportServicesPtr& transport) {
    auto command = std::make_shared<Command>();
    command->id(data.id);
    command->groupId(data.groupId);
    command->message(message);
    command->recordName(data.recordName);
    command->retriesLeft(retriesLeft);
    // The request is being sent now, so its first resend is due one full interval later.
    command->executeTime(now() + _messageRetryInterval);
    command->sendTime(now());
    command->transportServiceInstance(transport);
    command->contentSessionId(
        knownContentSession(settings::VariableHolder::getInstance().ContentSessionId()));
    _queue.push_back(command);
    // queueCheck needs ascending ids: it moves on by looking for the first id greater than the
    // last one.
    std::stable_sort(_queue.begin(), _queue.end(),
                     [](const auto& a, const auto& b) { return a->id() < b->id(); });
    if (logger().isLoggable(logging::Level::FINER)) {
        logger().finer("Command queued: " + command->toString());
    }
}

// Running timers are left alone, so a further send does not postpone a check or a late response
// that is already being timed. The retry delay is set back to the full interval because earlier
// checks may have changed it.
void CommandQueue::startTimers() {
    if (!_timerQueue->running()) {
        _timerQueue->setDelay(_messageRetryInterval);
        _timerQueue->start();
    }
    if (!_responseTimer->running()) {
        _responseTimer->reset();
        _responseTimer->start();
    }
}

CommandPtr CommandQueue::findById(double id) const {
    const auto found =
        std::find_if(_queue.begin(), _queue.end(), [id](const auto& c) { return c->id() == id; });
    return found == _queue.end() ? nullptr : *found;
}

// A command without a group never equals a number, so typed commands are not found here.
CommandPtr CommandQueue::findByGroup(double groupId) const {
    const auto found = std::find_if(_queue.begin(), _queue.end(),
                                    [groupId](const auto& c) { return c->groupId() == groupId; });
    return found == _queue.end() ? nullptr : *found;
}

void CommandQueue::queueCheck() {
    // A resend or a give-up re-enters the queue; the walk goes on after the last id it looked
    // at, which also steps onto the command that took a removed one's place.
    double lastId = -std::numeric_limits<double>::infinity();
    for (;;) {
        // Searches from the front each time, since a send or removal may have invalidated any
        // iterator. With ids 3, 5 and 8, if 5 is removed during its turn, the next search for an
        // id above 5 finds 8.
        const auto next =
            std::find_if(_queue.begin(), _queue.end(), [lastId](const auto& c) { return c->id() > lastId; });
        if (next == _queue.end()) {
            return;
        }
        const auto command = *next;
        lastId = command->id();
        if (command->disconnected()) {
            continue;
        }
        // A command whose resends are used up also gets its full wait for the last answer.
        if (command->executeTime() > now()) {
            continue;
        }
        // Taken before any removal, because removal clears the command's transport and the
        // connection could then not be closed below.
        const auto transport = command->transportServiceInstance();
        // Example with 2 retries: the first send is followed by resends after one and two
        // intervals, leaving 1 and then 0, and the command is given up after the third.
        if (command->retriesLeft() <= 0) {
            logger().fine("No more retries left. Removing from queue.");
            // Removed before the connection is closed, so a disconnect event raised by the close
            // no longer meets this command.
            removeCommandFromQueue(command->id());
            if (transport) {
                transport->closeConnectionDispatchEvent();
            }
        } else if (!command->message()) {
            // A typed command, a step of the key agreement, has no message to send again; one that
            // its answer has not taken out by now is dropped, losing nothing.
            if (logger().isLoggable(logging::Level::FINE)) {
                logger().fine("Typed command is not resent. Removing from queue: " + command->toString());
            }
            removeCommandFromQueue(command->id());
        } else if (transport && !transport->isClosed()) {
            resend(command, transport);
        } else {
            logger().warning("Command invalid or transport closed. Removing from queue.");
            removeCommandFromQueue(command->id());
        }
    }
}

// The count, due time and timer are updated before the send, because sendMessage may lead back
// into onSendMessage, which copies the remaining count for a grouped command.
void CommandQueue::resend(const CommandPtr& command, const ITransportServicesPtr& transport) {
    const auto message = command->message();
    message->setCommandRetry(protocol::msg::Message::MESSAGE_COMMAND_RETRY_TRUE);
    command->retriesLeft(command->retriesLeft() - 1);
    command->executeTime(now() + _messageRetryInterval);
    setNextQueueCheckTimeInterval();
    transport->sendMessage(message);
}

// Aims the retry timer at the earliest due command that is not disconnected. Due at 12000 with the
// clock at 9000 gives a delay of 3000; at 12500 the wait is negative and OVERDUE_INTERVAL is used.
void CommandQueue::setNextQueueCheckTimeInterval() {
    std::optional<double> earliest;
    for (const auto& command : _queue) {
        if (!command->disconnected() && (!earliest || command->executeTime() < *earliest)) {
            earliest = command->executeTime();
        }
    }
    // A due time of 0 needs no new delay: the command passes the due test at whichever tick comes
    // next.
    if (!earliest || *earliest == 0) {
        return;
    }
    const double wait = *earliest - now();
    _timerQueue->setDelay(wait > 0 ? wait : OVERDUE_INTERVAL);
}

CommandPtr CommandQueue::removeCommandFromQueue(double commandId) {
    return removeFound(std::find_if(_queue.begin(), _queue.end(),
                                    [commandId](const auto& c) { return c->id() == commandId; }));
}

// Matches by name because typed answers carry no distinguishing id. Commands with a message are
// excluded, and a missing record name equals no text.
CommandPtr CommandQueue::removeTypedCommandFromQueue(std::string_view recordName) {
    return removeFound(std::find_if(_queue.begin(), _queue.end(), [recordName](const auto& c) {
        return !c->message() && c->recordName() == recordName;
    }));
}

// Common end of both removals. The iterator must come from the current _queue; its end means not
// found and returns null. The returned command has lost its transport, so sentBy no longer matches
// it.
CommandPtr CommandQueue::removeFound(std::vector<CommandPtr>::iterator found) {
    CommandPtr removed;
    if (found != _queue.end()) {
        removed = *found;
        removed->transportServiceInstance(nullptr);
        _queue.erase(found);
    }
    if (_queue.empty()) {
        _timerQueue->stop();
    }
    // Must follow the erase, as the check asks whether other commands are still waiting.
    checkCommandResponseTime(removed);
    return removed;
}

// A null command, from a removal that found nothing, says nothing about response time and changes
// no timer. A slow answer counts as late only while other commands still wait; if it was the last
// one, the response is reported as on time.
void CommandQueue::checkCommandResponseTime(const CommandPtr& command) {
    if (!command) {
        return;
    }
    if (now() - command->sendTime() > MAX_DELAY_BEFORE_LOCKED && !_queue.empty()) {
        dispatchResponseTooLate();
    } else {
        dispatchResponseOnTime();
    }
    _responseTimer->reset();
}

void CommandQueue::dispatchResponseTooLate() {
    logger().warning("!DispatchResonseTooLate invoked");
    // Starting afresh makes the wait for dispatchResponseOnTime run from the latest late report.
    _responseHideTimer->reset();
    _responseHideTimer->start();
}

// Also reached for an ordinary prompt answer, so listeners may get this event with no delay before
// it.
void CommandQueue::dispatchResponseOnTime() {
    dispatchEvent(std::make_shared<CommandTimeEvent>(CommandTimeEvent::RESPONSE_ON_TIME));
    _responseHideTimer->reset();
}

// Commands of the lost transport are paused, not removed, and keep their remaining retries. Those
// of other transports go on, and the timer is aimed again without the paused ones.
void CommandQueue::onDisconnectedEvent(const ITransportServicesPtr& transport) {
    for (const auto& command : _queue) {
        if (command->sentBy(transport)) {
            command->disconnected(true);
        }
    }
    if (_queue.empty()) {
        _timerQueue->stop();
    } else {
        setNextQueueCheckTimeInterval();
    }
}

// A command of a content session that the server has not continued on this link belongs to a
// round that only the server can finish: sent again into the new session it would be refused,
// or played a second time, and either answer would reach the game as the answer to the first
// send. The server keeps that round for the restore at the game's next start.
void CommandQueue::dropCommandsOfOtherContentSessions(const ITransportServicesPtr& transport,
                                                      const std::optional<std::string>& contentSessionId) {
    // Without a known session there is nothing to compare with, so no command is dropped.
    const auto now = knownContentSession(contentSessionId);
    if (!now) {
        return;
    }
    std::erase_if(_queue, [&](const CommandPtr& command) {
        // Kept are commands of other transports, those sent without a known session, and those of
        // the same session. A command from session "A" is dropped when the link now has "B".
        if (!command->sentBy(transport) || !command->contentSessionId() ||
            command->contentSessionId() == now) {
            return false;
        }
        // Logged before the transport is cleared, so the line still shows its address. Unlike
        // removeFound, this path makes no response time check and raises no event.
        logger().warning("Command of an ended content session is not resent. Removing from queue: " +
                         command->toString());
        command->transportServiceInstance(nullptr);
        return true;
    });
    if (_queue.empty()) {
        _timerQueue->stop();
    }
}

void CommandQueue::onConnectedEvent(const ITransportServicesPtr& transport,
                                    const std::optional<std::string>& contentSessionId) {
    // Comes first, so that a command of another session is gone before the loop below releases the
    // paused ones for resending.
    dropCommandsOfOtherContentSessions(transport, contentSessionId);
    for (const auto& command : _queue) {
        if (command->sentBy(transport)) {
            command->disconnected(false);
        }
    }
    if (_queue.empty()) {
        return;
    }
    // The timer may have been stopped while the queue was empty, and without it the released
    // commands would never be looked at.
    if (!_timerQueue->running()) {
        _timerQueue->setDelay(_messageRetryInterval);
        _timerQueue->start();
    }
    for (const auto& command : _queue) {
        if (command->sentBy(transport) && !command->disconnected()) {
            // Makes the command due at the timer's next tick instead of after the rest of its old
            // wait.
            command->executeTime(0);
        }
    }
    setNextQueueCheckTimeInterval();
}

// Empties the queue without raising events or closing connections. Transports are cleared first
// because a command can outlive the queue's own pointer to it, as in a running queueCheck.
void CommandQueue::stopQueue() {
    _timerQueue->stop();
    _responseTimer->reset();
    for (const auto& command : _queue) {
        command->transportServiceInstance(nullptr);
    }
    _queue.clear();
}

} // namespace client::queue
