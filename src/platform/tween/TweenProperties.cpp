/*
 * Keeps a table from property names to getter and setter pairs and calls them for the tween
 * engine. The constructor registers the built-in ones, and add extends the same table. Each
 * built-in accessor finds out by a cast whether the target has the property, so an unsuitable
 * object yields no value and ignores writes.
 */
#include "platform/tween/TweenProperties.h"

#include "platform/display/MovieClip.h"

#include <cmath>

namespace platform::tween {

namespace {

using display::DisplayObject;

void addDisplay(TweenProperties& properties, const std::string& name, double (DisplayObject::*get)() const,
                void (DisplayObject::*set)(double)) {
    // The lambdas hold the member pointers by value, so they stay valid after this call returns.
    properties.add(
        name,
        [get](Object& target) -> std::optional<double> {
            auto* object = dynamic_cast<DisplayObject*>(&target);
            return object ? std::optional<double>((object->*get)()) : std::nullopt;
        },
        [set](Object& target, double value) {
            if (auto* object = dynamic_cast<DisplayObject*>(&target)) {
                (object->*set)(value);
            }
        });
}

} // namespace

TweenProperties::TweenProperties() {
    // Names are matched exactly, unlike curve names: "scalex" finds nothing here.
    addDisplay(*this, "x", &DisplayObject::x, &DisplayObject::setX);
    addDisplay(*this, "y", &DisplayObject::y, &DisplayObject::setY);
    addDisplay(*this, "scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX);
    addDisplay(*this, "scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY);
    addDisplay(*this, "rotation", &DisplayObject::rotation, &DisplayObject::setRotation);
    addDisplay(*this, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
    addDisplay(*this, "width", &DisplayObject::width, &DisplayObject::setWidth);
    addDisplay(*this, "height", &DisplayObject::height, &DisplayObject::setHeight);
    add(
        "_frame",
        [](Object& target) -> std::optional<double> {
            auto* clip = dynamic_cast<display::MovieClip*>(&target);
            return clip ? std::optional<double>(clip->currentFrame()) : std::nullopt;
        },
        [](Object& target, double value) {
            if (auto* clip = dynamic_cast<display::MovieClip*>(&target)) {
                // A tween from frame 1 to 5 writes 2.2 at eased 0.3 and shows frame 2; at 0.4 it
                // writes 2.6 and shows frame 3.
                clip->gotoAndStop(static_cast<int>(std::lround(value)));
            }
        });
}

void TweenProperties::add(const std::string& name, Getter get, Setter set) {
    // A name registered again replaces its earlier accessor, built-in ones included.
    _accessors[name] = {std::move(get), std::move(set)};
}

std::optional<double> TweenProperties::get(Object& target, const std::string& name) const {
    const auto found = _accessors.find(name);
    // No value means an unknown name or a target without the property; the engine refuses a new
    // tween in both cases.
    return found == _accessors.end() ? std::nullopt : found->second.get(target);
}

void TweenProperties::set(Object& target, const std::string& name, double value) const {
    const auto found = _accessors.find(name);
    if (found != _accessors.end()) {
        found->second.set(target, value);
    }
}

} // namespace platform::tween
