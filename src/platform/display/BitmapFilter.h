#pragma once

#include <memory>

namespace platform::display {

// A raster effect applied to an object's drawn pixels, in stage pixels. How far it can reach
// beyond the object's own pixels tells the renderer how much room to leave around them.
class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    virtual double reachX() const = 0;
    virtual double reachY() const = 0;
};

using BitmapFilterPtr = std::shared_ptr<BitmapFilter>;

} // namespace platform::display
