#pragma once

#include <optional>
#include <string>

namespace model {

// One device property: the key searched for in the property file, the value found and the name
// shown in traces.
class NativeDevicePropertiesData {
public:
    NativeDevicePropertiesData(std::string configKey, std::string label)
        : _configKey(std::move(configKey)), _label(std::move(label)) {}

    const std::string& configKey() const { return _configKey; }
    void setConfigKey(std::string value) { _configKey = std::move(value); }
    // None until a parse finds the key.
    const std::optional<std::string>& value() const { return _value; }
    void setValue(std::optional<std::string> value) { _value = std::move(value); }
    const std::string& label() const { return _label; }
    void setLabel(std::string value) { _label = std::move(value); }

private:
    std::string _configKey;
    std::optional<std::string> _value;
    std::string _label;
};

} // namespace model
