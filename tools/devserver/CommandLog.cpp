/*
 * Writes the development server's log to the given stream, one entry a line. Commands pass through
 * line(), which has describe() turn the XML into text with the listed attributes masked. Commands
 * and info depend on the verbose setting, while warnings and notices are written regardless. Each
 * entry is flushed, so it can be read at once.
 */
#include "devserver/CommandLog.h"

#include <array>
#include <string_view>

namespace devserver {

namespace {

// A content session id lets whoever holds it continue or restore that session's game.
constexpr std::array<std::string_view, 6> SECRET_ATTRIBUTES{"Password", "LoginSessionId", "ContentSessionId",
                                                            "Id",       "Request",        "Response"};

bool isSecret(std::string_view name) {
    for (auto secret : SECRET_ATTRIBUTES) {
        if (name == secret) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string CommandLog::describe(const pugi::xml_node& command) {
    // A Login element inside Auth with Name "x" and Password "y" reads "Auth.Login Name=x
    // Password=***".
    std::string text = std::string(command.parent().name()) + "." + command.name();
    for (auto attribute : command.attributes()) {
        text += ' ';
        text += attribute.name();
        text += '=';
        text += isSecret(attribute.name()) ? "***" : attribute.value();
    }
    for (auto parameter : command.children("Parameter")) {
        text += " [";
        // In pugixml a missing attribute has an empty value, so a Parameter without a Name gives
        // "[=value]".
        text += parameter.attribute("Name").value();
        text += '=';
        const std::string value = parameter.attribute("Value").value();
        // Forty bytes are shown whole; from 41 on, the first 40 are followed by dots.
        text += value.size() > 40 ? value.substr(0, 40) + "..." : value;
        text += ']';
    }
    return text;
}

void CommandLog::line(const std::string& connection, const char* direction, const pugi::xml_node& command) {
    // Tested before describe() runs, so a quiet log doesn't build the text.
    if (_verbose) {
        _out << "devserver: " << connection << ' ' << direction << ' ' << describe(command) << '\n'
             << std::flush;
    }
}

void CommandLog::received(const std::string& connection, const pugi::xml_node& command) {
    line(connection, "<-", command);
}

void CommandLog::sent(const std::string& connection, const pugi::xml_node& command) {
    line(connection, "->", command);
}

void CommandLog::warning(const std::string& connection, const std::string& text) {
    _out << "devserver: " << connection << " WARNING " << text << '\n' << std::flush;
}

void CommandLog::info(const std::string& text) {
    if (_verbose) {
        notice(text);
    }
}

void CommandLog::notice(const std::string& text) {
    _out << "devserver: " << text << '\n' << std::flush;
}

} // namespace devserver
