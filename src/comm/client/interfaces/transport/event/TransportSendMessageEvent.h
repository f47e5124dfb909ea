#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <string>

namespace client::interfaces::transport::event {

// A message was written or its request issued; data is the payload as sent.
class TransportSendMessageEvent : public client::event::BaseEvent {
public:
    static constexpr const char* SEND_MESSAGE = "onSendMessage";

    explicit TransportSendMessageEvent(std::string data) : BaseEvent(SEND_MESSAGE), _data(std::move(data)) {}

    const std::string& data() const { return _data; }

    std::string className() const override { return "TransportSendMessageEvent"; }

private:
    std::string _data;
};

} // namespace client::interfaces::transport::event
