#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "platform/events/Event.h"

#include <deque>
#include <functional>
#include <string>

namespace client::game {

// The stored answers of an unfinished round that the restore replay hands over all at once,
// kept until the round, played out again, sends the request each of them answers. The request
// itself is not sent: the server answered it before the round was cut, and asking again would
// play that part of the round twice. The wager answer, which starts the round, and any other
// stored message pass at once. Once every stored answer has been taken, the round's requests go
// to the server.
//
// They belong to the restored round alone, which is over once restore mode has ended (the
// server's idle answer), once the round's connection is closed (the game closed) or once the
// client has ended the round itself (on an error). What is left is dropped then, logged at
// WARNING, and so is a stored answer of that round that the replay still hands over: none may
// answer a request of a later round.
class RestoredAnswers {
public:
    using Deliver = std::function<void(const platform::events::EventPtr&)>;

    // connectionOpen tells whether the round's connection is still open.
    explicit RestoredAnswers(std::function<bool()> connectionOpen);

    // True when the event is a stored answer that must wait for its request; it is kept, or
    // dropped when the restored round is over.
    bool hold(const platform::events::EventPtr& event);
    // For a request whose answer is of that event type: true when a stored answer stands in for
    // it; that answer is handed to deliver on the next turn of the loop, as an answer from the
    // network would come. A request that the next stored answer does not answer means the round
    // went another way than the stored one: the stored answers are dropped, logged at WARNING,
    // and the request goes to the server.
    bool answer(const std::string& answerType, const Deliver& deliver);
    // The next kept answer, with the request it answered; null when none is kept.
    client::event::BaseEventPtr next();
    // The client has ended the restored round; nothing happens outside a restore.
    void end();
    // Drops what is kept once the restored round is over.
    void dropIfRoundOver();

private:
    bool roundOver() const;
    void drop(const std::string& why, const std::string& then = "");

    std::function<bool()> _connectionOpen;
    std::deque<platform::events::EventPtr> _held;
    // Until restore mode ends, the rest of a round the client ended is dropped as it comes.
    bool _endedByClient = false;
};

} // namespace client::game
