#pragma once

#include "platform/Object.h"

#include <string>

namespace client::interfaces::storage {

// One stored setting of the player.
class StorageItem : public platform::Object {
public:
    // The type name under which stored items are tagged, so that they come back as items.
    static constexpr const char* TYPE_NAME = "net.Lumora.online.client.interfaces.storage";

    StorageItem() = default;
    StorageItem(std::string name, platform::ObjectPtr value)
        : Name(std::move(name)), Value(std::move(value)) {}

    std::string Name;
    platform::ObjectPtr Value;

    std::string className() const override { return "StorageItem"; }
};

using StorageItemPtr = std::shared_ptr<StorageItem>;

} // namespace client::interfaces::storage
