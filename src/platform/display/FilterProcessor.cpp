/*
 * Changes a picture's pixels in place by blur, glow or gradient bevel, chosen by the filter's
 * runtime type; a filter of another type leaves the pixels as they are. Pixels are 32-bit words
 * with alpha in the top byte and colours premultiplied by it. All three effects copy one channel
 * into the shared _plane, blur it there through blurPlane and boxPass, and combine the result with
 * the picture. As _plane and _line are reused by each call, one processor can serve only one call
 * at a time.
 */
#include "platform/display/FilterProcessor.h"

#include "platform/display/BlurFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/GradientBevelFilter.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {

// Half the blur size, rounded: 4 gives radius 2 and so a window of 5 pixels, 1 gives radius 1, and
// anything below 1, negative values included, gives 0, which means no blur on that axis.
int radiusOf(double blur) {
    return std::max(0, static_cast<int>(std::lround(blur / 2)));
}

// The bevel's colour gradient over positions 0 to 255: each colour at its ratio (spread evenly
// when the ratios do not match the colours), colour and alpha interpolated in between. A colour
// without an alpha is opaque.
class GradientMap {
public:
    struct Tint {
        std::uint32_t color;
        double alpha;
    };

    // Three colours without matching ratios land at 0, 127.5 and 255. A single one lands at 0,
    // which also avoids dividing by count - 1.
    explicit GradientMap(const GradientBevelFilter& filter) {
        const std::size_t count = filter.colors.size();
        for (std::size_t i = 0; i < count; ++i) {
            const double ratio = filter.ratios.size() == count ? filter.ratios[i]
                                 : count > 1                   ? 255.0 * i / (count - 1)
                                                               : 0;
            _stops.push_back({filter.colors[i], i < filter.alphas.size() ? filter.alphas[i] : 1, ratio});
        }
    }

    // Needs at least one stop, and ratios in ascending order, as it takes the first stop at or
    // beyond the position. With stops at 0 and 127.5, position 63.75 gives t = 0.5. Positions
    // outside the stops take the nearest end colour.
    Tint at(double position) const {
        if (position <= _stops.front().ratio) {
            return {_stops.front().color, _stops.front().alpha};
        }
        for (std::size_t i = 1; i < _stops.size(); ++i) {
            const Stop& low = _stops[i - 1];
            const Stop& high = _stops[i];
            if (position <= high.ratio) {
                const double t =
                    high.ratio > low.ratio ? (position - low.ratio) / (high.ratio - low.ratio) : 1;
                return {blend(low.color, high.color, t), low.alpha + (high.alpha - low.alpha) * t};
            }
        }
        return {_stops.back().color, _stops.back().alpha};
    }

private:
    struct Stop {
        std::uint32_t color;
        double alpha;
        double ratio;
    };

    // Mixes the three colour bytes separately so that none carries into the next: 0 and 255 at t =
    // 0.5 give 128. The top byte stays 0, as alpha travels apart in Tint.
    static std::uint32_t blend(std::uint32_t a, std::uint32_t b, double t) {
        std::uint32_t out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const double low = (a >> shift) & 0xFF;
            const double high = (b >> shift) & 0xFF;
            out |= static_cast<std::uint32_t>(std::lround(low + (high - low) * t)) << shift;
        }
        return out;
    }

    std::vector<Stop> _stops;
};

} // namespace

void FilterProcessor::apply(BitmapData& picture, const BitmapFilter& filter) {
    const BitmapData::PixelWrite pixels = picture.writePixels();
    if (const auto* b = dynamic_cast<const BlurFilter*>(&filter)) {
        blur(pixels, b->blurX, b->blurY, b->quality);
    } else if (const auto* g = dynamic_cast<const GlowFilter*>(&filter)) {
        glow(pixels, *g);
    } else if (const auto* v = dynamic_cast<const GradientBevelFilter*>(&filter)) {
        bevel(pixels, *v);
    }
}

