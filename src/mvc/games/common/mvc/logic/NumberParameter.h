#pragma once

#include "foundation/client/util/StrictNumber.h"
#include "foundation/logging/Logger.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <optional>
#include <string>

namespace games::common::mvc::logic {

// A money amount in currency units, as free credits or a gamble's safety amount.
inline constexpr ::client::util::StrictNumber::Range MONEY_AMOUNT = {
    0, ::client::util::StrictNumber::MAX_EXACT, false};
// A share in percent, as the bonus bar's progress.
inline constexpr ::client::util::StrictNumber::Range PERCENTAGE = {0, 100, false};

// The text of the named parameter's value, a typed number as its shortest text (which reads back
// as the same value, so a typed NaN or infinity is refused like the text of one); none when the
// parameters do not carry it.
std::optional<std::string>
parameterText(const ::client::interfaces::general::model::GenericParamsModel& params,
              const std::string& name);

// The named parameter read as a number within the range: none when the answer does not carry it,
// and none with a WARNING when its value is no plain decimal in the range ("inf", "NaN", "0x10"
// and " 5" are refused), so that the meter it would set keeps what it shows.
std::optional<double> numberParameter(logging::Logger& log,
                                      const ::client::interfaces::general::model::GenericParamsModel& params,
                                      const std::string& name,
                                      const ::client::util::StrictNumber::Range& range);

} // namespace games::common::mvc::logic
