#pragma once

#include "platform/Object.h"

#include <functional>
#include <map>
#include <string>

namespace online::mvc::client::interfaces::actions {

// The readable properties of one class, by name: what an IPropertySource answers with.
template <typename T> class PropertyTable {
public:
    using Getter = std::function<platform::ObjectPtr(const T&)>;

    PropertyTable& add(const std::string& name, Getter getter) {
        _getters[name] = std::move(getter);
        return *this;
    }
    platform::ObjectPtr read(const T& instance, const std::string& name) const {
        auto it = _getters.find(name);
        return it == _getters.end() ? nullptr : it->second(instance);
    }

private:
    std::map<std::string, Getter> _getters;
};

} // namespace online::mvc::client::interfaces::actions