void FilterProcessor::blur(const BitmapData::PixelWrite& pixels, double blurX, double blurY, int passes) {
    const int width = pixels.width();
    const int height = pixels.height();
    // The stride comes in bytes and is used in words. Picture rows may be longer than the width,
    // while _plane is packed without gaps, hence the two different index formulas.
    const int stride = pixels.stride() / 4;
    std::uint32_t* data = pixels.row(0);
    _plane.resize(static_cast<std::size_t>(width) * height);
    // Premultiplied channels blur independently, one 8-bit plane at a time.
    for (int shift = 0; shift < 32; shift += 8) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                _plane[y * width + x] = (data[y * stride + x] >> shift) & 0xFF;
            }
        }
        // Alpha gets the same window and rounding as the colours, so a colour that did not exceed
        // its alpha before does not exceed it afterwards.
        blurPlane(_plane, width, height, blurX, blurY, passes);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint32_t& word = data[y * stride + x];
                word = (word & ~(0xFFu << shift)) | (std::uint32_t(_plane[y * width + x]) << shift);
            }
        }
    }
}

// A sliding sum makes the cost independent of the radius. The stride is the distance between
// neighbours: 1 along a row, the plane's width down a column.
void FilterProcessor::boxPass(std::uint8_t* data, int count, int stride, int radius) {
    const int size = 2 * radius + 1;
    // The results overwrite data while later windows still need the old values, so the sum reads
    // from this copy.
    _line.resize(count);
    for (int i = 0; i < count; ++i) {
        _line[i] = data[i * stride];
    }
    std::uint32_t sum = 0;
    // Starts with the window just before the first element, which reaches indexes 0 to radius - 1;
    // the loop then adds one value in front and drops one behind.
    for (int i = 0; i < std::min(radius, count); ++i) {
        sum += _line[i];
    }
    for (int i = 0; i < count; ++i) {
        if (i + radius < count) {
            sum += _line[i + radius];
        }
        if (i - radius - 1 >= 0) {
            sum -= _line[i - radius - 1];
        }
        // Always divides by the full window, so places beyond the ends count as 0 and edges fade:
        // with radius 1, a line of 255s begins with (510 + 1) / 3 = 170. Adding size / 2 rounds to
        // nearest.
        data[i * stride] = static_cast<std::uint8_t>((sum + size / 2) / size);
    }
}

void FilterProcessor::blurPlane(std::vector<std::uint8_t>& plane, int width, int height, double blurX,
                                double blurY, int passes) {
    const int rx = radiusOf(blurX);
    const int ry = radiusOf(blurY);
    // Runs at least once, even for a quality of 0. Repeating the box blur brings it closer to a
    // smooth bell curve and spreads it further.
    for (int pass = 0; pass < std::max(passes, 1); ++pass) {
        if (rx > 0) {
            for (int y = 0; y < height; ++y) {
                boxPass(plane.data() + y * width, width, 1, rx);
            }
        }
        if (ry > 0) {
            for (int x = 0; x < width; ++x) {
                boxPass(plane.data() + x, height, width, ry);
            }
        }
    }
}

