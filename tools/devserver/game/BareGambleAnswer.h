#pragma once

#include <pugixml.hpp>

namespace devserver::game {

// The gamble's answers cut to what the protocol's exchange names of each, for the test switch that
// makes the server send nothing more: a client that needs more than a server must send is seen
// against this one. Every answer keeps what takes it to its request (CommandId, CommandType,
// CommandRetry), and an answer that offers the gamble keeps the ids the client sends back with its
// step and the gamble's end: its GameId and the offer's SecondaryGameId.
class BareGambleAnswer {
public:
    // The game end that offers the gamble, a played step, the gamble's end or the collect,
    // and its offer, left with only what the exchange names of them.
    static void cut(pugi::xml_node answer);
};

} // namespace devserver::game
