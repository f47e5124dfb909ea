#pragma once

#include "platform/Object.h"

#include <string>

namespace online::mvc::client::interfaces::actions {

// An object whose public properties can be read by name, as data injection reads them on
// logics and mediators.
class IPropertySource {
public:
    virtual ~IPropertySource() = default;
    // The property's value; none for a name the class does not publish or an unset value.
    virtual platform::ObjectPtr readProperty(const std::string& name) const = 0;
};

} // namespace online::mvc::client::interfaces::actions
