/*
 * Builds, reads and prints the XML tree in which a root element holds services and each service
 * holds commands. The node handles handed out point into the document that the Envelope owns, so
 * they must not be used after it is destroyed. Because the document sits behind a unique_ptr,
 * moving an Envelope leaves those handles valid.
 */
#include "devserver/protocol/Envelope.h"

#include <sstream>

namespace devserver::protocol {

Envelope::Envelope() : _document(std::make_unique<pugi::xml_document>()) {
    _document->append_child(ROOT);
}

Envelope Envelope::parse(const std::string& text) {
    Envelope envelope;
    // The constructor has already put in an empty root, which has to go before the received text
    // is loaded.
    envelope._document->reset();
    const auto result = envelope._document->load_buffer(text.data(), text.size());
    if (!result) {
        throw EnvelopeError(std::string("message is no XML: ") + result.description());
    }
    if (std::string(envelope._document->document_element().name()) != ROOT) {
        throw EnvelopeError(std::string("root element is not ") + ROOT);
    }
    return envelope;
}

std::vector<pugi::xml_node> Envelope::commands() const {
    std::vector<pugi::xml_node> found;
    for (auto service : _document->document_element().children()) {
        // Text between elements also shows up as child nodes; the type checks at both levels let
        // elements alone through.
        if (service.type() != pugi::node_element) {
            continue;
        }
        for (auto command : service.children()) {
            if (command.type() == pugi::node_element) {
                found.push_back(command);
            }
        }
    }
    return found;
}

pugi::xml_node Envelope::serviceElement(const std::string& service) {
    auto root = _document->document_element();
    // An existing service element is reused, so several commands for one service end up under the
    // same parent.
    auto element = root.child(service.c_str());
    return element ? element : root.append_child(service.c_str());
}

pugi::xml_node Envelope::addResponse(const std::string& service, const std::string& name,
                                     const std::string& commandId) {
    auto command = serviceElement(service).append_child(name.c_str());
    command.append_attribute("CommandId") = commandId.c_str();
    command.append_attribute("CommandType") = RESPONSE;
    command.append_attribute("CommandRetry") = "0";
    return command;
}

pugi::xml_node Envelope::addPush(const std::string& service, const std::string& name, long commandId) {
    auto command = serviceElement(service).append_child(name.c_str());
    command.append_attribute("CommandId") = std::to_string(commandId).c_str();
    command.append_attribute("CommandType") = REQUEST;
    command.append_attribute("CommandRetry") = "0";
    return command;
}

Envelope Envelope::ofCommand(const pugi::xml_node& command) {
    Envelope envelope;
    // serviceOf() reads the parent's name, so the command must still hang in its own envelope.
    // append_copy() copies the whole subtree, and the result does not depend on the source
    // document.
    envelope.serviceElement(serviceOf(command)).append_copy(command);
    return envelope;
}

void Envelope::addParameter(pugi::xml_node command, const Parameter& parameter) {
    auto element = command.append_child("Parameter");
    element.append_attribute("Type") = parameter.type.c_str();
    element.append_attribute("Value") = parameter.value.c_str();
    // The attribute is left out for an unnamed parameter; parameters() reads a missing attribute
    // back as an empty string, so both forms come out the same.
    if (!parameter.name.empty()) {
        element.append_attribute("Name") = parameter.name.c_str();
    }
}

std::vector<Parameter> Envelope::parameters(const pugi::xml_node& command) {
    std::vector<Parameter> found;
    for (auto element : command.children("Parameter")) {
        found.push_back(Parameter{element.attribute("Type").value(), element.attribute("Value").value(),
                                  element.attribute("Name").value()});
    }
    return found;
}

std::string Envelope::parameterValue(const pugi::xml_node& command, const std::string& name) {
    for (const auto& parameter : parameters(command)) {
        if (parameter.name == name) {
            return parameter.value;
        }
    }
    // A missing parameter and one with an empty value give the same result.
    return {};
}

std::string Envelope::text() const {
    std::ostringstream out;
    _document->save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    std::string text = out.str();
    // pugixml ends indented output with a line break, which is cut off here; the raw format in
    // compactText() adds none.
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

std::string Envelope::compactText() const {
    std::ostringstream out;
    _document->save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

} // namespace devserver::protocol
