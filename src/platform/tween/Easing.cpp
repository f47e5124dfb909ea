/*
 * Maps progress to eased progress with pure functions, called directly or looked up through
 * byName. Most families spell out only their ease-in; outOf and inOutOf derive the other two, so
 * there a change to the ease-in alters all three. Bounce starts from its ease-out instead, and
 * expo writes out both.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>

namespace platform::tween {

namespace {

constexpr double BACK = 1.70158;

// An ease-out curve from its ease-in mirror, and both halves of an in-out curve.
double outOf(EasingFunction in, double t) {
    // Mirrors the curve about its middle, so exact ends stay exact: easeOutQuad at 0.25 is 1 -
    // 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}
double inOutOf(EasingFunction in, double t) {
    // Each half runs the ease-in at double speed and half height: for quad, 0.125 at t = 0.25 and
    // 0.875 at 0.75. Both halves give 0.5 at the middle, so they join.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double Easing::linear(double t) {
    return t;
}
double Easing::easeInQuad(double t) {
    return t * t;
}
double Easing::easeOutQuad(double t) {
    return outOf(easeInQuad, t);
}
double Easing::easeInOutQuad(double t) {
    return inOutOf(easeInQuad, t);
}
double Easing::easeInCubic(double t) {
    return t * t * t;
}
double Easing::easeOutCubic(double t) {
    return outOf(easeInCubic, t);
}
double Easing::easeInOutCubic(double t) {
    return inOutOf(easeInCubic, t);
}
double Easing::easeInQuart(double t) {
    return t * t * t * t;
}
double Easing::easeOutQuart(double t) {
    return outOf(easeInQuart, t);
}
double Easing::easeInOutQuart(double t) {
    return inOutOf(easeInQuart, t);
}
double Easing::easeInQuint(double t) {
    return t * t * t * t * t;
}
double Easing::easeOutQuint(double t) {
    return outOf(easeInQuint, t);
}
double Easing::easeInOutQuint(double t) {
    return inOutOf(easeInQuint, t);
}
double Easing::easeInSine(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}
double Easing::easeOutSine(double t) {
    return outOf(easeInSine, t);
}
double Easing::easeInOutSine(double t) {
    return inOutOf(easeInSine, t);
}
double Easing::easeInExpo(double t) {
    // The power alone would start at 2^-10, about 0.001, so 0 is returned outright.
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double Easing::easeOutExpo(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double Easing::easeInOutExpo(double t) {
    return inOutOf(easeInExpo, t);
}
double Easing::easeInCirc(double t) {
    // Past t = 1 the difference is negative and the root would be NaN; the max holds it at 0.
    return 1 - std::sqrt(std::max(0.0, 1 - t * t));
}
double Easing::easeOutCirc(double t) {
    return outOf(easeInCirc, t);
}
double Easing::easeInOutCirc(double t) {
    return inOutOf(easeInCirc, t);
}

double Easing::easeInElastic(double t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    const double period = 0.3;
    // The quarter-period shift makes the curve end on a crest: at t = 1 the angle is -0.075 * 2 pi
    // / 0.3 = -pi / 2, its sine is -1, and the leading minus gives 1.
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * (2 * std::numbers::pi) / period);
}
double Easing::easeOutElastic(double t) {
    return outOf(easeInElastic, t);
}
double Easing::easeInOutElastic(double t) {
    return inOutOf(easeInElastic, t);
}
double Easing::easeInBack(double t) {
    // Negative while t is between 0 and BACK / (BACK + 1), about 0.63: at 0.5 it is 0.25 *
    // (1.35079 - 1.70158), about -0.088.
    return t * t * ((BACK + 1) * t - BACK);
}
double Easing::easeOutBack(double t) {
    return outOf(easeInBack, t);
}
double Easing::easeInOutBack(double t) {
    return inOutOf(easeInBack, t);
}

double Easing::easeOutBounce(double t) {
    // Four arcs of one parabola, each shallower than the last. As 2.75 * 2.75 = 7.5625, the first
    // reaches 1 at t = 1 / 2.75. The others measure t from their lowest point and add its height:
    // the second ends at 0.75 + 7.5625 * (0.5 / 2.75)^2 = 1. Changing one constant alone breaks
    // the joins.
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double Easing::easeInBounce(double t) {
    return outOf(easeOutBounce, t);
}
double Easing::easeInOutBounce(double t) {
    return inOutOf(easeInBounce, t);
}

EasingFunction Easing::byName(const std::string& name) {
    // Built on the first call and kept. Keys must be lower case, because the name is lowered
    // before the search.
    static const std::map<std::string, EasingFunction> curves{
        {"linear", linear},
        {"easeinquad", easeInQuad},
        {"easeoutquad", easeOutQuad},
        {"easeinoutquad", easeInOutQuad},
        {"easeincubic", easeInCubic},
        {"easeoutcubic", easeOutCubic},
        {"easeinoutcubic", easeInOutCubic},
        {"easeinquart", easeInQuart},
        {"easeoutquart", easeOutQuart},
        {"easeinoutquart", easeInOutQuart},
        {"easeinquint", easeInQuint},
        {"easeoutquint", easeOutQuint},
        {"easeinoutquint", easeInOutQuint},
        {"easeinsine", easeInSine},
        {"easeoutsine", easeOutSine},
        {"easeinoutsine", easeInOutSine},
        {"easeinexpo", easeInExpo},
        {"easeoutexpo", easeOutExpo},
        {"easeinoutexpo", easeInOutExpo},
        {"easeincirc", easeInCirc},
        {"easeoutcirc", easeOutCirc},
        {"easeinoutcirc", easeInOutCirc},
        {"easeinelastic", easeInElastic},
        {"easeoutelastic", easeOutElastic},
        {"easeinoutelastic", easeInOutElastic},
        {"easeinback", easeInBack},
        {"easeoutback", easeOutBack},
        {"easeinoutback", easeInOutBack},
        {"easeinbounce", easeInBounce},
        {"easeoutbounce", easeOutBounce},
        {"easeinoutbounce", easeInOutBounce},
    };
    std::string key = name;
    // std::tolower is undefined for most negative values, which a plain char can hold, hence the
    // unsigned char.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto found = curves.find(key);
    return found == curves.end() ? nullptr : found->second;
}

} // namespace platform::tween
