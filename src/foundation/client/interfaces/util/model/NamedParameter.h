/*
 * Pairs a text key with a platform object as its value, both replaceable after construction.
 */
#pragma once

#include "platform/Object.h"

#include <string>

namespace client::interfaces::util::model {

// One generic parameter that travels with a name.
class NamedParameter : public platform::Object {
public:
    // Leaves the key empty and the value null until the setters fill them.
    NamedParameter() = default;
    NamedParameter(std::string key, platform::ObjectPtr value)
        : _key(std::move(key)), _value(std::move(value)) {}

    const std::string& key() const { return _key; }
    void key(std::string key) { _key = std::move(key); }
    // May be null, so callers must check before use.
    const platform::ObjectPtr& value() const { return _value; }
    void value(platform::ObjectPtr value) { _value = std::move(value); }

    std::string className() const override { return "NamedParameter"; }

private:
    std::string _key;
    platform::ObjectPtr _value;
};

} // namespace client::interfaces::util::model
