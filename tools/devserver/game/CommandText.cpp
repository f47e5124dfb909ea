/*
 * Reads command values from an attribute or a child element, and writes them as attributes.
 */
#include "devserver/game/CommandText.h"

#include <cctype>

namespace devserver::game {

std::string CommandText::value(const pugi::xml_node& command, const char* name) {
    if (auto attribute = command.attribute(name)) {
        return attribute.value();
    }
    return command.child(name).text().get();
}

bool CommandText::isTrue(std::string text) {
    for (auto& c : text) {
        // std::tolower is undefined for most negative values, hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text == "true";
}

void CommandText::set(pugi::xml_node node, const char* name, const std::string& value) {
    // Appends without looking for an existing attribute, so a name should be set once per node.
    node.append_attribute(name) = value.c_str();
}

} // namespace devserver::game
