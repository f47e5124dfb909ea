#pragma once

#include "foundation/client/interfaces/storage/StorageItem.h"

#include <string>
#include <vector>

namespace client::storage {

// The text form of a store's item list: JSON, each item tagged with the StorageItem type name.
// Values may be none, flags, numbers, texts and lists of these.
class StorageItemEncoding {
public:
    static std::string encode(const std::vector<interfaces::storage::StorageItemPtr>& items);
    // Throws std::invalid_argument for a text that is not such a list.
    static std::vector<interfaces::storage::StorageItemPtr> decode(const std::string& text);
};

} // namespace client::storage
