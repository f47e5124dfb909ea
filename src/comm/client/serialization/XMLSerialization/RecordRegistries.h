#pragma once

#include "comm/client/serialization/XMLSerialization/RecordRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace client::serialization::xmlserialization {

// The record registries of the process, one per record package, through which a compiled
// schema finds the classes its entries name. The protocol records are there from the start;
// the subsystems that hold other record packages (localization, slot protocol) add theirs
// before they compile a schema with that package.
class RecordRegistries {
public:
    static RecordRegistries& instance();

    // Adds a registry, replacing one of the same package.
    void add(std::shared_ptr<const RecordRegistry> registry);
    // The registry of that package, or null.
    std::shared_ptr<const RecordRegistry> find(const std::string& package) const;

private:
    RecordRegistries();

    std::vector<std::shared_ptr<const RecordRegistry>> _registries;
};

} // namespace client::serialization::xmlserialization
