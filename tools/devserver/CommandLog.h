#pragma once

#include <pugixml.hpp>

#include <ostream>
#include <string>

namespace devserver {

// One line per received and sent command when verbose; passwords and session ids are masked.
class CommandLog {
public:
    CommandLog(std::ostream& out, bool verbose) : _out(out), _verbose(verbose) {}

    void received(const std::string& connection, const pugi::xml_node& command);
    void sent(const std::string& connection, const pugi::xml_node& command);
    // Always written: failures and refused input.
    void warning(const std::string& connection, const std::string& text);
    // Connections opening and closing, page views: written when verbose.
    void info(const std::string& text);
    // Always written.
    void notice(const std::string& text);

    static std::string describe(const pugi::xml_node& command);

private:
    void line(const std::string& connection, const char* direction, const pugi::xml_node& command);

    std::ostream& _out;
    bool _verbose;
};

} // namespace devserver
