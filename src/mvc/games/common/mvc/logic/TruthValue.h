#pragma once

#include "platform/Object.h"

#include <cmath>

namespace games::common::mvc::logic {

// An untyped value taken as a truth value: absent, false, 0 (or not a number) and empty text are
// false, anything else is true.
inline bool truthValue(const platform::ObjectPtr& value) {
    if (!value) {
        return false;
    }
    if (auto flag = std::dynamic_pointer_cast<platform::Flag>(value)) {
        return flag->value();
    }
    if (auto number = std::dynamic_pointer_cast<platform::Number>(value)) {
        return number->value() != 0 && !std::isnan(number->value());
    }
    if (auto text = std::dynamic_pointer_cast<platform::Text>(value)) {
        return !text->value().empty();
    }
    return true;
}

// Only a Boolean true is true.
inline bool flagValue(const platform::ObjectPtr& value) {
    auto flag = std::dynamic_pointer_cast<platform::Flag>(value);
    return flag && flag->value();
}

} // namespace games::common::mvc::logic
