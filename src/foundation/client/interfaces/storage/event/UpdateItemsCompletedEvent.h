#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <optional>
#include <string>

namespace client::interfaces::storage::event {

// An update or a delete has been written. error tells why the store could not be opened or written; none on
// success. A delete that found no items answers too, without writing, and says so in nothingDeleted.
class UpdateItemsCompletedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* UPDATE_ITEMS_COMPLETED = "updateItemsCompleted";

    explicit UpdateItemsCompletedEvent(std::optional<std::string> error = std::nullopt,
                                       bool nothingDeleted = false)
        : BaseEvent(UPDATE_ITEMS_COMPLETED), _error(std::move(error)), _nothingDeleted(nothingDeleted) {}

    // The service never fills it.
    const std::optional<std::string>& correlation() const { return _correlation; }
    const std::optional<std::string>& error() const { return _error; }
    bool nothingDeleted() const { return _nothingDeleted; }

    std::string className() const override { return "UpdateItemsCompletedEvent"; }

private:
    std::optional<std::string> _correlation;
    std::optional<std::string> _error;
    bool _nothingDeleted = false;
};

} // namespace client::interfaces::storage::event
