#include "session/client/game/RestoredAnswers.h"

#include "comm/client/protocol/RestoreReplayScope.h"
#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "platform/loop/CurrentScheduler.h"
#include "session/client/interfaces/game/event/PrimaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameRejectedResponseEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"

namespace client::game {

namespace {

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

} // namespace

bool RestoredAnswers::hold(const platform::events::EventPtr& event) {
    if (!protocol::RestoreReplayScope::active() || !event || !answersARequest(event->type())) {
        return false;
    }
    _held.push_back(event);
    return true;
}

bool RestoredAnswers::answer(const std::string& answerType, const Deliver& deliver) {
    dropIfRestoreEnded();
    if (_held.empty()) {
        return false;
    }
    if (_held.front()->type() != answerType) {
        drop("The restored round asks for a " + answerType + " where the stored round has a " +
             _held.front()->type());
        return false;
    }
    auto stored = _held.front();
    _held.pop_front();
    platform::loop::CurrentScheduler::get().callLater(0, [deliver, stored] { deliver(stored); });
    return true;
}

platform::ObjectPtr RestoredAnswers::nextRequest() {
    dropIfRestoreEnded();
    const auto next = _held.empty() ? nullptr : std::dynamic_pointer_cast<event::BaseEvent>(_held.front());
    return next ? next->RequestMessageModel() : nullptr;
}

void RestoredAnswers::dropIfRestoreEnded() {
    if (!_held.empty() && !settings::VariableHolder::getInstance().RestoreMode()) {
        drop("The restore has ended before the round asked for every stored answer");
    }
}

void RestoredAnswers::drop(const std::string& why) {
    logger().warning(why + "; the " + std::to_string(_held.size()) +
                     " stored answers left are dropped and the server is asked");
    _held.clear();
}

} // namespace client::game
