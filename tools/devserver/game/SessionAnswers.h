#pragma once

#include "devserver/game/ServerState.h"
#include "devserver/protocol/Envelope.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace devserver::game {

// The messages that handling one received message gives, each marked with whether the session
// key was in force when it was made.
class SessionAnswers {
public:
    using Answer = std::pair<protocol::Envelope, bool>;

    explicit SessionAnswers(ServerState& state) : _state(state) {}

    // Messages made from now on are encrypted, or not.
    void encrypt(bool encrypted) { _encrypted = encrypted; }
    // The answer to a request, in a message of its own.
    pugi::xml_node respond(const pugi::xml_node& request, const std::string& name);
    // A command the server sends unasked.
    pugi::xml_node push(const std::string& service, const std::string& name);
    void pushShowMessage(const std::string& key, const std::string& title, const std::string& text);
    // The last message made, on one line.
    std::string lastText() const { return _answers.back().first.compactText(); }
    // How many messages are waiting to be taken.
    std::size_t size() const { return _answers.size(); }
    // The texts of the waiting messages from that position on.
    std::vector<std::string> textsFrom(std::size_t first) const;
    // Messages made earlier, made again as they were, under the encryption now in force.
    void repeat(const std::vector<std::string>& texts);

    std::vector<Answer> take();

private:
    ServerState& _state;
    std::vector<Answer> _answers;
    bool _encrypted = false;
};

} // namespace devserver::game