void FilterProcessor::glow(const BitmapData::PixelWrite& pixels, const GlowFilter& filter) {
    const int width = pixels.width();
    const int height = pixels.height();
    const int stride = pixels.stride() / 4;
    std::uint32_t* data = pixels.row(0);
    _plane.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t a = data[y * stride + x] >> 24;
            // An inner glow starts from the uncovered area, so that the blur carries it inwards
            // across the object's edges; an outer one starts from the object's own cover.
            _plane[y * width + x] = filter.inner ? 255 - a : a;
        }
    }
    blurPlane(_plane, width, height, filter.blurX, filter.blurY, filter.quality);
    const double r = ((filter.color >> 16) & 0xFF) / 255.0;
    const double g = ((filter.color >> 8) & 0xFF) / 255.0;
    const double b = (filter.color & 0xFF) / 255.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t& pixel = data[y * stride + x];
            const double srcA = (pixel >> 24) / 255.0;
            // Strength is capped before alpha applies, so alpha remains the upper limit: a plane
            // value of 102 (0.4) at strength 3 is cut from 1.2 to 1, and alpha 0.5 makes it 0.5.
            double glowA = std::min(1.0, _plane[y * width + x] / 255.0 * filter.strength) * filter.alpha;
            if (filter.inner) {
                // Keeps the inner glow off pixels the object does not cover.
                glowA *= srcA;
            }
            const double sr = ((pixel >> 16) & 0xFF) / 255.0;
            const double sg = ((pixel >> 8) & 0xFF) / 255.0;
            const double sb = (pixel & 0xFF) / 255.0;
            double outA, outR, outG, outB;
            if (filter.inner) {
                // The glow lies over the object's own pixels, inside them.
                const double keep = filter.knockout ? 0 : 1 - glowA;
                outA = filter.knockout ? glowA : srcA;
                outR = r * glowA + sr * keep;
                outG = g * glowA + sg * keep;
                outB = b * glowA + sb * keep;
            } else if (filter.knockout) {
                // Only the part of the glow that the object does not hide remains, so the object
                // leaves a hole in it.
                const double shown = glowA * (1 - srcA);
                outA = shown, outR = r * shown, outG = g * shown, outB = b * shown;
            } else {
                // The object over its halo.
                outA = srcA + glowA * (1 - srcA);
                outR = sr + r * glowA * (1 - srcA);
                outG = sg + g * glowA * (1 - srcA);
                outB = sb + b * glowA * (1 - srcA);
            }
            // Clamping keeps a channel within its byte, since a larger value would spill into the
            // neighbouring one when shifted; adding 0.5 rounds to nearest.
            const auto byte = [](double v) {
                return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
            };
            pixel = (byte(outA) << 24) | (byte(outR) << 16) | (byte(outG) << 8) | byte(outB);
        }
    }
}

void FilterProcessor::bevel(const BitmapData::PixelWrite& pixels, const GradientBevelFilter& filter) {
    // GradientMap reads its first stop without checking, so it must not be built from an empty
    // colour list.
    if (filter.colors.empty()) {
        return;
    }
    const int width = pixels.width();
    const int height = pixels.height();
    const int stride = pixels.stride() / 4;
    std::uint32_t* data = pixels.row(0);
    _plane.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            _plane[y * width + x] = data[y * stride + x] >> 24;
        }
    }
    blurPlane(_plane, width, height, filter.blurX, filter.blurY, filter.quality);
    const double radians = filter.angle * 3.14159265358979323846 / 180.0;
    // The offset is in whole pixels: angle 45 and distance 4 give 2.83 each way, so 3 and 3. When
    // both round to 0 the slope is 0 everywhere and the whole object takes the gradient's middle.
    const int dx = static_cast<int>(std::lround(std::cos(radians) * filter.distance));
    const int dy = static_cast<int>(std::lround(std::sin(radians) * filter.distance));
    const GradientMap map(filter);
    // Reads beyond the picture repeat its border pixel, so the border itself does not count as an
    // edge.
    const auto at = [&](int x, int y) -> double {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return _plane[y * width + x] / 255.0;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t& pixel = data[y * stride + x];
            const double srcA = (pixel >> 24) / 255.0;
            // Uncovered pixels stay untouched, which keeps the bevel inside the object.
            if (srcA == 0) {
                continue;
            }
            // Edges facing the light see less cover behind them than in front; they take the
            // gradient's start, edges turned away its end, and flat cover its middle.
            const double slope =
                std::clamp((at(x + dx, y + dy) - at(x - dx, y - dy)) * filter.strength, -1.0, 1.0);
            // Maps slope 1 to position 0, slope 0 to 127.5 and slope -1 to 255; a slope of 0.5
            // gives 63.75.
            const GradientMap::Tint tint = map.at((1 - slope) * 127.5);
            const double amount = tint.alpha * srcA;
            const auto mix = [&](int shift) {
                const double src = ((pixel >> shift) & 0xFF) / 255.0;
                // The tint is premultiplied by the pixel's alpha to match the source, so the mix
                // of the two stays within that alpha.
                const double added = ((tint.color >> shift) & 0xFF) / 255.0 * srcA;
                return static_cast<std::uint32_t>(
                    std::clamp(src * (1 - amount) + added * amount, 0.0, 1.0) * 255 + 0.5);
            };
            // The three mixes read the old pixel before the assignment replaces it. Alpha is
            // carried over, so the outline does not change.
            pixel = (pixel & 0xFF000000) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
}

} // namespace platform::display
