#pragma once

#include <pugixml.hpp>

#include <string>

namespace devserver::game {

// Reading and writing the values of a command element.
class CommandText {
public:
    // A value of a command: its attribute, or the text of a child element of that name, which is
    // how a schema may choose to carry it; empty when neither is there.
    static std::string value(const pugi::xml_node& command, const char* name);
    // "true" in any letter case.
    static bool isTrue(std::string text);
    static void set(pugi::xml_node node, const char* name, const std::string& value);
};

} // namespace devserver::game
