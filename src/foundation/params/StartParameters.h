#pragma once

#include "platform/Object.h"

#include <map>
#include <optional>
#include <string>

namespace params {

// The start parameter object that every host of the app's life reads: text values under text
// keys; a key it does not hold gives none, and the host then uses its own default.
class StartParameters : public platform::Object {
public:
    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, std::string value) { _values[key] = std::move(value); }
    const std::map<std::string, std::string>& values() const { return _values; }

    std::string className() const override { return "Object"; }

private:
    std::map<std::string, std::string> _values;
};

} // namespace params
