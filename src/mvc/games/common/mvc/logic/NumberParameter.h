#pragma once

#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <optional>
#include <string>

namespace games::common::mvc::logic {

// The named parameter read as a number: none when the answer does not carry it, not a number
// when its value is neither a number nor a text that reads as one.
std::optional<double> numberParameter(const client::interfaces::general::model::GenericParamsModel& params,
                                      const std::string& name);

} // namespace games::common::mvc::logic
