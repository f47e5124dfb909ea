#pragma once

#include "platform/Object.h"

#include <map>
#include <string>
#include <vector>

namespace online::mvc::client::interfaces::actions {

// Data id to the values read on each live instance of the injection's source; handlers use the
// first value. Passed as a pointer: an absent map (server answers) differs from an empty one.
using InjectedData = std::map<std::string, std::vector<platform::ObjectPtr>>;

} // namespace online::mvc::client::interfaces::actions
