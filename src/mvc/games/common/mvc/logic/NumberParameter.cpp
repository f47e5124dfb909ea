/*
 * Reads named parameters of a server answer in two steps, first as text and then as a number
 * checked against a range.
 */
#include "mvc/games/common/mvc/logic/NumberParameter.h"

#include "foundation/client/interfaces/util/model/NamedParameter.h"

namespace games::common::mvc::logic {

std::optional<std::string>
parameterText(const ::client::interfaces::general::model::GenericParamsModel& params,
              const std::string& name) {
    auto parameter = params.GetNamedParameter(name);
    // A missing parameter gives none rather than empty text, so that numberParameter can pass over
    // it without a warning.
    if (!parameter) {
        return std::nullopt;
    }
    return ::client::interfaces::general::model::GenericParamsModel::entryText(parameter->value());
}

std::optional<double> numberParameter(logging::Logger& log,
                                      const ::client::interfaces::general::model::GenericParamsModel& params,
                                      const std::string& name,
                                      const ::client::util::StrictNumber::Range& range) {
    const auto text = parameterText(params, name);
    // Only a parameter that is present reaches the strict reader, which gets its name and the log
    // for reporting a refusal.
    return text ? ::client::util::StrictNumber::read(log, name, *text, range) : std::nullopt;
}

} // namespace games::common::mvc::logic
