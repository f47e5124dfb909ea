#pragma once

#include "platform/Object.h"

#include <string>

namespace games::common::mvc::view {

// How log lines name an element or a model they were handed: its class, or null.
inline std::string elementText(const platform::ObjectPtr& element) {
    return element ? "[object " + element->className() + "]" : std::string("null");
}

} // namespace games::common::mvc::view
