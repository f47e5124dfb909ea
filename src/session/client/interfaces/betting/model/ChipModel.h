/*
 * Carries one chip's optional name and colour and its numeric value through overloaded getter and
 * setter pairs.
 */
#pragma once

#include "platform/Object.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::betting::model {

// One chip value of the game configuration, in currency units.
class ChipModel : public platform::Object {
public:
    const std::optional<std::string>& name() const { return _name; }
    void name(std::optional<std::string> value) { _name = std::move(value); }
    double value() const { return _value; }
    void value(double value) { _value = value; }
    const std::optional<std::string>& color() const { return _color; }
    void color(std::optional<std::string> value) { _color = std::move(value); }

    std::string toString() const;
    std::string className() const override { return "ChipModel"; }

private:
    std::optional<std::string> _name;
    // NaN marks a value that was never set. It compares unequal to everything, itself included, so
    // test for it with std::isnan, not with ==.
    double _value = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> _color;
};

using ChipModelPtr = std::shared_ptr<ChipModel>;

} // namespace client::interfaces::betting::model
