#pragma once

#include "platform/Object.h"
#include "platform/events/Event.h"

#include <deque>
#include <functional>
#include <string>

namespace client::game {

// The stored answers of an unfinished round that the restore replay hands over all at once,
// kept until the round, played out again, sends the request each of them answers. The request
// itself is not sent: the server answered it before the round was cut, and asking again would
// play that part of the round twice. The wager answer, which starts the round, and any other
// stored message pass at once. Once every stored answer has been taken, or once the restore has
// ended, the round's requests go to the server.
class RestoredAnswers {
public:
    using Deliver = std::function<void(const platform::events::EventPtr&)>;

    // True when the event is a stored answer that must wait for its request; it is kept.
    bool hold(const platform::events::EventPtr& event);
    // For a request whose answer is of that event type: true when a stored answer stands in for
    // it; that answer is handed to deliver on the next turn of the loop, as an answer from the
    // network would come. A request that the next stored answer does not answer means the round
    // went another way than the stored one: the stored answers are dropped, logged at WARNING,
    // and the request goes to the server.
    bool answer(const std::string& answerType, const Deliver& deliver);
    // The request record the next kept answer answered; null when none is kept.
    platform::ObjectPtr nextRequest();
    bool empty() const { return _held.empty(); }

private:
    // Answers still kept when the restore has ended belong to a round that went another way;
    // they must not stand in for a request of a later round.
    void dropIfRestoreEnded();
    void drop(const std::string& why);

    std::deque<platform::events::EventPtr> _held;
};

} // namespace client::game
