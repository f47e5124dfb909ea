#include "mvc/games/common/mvc/logic/NumberParameter.h"

#include "foundation/client/interfaces/util/model/NamedParameter.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace games::common::mvc::logic {

namespace {

double readNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    const std::string trimmed = text.substr(first, last - first + 1);
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    return end == trimmed.c_str() + trimmed.size() ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

std::optional<double> numberParameter(const client::interfaces::general::model::GenericParamsModel& params,
                                      const std::string& name) {
    auto parameter = params.GetNamedParameter(name);
    if (!parameter) {
        return std::nullopt;
    }
    if (auto number = std::dynamic_pointer_cast<platform::Number>(parameter->value())) {
        return number->value();
    }
    if (auto text = std::dynamic_pointer_cast<platform::Text>(parameter->value())) {
        return readNumber(text->value());
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace games::common::mvc::logic
