#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <optional>
#include <string>

namespace client::interfaces::storage::event {

// A create has been written. error tells why the store could not be opened or written; none on success.
class CreateItemsCompletedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* CREATE_ITEMS_COMPLETED = "createItemsCompleted";

    explicit CreateItemsCompletedEvent(std::optional<std::string> error = std::nullopt)
        : BaseEvent(CREATE_ITEMS_COMPLETED), _error(std::move(error)) {}

    // The service never fills it.
    const std::optional<std::string>& correlation() const { return _correlation; }
    const std::optional<std::string>& error() const { return _error; }

    std::string className() const override { return "CreateItemsCompletedEvent"; }

private:
    std::optional<std::string> _correlation;
    std::optional<std::string> _error;
};

} // namespace client::interfaces::storage::event
