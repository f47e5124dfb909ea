/*
 * Defines an event that reports a schema's compile result through its type string alone, with one
 * constant for success and one for failure.
 */
#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace client::interfaces::serialization {

// Told by the loaders of a schema whether it compiled.
class ParseShemaEvent : public platform::events::Event {
public:
    static constexpr const char* PARSING_COMPLETED = "Parsing completed";
    static constexpr const char* PARSING_ERROR = "Parse error";

    explicit ParseShemaEvent(std::string type) : Event(std::move(type)) {}

    // Builds the copy from the type only; anything else set on the event is not carried over.
    std::shared_ptr<ParseShemaEvent> clone() const { return std::make_shared<ParseShemaEvent>(type()); }
    std::string className() const override { return "ParseShemaEvent"; }
};

} // namespace client::interfaces::serialization
