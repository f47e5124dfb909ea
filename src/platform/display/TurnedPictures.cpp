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

TurnedPictures::~TurnedPictures() {
    for (const Kept& kept : _kept) {
        release(kept);
    }
}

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
        _kept.push_back({&picture, *turn, 0, nullptr, nullptr, false});
        found = std::prev(_kept.end());
    }
    Kept& kept = *found;
    kept.used = true;
    if (kept.surface != nullptr && kept.version == picture.version() &&
        cairo_image_surface_get_width(kept.surface) == turnedWidth &&
        cairo_image_surface_get_height(kept.surface) == turnedHeight) {
        return place(kept, x, y);
    }
    // The pattern's surface, not the picture's own: an opaque picture is read as having no alpha.
    cairo_surface_t* source = nullptr;
    cairo_pattern_get_surface(picture.pattern(), &source);
    const cairo_format_t format = cairo_image_surface_get_format(source);
    if (kept.surface == nullptr || cairo_image_surface_get_width(kept.surface) != turnedWidth ||
        cairo_image_surface_get_height(kept.surface) != turnedHeight ||
        cairo_image_surface_get_format(kept.surface) != format) {
        release(kept);
        kept.surface = cairo_image_surface_create(format, turnedWidth, turnedHeight);
        kept.pattern = cairo_pattern_create_for_surface(kept.surface);
        cairo_pattern_set_filter(kept.pattern, CAIRO_FILTER_NEAREST);
        cairo_pattern_set_extend(kept.pattern, CAIRO_EXTEND_NONE);
    }
    kept.version = picture.version();
    fill(kept.surface, source, *turn);
    return place(kept, x, y);
}

TurnedPictures::Placed TurnedPictures::place(const Kept& kept, int x, int y) {
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, -x, -y);
    cairo_pattern_set_matrix(kept.pattern, &matrix);
    return {kept.pattern, x, y, cairo_image_surface_get_width(kept.surface),
            cairo_image_surface_get_height(kept.surface)};
}

void TurnedPictures::release(const Kept& kept) {
    if (kept.pattern != nullptr) {
        cairo_pattern_destroy(kept.pattern);
    }
    cairo_surface_destroy(kept.surface);
}

void TurnedPictures::fill(cairo_surface_t* target, cairo_surface_t* source, const Turn& turn) {
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    const int sourceStride = cairo_image_surface_get_stride(source);
    const int targetStride = cairo_image_surface_get_stride(target);
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(target);
    // The centre of source pixel (u, v) lands in the target pixel (a u + c v + x0, b u + d v + y0):
    // a reversed axis counts down from its far end.
    const int x0 = (turn.a < 0 ? width - 1 : 0) + (turn.c < 0 ? height - 1 : 0);
    const int y0 = (turn.b < 0 ? width - 1 : 0) + (turn.d < 0 ? height - 1 : 0);
    for (int v = 0; v < height; ++v) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(v) * sourceStride);
        for (int u = 0; u < width; ++u) {
            const int x = turn.a * u + turn.c * v + x0;
            const int y = turn.b * u + turn.d * v + y0;
            *reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * targetStride +
                                              static_cast<std::ptrdiff_t>(x) * 4) = row[u];
        }
    }
    cairo_surface_mark_dirty(target);
}

void TurnedPictures::trim() {
    std::erase_if(_kept, [](Kept& kept) {
        if (kept.used) {
            kept.used = false;
            return false;
        }
        release(kept);
        return true;
    });
}

} // namespace platform::display
