/*
 * Holds one registry per package in a process-wide list, created on the first call of instance
 * with the protocol records already in it.
 */
#include "comm/client/serialization/XMLSerialization/RecordRegistries.h"

#include "comm/client/interfaces/models/ProtocolRecords.h"

#include <algorithm>

namespace client::serialization::xmlserialization {

RecordRegistries& RecordRegistries::instance() {
    static RecordRegistries registries;
    return registries;
}

RecordRegistries::RecordRegistries() {
    add(client::interfaces::models::ProtocolRecords::registry());
}

void RecordRegistries::add(std::shared_ptr<const RecordRegistry> registry) {
    // Removing the old registry first keeps package names unique, so find has at most one match.
    // The new one must not be moved before this comparison.
    std::erase_if(_registries, [&](const auto& known) { return known->package() == registry->package(); });
    _registries.push_back(std::move(registry));
}

std::shared_ptr<const RecordRegistry> RecordRegistries::find(const std::string& package) const {
    auto it = std::find_if(_registries.begin(), _registries.end(),
                           [&](const auto& known) { return known->package() == package; });
    return it == _registries.end() ? nullptr : *it;
}

} // namespace client::serialization::xmlserialization
