#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform::net {

// A failed load, request or connection, with a text that says why.
class ErrorEvent : public events::Event {
public:
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";

    ErrorEvent(std::string type, std::string text) : Event(std::move(type)), _text(std::move(text)) {}

    const std::string& text() const { return _text; }
    std::string className() const override {
        return type() == IO_ERROR ? "IOErrorEvent" : "SecurityErrorEvent";
    }

private:
    std::string _text;
};

} // namespace platform::net
