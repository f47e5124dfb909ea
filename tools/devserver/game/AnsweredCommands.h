#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace devserver::game {

// The answers given to the commands that move money, so that a client's resend of one (same
// CommandId, CommandRetry above 0) is answered as the first time and never executed again: the
// client cannot know whether its first send arrived before the link broke. Over HTTP a resend
// can overtake its first send, which then gets the same answer.
class AnsweredCommands {
public:
    // Enough for every command a client can still be resending; the oldest go first.
    static constexpr std::size_t KEPT = 64;

    // Whether the command moves money, so that executing it twice would take or pay twice.
    static bool movesMoney(const pugi::xml_node& command);

    // The messages that answered this command the first time; none when its CommandId was not
    // answered, or answered a command that reads otherwise (apart from CommandRetry).
    std::optional<std::vector<std::string>> answersTo(const pugi::xml_node& command) const;
    void remember(const pugi::xml_node& command, std::vector<std::string> answers);

private:
    struct Answered {
        std::string commandId;
        std::string request;
        std::vector<std::string> answers;
    };

    static std::string requestText(const pugi::xml_node& command);

    std::deque<Answered> _answered;
};

} // namespace devserver::game
