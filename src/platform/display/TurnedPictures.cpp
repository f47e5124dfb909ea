#include "platform/display/TurnedPictures.h"

#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {

// How far from a whole number a matrix entry may be and still count as one: turning by 90
// degrees in floating point leaves cosines of about 1e-16, far below a sixteenth of a pixel
// across any picture.
constexpr double WHOLE = 1e-9;

std::optional<int> unit(double value) {
    const double rounded = std::round(value);
    if (std::abs(value - rounded) > WHOLE || std::abs(rounded) > 1) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

bool whole(double value) {
    return std::isfinite(value) && std::abs(value - std::round(value)) <= WHOLE;
}

} // namespace

std::optional<TurnedPictures::Turn> TurnedPictures::turnOf(const Matrix& m) {
    const auto a = unit(m.a), b = unit(m.b), c = unit(m.c), d = unit(m.d);
    if (!a || !b || !c || !d || !whole(m.tx) || !whole(m.ty)) {
        return std::nullopt;
    }
    // Each axis of the picture goes onto exactly one axis of the target.
    const bool straight = *b == 0 && *c == 0 && *a != 0 && *d != 0;
    const bool across = *a == 0 && *d == 0 && *b != 0 && *c != 0;
    if (!straight && !across) {
        return std::nullopt;
    }
    const Turn turn{*a, *b, *c, *d};
    if (turn == Turn{1, 0, 0, 1}) {
        return std::nullopt;
    }
    return turn;
}

std::optional<TurnedPictures::Placed> TurnedPictures::placed(const BitmapData& picture,
                                                             const Matrix& toTarget) {
    const auto turn = turnOf(toTarget);
    const int width = picture.width();
    const int height = picture.height();
    if (!turn || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const int turnedWidth = std::abs(turn->a) * width + std::abs(turn->c) * height;
    const int turnedHeight = std::abs(turn->b) * width + std::abs(turn->d) * height;
    const int x = static_cast<int>(std::round(toTarget.tx)) + std::min(0, turn->a * width) +
                  std::min(0, turn->c * height);
    const int y = static_cast<int>(std::round(toTarget.ty)) + std::min(0, turn->b * width) +
                  std::min(0, turn->d * height);

    auto found = std::find_if(_kept.begin(), _kept.end(), [&](const Kept& kept) {
        return kept.picture == &picture && kept.turn == *turn;
    });
    if (found == _kept.end()) {
        _kept.push_back({&picture, *turn, 0, nullptr, false});
        found = std::prev(_kept.end());
    }
    Kept& kept = *found;
    kept.used = true;
    // Of the picture's own kind, so that an opaque picture's copy is read as having no alpha too.
    const bool fits = kept.turned != nullptr && kept.turned->width() == turnedWidth &&
                      kept.turned->height() == turnedHeight &&
                      kept.turned->transparent() == picture.transparent();
    if (fits && kept.version == picture.version()) {
        return place(kept, x, y);
    }
    if (!fits) {
        kept.turned = std::make_unique<BitmapData>(turnedWidth, turnedHeight, picture.transparent(), 0);
    }
    kept.version = picture.version();
    fill(*kept.turned, picture, *turn);
    return place(kept, x, y);
}

TurnedPictures::Placed TurnedPictures::place(const Kept& kept, int x, int y) {
    cairo_pattern_t* pattern = kept.turned->pattern();
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, -x, -y);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
    return {pattern, x, y, kept.turned->width(), kept.turned->height()};
}

void TurnedPictures::fill(BitmapData& target, const BitmapData& source, const Turn& turn) {
    const BitmapData::Pixels from = source.pixels();
    const BitmapData::PixelWrite to = target.writePixels();
    const int width = from.width();
    const int height = from.height();
    // The centre of source pixel (u, v) lands in the target pixel (a u + c v + x0, b u + d v + y0):
    // a reversed axis counts down from its far end.
    const int x0 = (turn.a < 0 ? width - 1 : 0) + (turn.c < 0 ? height - 1 : 0);
    const int y0 = (turn.b < 0 ? width - 1 : 0) + (turn.d < 0 ? height - 1 : 0);
    // Walked the other way round, target row by target row: the turn is its own transpose, so
    // target pixel (x, y) takes source pixel (a (x − x0) + b (y − y0), c (x − x0) + d (y − y0)).
    // Writing whole rows and striding through the source is what keeps this a quarter of the
    // time of writing down the target's columns.
    const std::ptrdiff_t sourceStride = from.stride() / 4;
    const std::ptrdiff_t stepX = turn.a + turn.c * sourceStride;
    const std::ptrdiff_t stepY = turn.b + turn.d * sourceStride;
    const std::uint32_t* const pixels = from.row(0);
    // The source pixel that target pixel (0, 0) takes, one of the picture's corners, counted from
    // its first pixel.
    const std::ptrdiff_t origin = -(turn.a * x0 + turn.b * y0) - (turn.c * x0 + turn.d * y0) * sourceStride;
    const int turnedWidth = to.width();
    const int turnedHeight = to.height();
    for (int y = 0; y < turnedHeight; ++y) {
        std::uint32_t* const line = to.row(y);
        std::ptrdiff_t at = origin + y * stepY;
        for (int x = 0; x < turnedWidth; ++x, at += stepX) {
            line[x] = pixels[at];
        }
    }
}

void TurnedPictures::trim() {
    std::erase_if(_kept, [](Kept& kept) {
        if (kept.used) {
            kept.used = false;
            return false;
        }
        return true;
    });
}

} // namespace platform::display
