#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace client::interfaces::general::event {

// The server ended the key agreement; secretKey is the agreed key, none when none was computed.
class KeyExchangeDataEvent : public client::event::BaseEvent {
public:
    static constexpr const char* KEY_EXCHANGE_DATA = "keyExchangeData";

    explicit KeyExchangeDataEvent(std::optional<std::vector<std::uint8_t>> secretKey)
        : BaseEvent(KEY_EXCHANGE_DATA), _secretKey(std::move(secretKey)) {}

    const std::optional<std::vector<std::uint8_t>>& secretKey() const { return _secretKey; }

    std::string className() const override { return "KeyExchangeDataEvent"; }

private:
    std::optional<std::vector<std::uint8_t>> _secretKey;
};

} // namespace client::interfaces::general::event
