#pragma once

#include <string>

namespace online::mvc::client::interfaces::actions {

// One injection of an action: under DataId, the property PropertyId read on the source
// (a mediator id or a logic id).
struct DataInjectionModel {
    std::string DataId;
    std::string SourceId;
    std::string PropertyId;
};

} // namespace online::mvc::client::interfaces::actions
