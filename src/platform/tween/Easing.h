#pragma once

#include <string>

namespace platform::tween {

// Easing curves: progress in 0..1 of the time to progress of the value (0 at 0, 1 at 1; the
// elastic and back curves overshoot in between).
using EasingFunction = double (*)(double);

struct Easing {
    static double linear(double t);
    static double easeInQuad(double t);
    static double easeOutQuad(double t);
    static double easeInOutQuad(double t);
    static double easeInCubic(double t);
    static double easeOutCubic(double t);
    static double easeInOutCubic(double t);
    static double easeInQuart(double t);
    static double easeOutQuart(double t);
    static double easeInOutQuart(double t);
    static double easeInQuint(double t);
    static double easeOutQuint(double t);
    static double easeInOutQuint(double t);
    static double easeInSine(double t);
    static double easeOutSine(double t);
    static double easeInOutSine(double t);
    static double easeInExpo(double t);
    static double easeOutExpo(double t);
    static double easeInOutExpo(double t);
    static double easeInCirc(double t);
    static double easeOutCirc(double t);
    static double easeInOutCirc(double t);
    static double easeInElastic(double t);
    static double easeOutElastic(double t);
    static double easeInOutElastic(double t);
    static double easeInBack(double t);
    static double easeOutBack(double t);
    static double easeInOutBack(double t);
    static double easeInBounce(double t);
    static double easeOutBounce(double t);
    static double easeInOutBounce(double t);

    // The curve of that name ("linear", "easeInOutQuad" ..., case-insensitive), or null.
    static EasingFunction byName(const std::string& name);
    // What a tween uses when it names no curve.
    static constexpr EasingFunction DEFAULT = &easeOutExpo;
};

} // namespace platform::tween
