#pragma once

#include <array>

#include "platform/Object.h"

namespace utils {

// The markers of a BoundFunction's argument list: marker j stands for the call argument with
// index j. Markers are recognised by identity, so no ordinary value is ever taken for one.
class PlaceHolders final {
public:
    PlaceHolders() = delete;

    static const platform::ObjectPtr _0;
    static const platform::ObjectPtr _1;
    static const platform::ObjectPtr _2;
    static const platform::ObjectPtr _3;
    static const platform::ObjectPtr _4;

    // The five markers in the order _0 ... _4.
    static const std::array<platform::ObjectPtr, 5> list;
};

} // namespace utils
