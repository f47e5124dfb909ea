#pragma once

#include "platform/Object.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform::tween {

// How the engine reads and writes a named numeric property of an object. Display objects
// have x, y, scaleX, scaleY, rotation, alpha, width and height; timeline clips also "_frame",
// the shown frame (written values are rounded to a frame and the clip stops there). Other
// properties can be added.
class TweenProperties {
public:
    using Getter = std::function<std::optional<double>(Object&)>;
    using Setter = std::function<void(Object&, double)>;

    TweenProperties();

    // The getter answers nothing for objects that lack the property.
    void add(const std::string& name, Getter get, Setter set);
    std::optional<double> get(Object& target, const std::string& name) const;
    void set(Object& target, const std::string& name, double value) const;

private:
    struct Accessor {
        Getter get;
        Setter set;
    };
    std::map<std::string, Accessor> _accessors;
};

} // namespace platform::tween
