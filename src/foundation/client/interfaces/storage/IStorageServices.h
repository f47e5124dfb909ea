#pragma once

#include "foundation/client/interfaces/storage/StorageItem.h"
#include "platform/events/EventDispatcher.h"

#include <string>
#include <vector>

namespace client::interfaces::storage {

// The player's named settings, kept across restarts in local stores named by the caller's
// correlation text. Every operation has raised its answer event before it returns.
class IStorageServices : public virtual platform::events::EventDispatcher {
public:
    // Replaces the whole store; answers "createItemsCompleted".
    virtual void createItemsAsync(const std::string& correlation,
                                  const std::vector<StorageItemPtr>& items) = 0;
    // The items with any of the names, in stored order; answers "readStorageItemsCompleted".
    virtual void readItemsMultiAsync(const std::string& correlation,
                                     const std::vector<std::string>& names) = 0;
    // The first item of the name; answers "readStorageItemsCompleted".
    virtual void readItemsAsync(const std::string& correlation, const std::string& name) = 0;
    // Sets every item of each given name, or appends it; answers "updateItemsCompleted".
    virtual void updateItemsAsync(const std::string& correlation,
                                  const std::vector<StorageItemPtr>& items) = 0;
    // Answers "updateItemsCompleted", also when nothing was there to delete.
    virtual void deleteItemsAsync(const std::string& correlation, const std::string& name) = 0;
    virtual void deleteItemsMultiAsync(const std::string& correlation,
                                       const std::vector<std::string>& names) = 0;
};

} // namespace client::interfaces::storage
