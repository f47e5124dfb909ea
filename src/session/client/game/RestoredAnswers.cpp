/*
 * Queues the stored answers of a restored round and releases them strictly in the order they came
 * in. The replay fills the queue through hold, and each matching request takes one from its front
 * through answer. Both, like next, call dropIfRoundOver before they use the queue, so leftovers of
 * a finished round are cleared first. Whether the round is over depends on the global restore
 * mode, the connection callback and the client's own flag.
 */
#include "session/client/game/RestoredAnswers.h"

#include "comm/client/protocol/RestoreReplayScope.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "platform/loop/CurrentScheduler.h"
#include "session/client/interfaces/game/event/PrimaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameRejectedResponseEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"

#include <utility>

namespace client::game {

namespace {

constexpr const char* SERVER_ASKED = " and the server is asked";

// Uses the logger name of GameServices, so the lines of both classes appear together in the log.
logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.game.GameServices");
    return *instance;
}

// The answers to the requests a round sends after its wager.
bool answersARequest(const std::string& type) {
    namespace events = interfaces::game::event;
    return type == events::PrimaryGameEndedResponseReceivedEvent::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED ||
           type == events::SecondaryWagerResponseReceivedEvent::SECONDARY_WAGER_RESPONSE_RECEIVED ||
           type == events::SecondaryGameEndedResponseReceivedEvent::SECONDARY_GAME_ENDED_RESPONSE_RECEIVED ||
           type == events::SecondaryGameRejectedResponseEvent::SECONDARY_GAME_REJECTED_RECEIVED;
}

bool restoring() {
    return settings::VariableHolder::getInstance().RestoreMode();
}

} // namespace

RestoredAnswers::RestoredAnswers(std::function<bool()> connectionOpen)
    : _connectionOpen(std::move(connectionOpen)) {}

bool RestoredAnswers::hold(const platform::events::EventPtr& event) {
    // Outside the replay an answer is live and must reach its listeners at once, even in restore
    // mode; the type alone is therefore not enough to hold it.
    if (!protocol::RestoreReplayScope::active() || !event || !answersARequest(event->type())) {
        return false;
    }
    dropIfRoundOver();
    // True although nothing is kept: the caller takes it as handled and does not dispatch the
    // event.
    if (roundOver()) {
        logger().warning("The restored round is over; its stored " + event->type() + " is dropped");
        return true;
    }
    _held.push_back(event);
    return true;
}

bool RestoredAnswers::answer(const std::string& answerType, const Deliver& deliver) {
    dropIfRoundOver();
    if (_held.empty()) {
        return false;
    }
    // Only the front is compared; the queue is not searched. If it holds a secondary wager answer
    // and then a secondary game ended answer, a request for the second type drops both and returns
    // false, so the caller sends it.
    if (_held.front()->type() != answerType) {
        drop("The restored round asks for a " + answerType + " where the stored round has a " +
                 _held.front()->type(),
             SERVER_ASKED);
        return false;
    }
    // The pointer is copied before the pop, which destroys the queue's own reference.
    auto stored = _held.front();
    _held.pop_front();
    // The delay of 0 lets the requesting method return before its answer arrives. The callback
    // owns copies of both values, so it does not depend on this object still existing.
    platform::loop::CurrentScheduler::get().callLater(0, [deliver, stored] { deliver(stored); });
    return true;
}

client::event::BaseEventPtr RestoredAnswers::next() {
    dropIfRoundOver();
    // Only looks at the front and leaves it queued, so repeated calls give the same answer until a
    // request takes it.
    return _held.empty() ? nullptr : std::dynamic_pointer_cast<event::BaseEvent>(_held.front());
}

void RestoredAnswers::end() {
    // Without this check the flag could be set before a restore begins, and the answers of that
    // restore would then be dropped as they came.
    if (!restoring()) {
        return;
    }
    _endedByClient = true;
    if (!_held.empty()) {
        drop("The client has ended the restored round");
    }
}

void RestoredAnswers::dropIfRoundOver() {
    // Reset before the early return below, so it happens with an empty queue too; otherwise a flag
    // left from one restore could end the next one.
    if (!restoring()) {
        _endedByClient = false;
    }
    if (_held.empty() || !roundOver()) {
        return;
    }
    // A round the client ended keeps nothing, so only the two other ends are left.
    if (!restoring()) {
        drop("The restore has ended before the round asked for every stored answer", SERVER_ASKED);
    } else {
        drop("The restored round's connection is closed");
    }
}

bool RestoredAnswers::roundOver() const {
    // An empty connection callback counts as an open connection.
    return !restoring() || _endedByClient || (_connectionOpen && !_connectionOpen());
}

void RestoredAnswers::drop(const std::string& why, const std::string& then) {
    // Logged before the queue is cleared, since the message states how many answers are lost.
    logger().warning(why + "; the " + std::to_string(_held.size()) + " stored answers left are dropped" +
                     then);
    _held.clear();
}

} // namespace client::game
