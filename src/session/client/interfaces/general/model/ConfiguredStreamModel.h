/*
 * Plain record of one stream's address, kind and size, with public fields that nothing checks.
 */
#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace client::interfaces::general::model {

// One configured video stream of a live table.
class ConfiguredStreamModel : public platform::Object {
public:
    std::string name;
    std::string type;
    std::string description;
    std::string serverUrl;
    std::string resType;
    // Both sizes are 0 until set, so test the height before dividing by it for an aspect ratio.
    std::int32_t width = 0;
    std::int32_t height = 0;

    std::string className() const override { return "ConfiguredStreamModel"; }
};

using ConfiguredStreamModelPtr = std::shared_ptr<ConfiguredStreamModel>;

} // namespace client::interfaces::general::model
