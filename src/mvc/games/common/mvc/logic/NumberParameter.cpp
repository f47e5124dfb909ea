#include "mvc/games/common/mvc/logic/NumberParameter.h"

#include "foundation/client/interfaces/util/model/NamedParameter.h"

namespace games::common::mvc::logic {

std::optional<double> numberParameter(logging::Logger& log,
                                      const ::client::interfaces::general::model::GenericParamsModel& params,
                                      const std::string& name,
                                      const ::client::util::StrictNumber::Range& range) {
    auto parameter = params.GetNamedParameter(name);
    if (!parameter) {
        return std::nullopt;
    }
    // A typed number is checked as its shortest text, which reads back as the same value, so a
    // typed NaN or infinity is refused like the text of one.
    return ::client::util::StrictNumber::read(
        log, name, ::client::interfaces::general::model::GenericParamsModel::entryText(parameter->value()),
        range);
}

} // namespace games::common::mvc::logic
