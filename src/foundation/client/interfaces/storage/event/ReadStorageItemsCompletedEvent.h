#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/storage/StorageItem.h"

#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::storage::event {

// The items a read found, as new records in stored order. error tells why the store could not
// be opened; none on success.
class ReadStorageItemsCompletedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* READ_STORAGE_ITEMS_COMPLETED = "readStorageItemsCompleted";

    explicit ReadStorageItemsCompletedEvent(std::vector<StorageItemPtr> items,
                                            std::optional<std::string> error = std::nullopt)
        : BaseEvent(READ_STORAGE_ITEMS_COMPLETED), _items(std::move(items)), _error(std::move(error)) {}

    const std::vector<StorageItemPtr>& items() const { return _items; }
    // The service never fills it.
    const std::optional<std::string>& correlation() const { return _correlation; }
    const std::optional<std::string>& error() const { return _error; }

    std::string className() const override { return "ReadStorageItemsCompletedEvent"; }

private:
    std::vector<StorageItemPtr> _items;
    std::optional<std::string> _correlation;
    std::optional<std::string> _error;
};

} // namespace client::interfaces::storage::event
