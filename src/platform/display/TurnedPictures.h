#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::display {

// Pictures laid a quarter, half or three-quarter turn round (or mirrored) at their own size,
// kept in the target's orientation. Laying the kept pixels straight is what sampling the
// picture through the turn at every frame shows, pixel for pixel, at a fraction of the cost.
// A kept turn is made again when its picture changes, and dropped after a frame without use.
class TurnedPictures {
public:
    // A pattern over the turned pixels, its matrix set to lay them at (x, y) of the target, and
    // their size.
    struct Placed {
        cairo_pattern_t* pattern;
        int x;
        int y;
        int width;
        int height;
    };

    TurnedPictures() = default;
    TurnedPictures(const TurnedPictures&) = delete;
    TurnedPictures& operator=(const TurnedPictures&) = delete;

    // The picture turned as `toTarget` turns it, and where it lies on the target; none when
    // `toTarget` is not a turn or mirror at unit scale onto whole pixels, or leaves it upright.
    std::optional<Placed> placed(const BitmapData& picture, const Matrix& toTarget);
    // Drops the turns not used since the last call.
    void trim();

private:
    // A turn at unit scale: each of a, b, c, d is -1, 0 or 1.
    struct Turn {
        int a, b, c, d;
        bool operator==(const Turn&) const = default;
    };
    struct Kept {
        const BitmapData* picture;
        Turn turn;
        std::uint64_t version;
        std::unique_ptr<BitmapData> turned;
        bool used;
    };

    static std::optional<Turn> turnOf(const Matrix& m);
    static Placed place(const Kept& kept, int x, int y);
    static void fill(BitmapData& target, const BitmapData& source, const Turn& turn);

    std::vector<Kept> _kept;
};

} // namespace platform::display
