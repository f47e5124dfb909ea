#pragma once

#include "comm/client/serialization/XMLSerialization/RecordRegistry.h"

#include <memory>

namespace client::localization::model {

// The record package of the localization schema, through which the schema compiler finds the
// record classes of its types.
class LocalizationRecords {
public:
    static constexpr const char* PACKAGE = "net.Lumora.online.client.localization.model";

    // The package's registry, made once.
    static std::shared_ptr<const client::serialization::xmlserialization::RecordRegistry> registry();
    // Adds the registry to those of the process, so that a schema of this package can be compiled.
    static void install();
};

} // namespace client::localization::model
