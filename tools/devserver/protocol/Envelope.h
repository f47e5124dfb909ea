#pragma once

#include <pugixml.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace devserver::protocol {

class EnvelopeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One generic parameter of a command: a "Parameter" element with "Type", "Value" and "Name".
struct Parameter {
    std::string type;
    std::string value;
    std::string name;
};

// The message envelope: a root "Message" holding one element per service, each holding commands.
class Envelope {
public:
    static constexpr char ROOT[] = "Message";
    static constexpr char RESPONSE[] = "Response";
    static constexpr char REQUEST[] = "Request";

    Envelope();
    // Reads a received message; text that is no XML, or whose root is no "Message", throws EnvelopeError.
    static Envelope parse(const std::string& text);

    // The command elements of every service element, in document order.
    std::vector<pugi::xml_node> commands() const;
    static std::string serviceOf(const pugi::xml_node& command) { return command.parent().name(); }

    // A command answering the request with that CommandId.
    pugi::xml_node addResponse(const std::string& service, const std::string& name,
                               const std::string& commandId);
    // A command the server sends unasked.
    pugi::xml_node addPush(const std::string& service, const std::string& name, long commandId);
    // A copy of a received command, alone in its own envelope.
    static Envelope ofCommand(const pugi::xml_node& command);

    static void addParameter(pugi::xml_node command, const Parameter& parameter);
    static std::vector<Parameter> parameters(const pugi::xml_node& command);
    // The value of the first parameter with that name, or of the first unnamed one when name is empty.
    static std::string parameterValue(const pugi::xml_node& command, const std::string& name);

    // Indented text, one element per line, no XML declaration.
    std::string text() const;
    // The same on one line, for storing inside an attribute.
    std::string compactText() const;

private:
    pugi::xml_node serviceElement(const std::string& service);

    std::unique_ptr<pugi::xml_document> _document;
};

} // namespace devserver::protocol
