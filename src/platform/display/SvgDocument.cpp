#include "platform/display/SvgDocument.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>

namespace platform::display {

namespace {

constexpr std::size_t KEPT_RASTERS = 4;

bool opaque(cairo_surface_t* surface) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

// A turn within rounding of a quarter turn or a mirror to a whole pixel, made exact.
Matrix snappedToQuarterTurns(Matrix m) {
    constexpr double ROUNDING = 1e-9;
    for (double* v : {&m.a, &m.b, &m.c, &m.d, &m.tx, &m.ty}) {
        if (std::abs(*v - std::round(*v)) < ROUNDING) {
            *v = std::round(*v);
        }
    }
    return m;
}

// A handle with a size, or null with the reason.
RsvgHandle* sized(RsvgHandle* handle, GError* failure, const std::string& name, double& width, double& height,
                  std::string& error) {
    if (!handle) {
        error = name + ": " + (failure ? failure->message : "cannot be read");
        if (failure) {
            g_error_free(failure);
        }
        return nullptr;
    }
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
        g_object_unref(handle);
        error = name + ": the picture has no width and height";
        return nullptr;
    }
    return handle;
}

// Whether the picture names a property that librsvg draws through a group layer of its own: a
// clip path, a mask, a filter, a blend mode, isolation or a group opacity (not the fill's,
// stroke's, stop's or flood's). Telling it from the text may err towards yes, never towards no.
bool namesLayers(const std::string& svg) {
    static const std::regex LAYERED{
        R"((clip-path|mask|filter|mix-blend-mode|isolation|(^|[^-a-z])opacity)\s*[=:])", std::regex::icase};
    return std::regex_search(svg, LAYERED);
}

} // namespace

std::shared_ptr<SvgDocument> SvgDocument::load(const std::string& path, std::string& error) {
    GError* failure = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &failure);
    double width = 0, height = 0;
    if (!sized(handle, failure, path, width, height, error)) {
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that librsvg read but that cannot be read here again is taken to have layers.
    const bool layered = text.empty() || namesLayers(text);
    return std::shared_ptr<SvgDocument>(new SvgDocument(handle, width, height, layered));
}

std::shared_ptr<SvgDocument> SvgDocument::fromData(const std::string& data, const std::string& name,
                                                   std::string& error) {
    GError* failure = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &failure);
    double width = 0, height = 0;
    if (!sized(handle, failure, name, width, height, error)) {
        return nullptr;
    }
    return std::shared_ptr<SvgDocument>(new SvgDocument(handle, width, height, namesLayers(data)));
}

SvgDocument::SvgDocument(RsvgHandle* handle, double width, double height, bool layered)
    : _handle(handle), _width(width), _height(height), _layered(layered) {}

SvgDocument::~SvgDocument() {
    for (auto& raster : _rasters) {
        release(raster);
    }
    g_object_unref(_handle);
}

void SvgDocument::release(Raster& raster) {
    cairo_pattern_destroy(raster.pattern);
    if (raster.opaqueView) {
        cairo_surface_destroy(raster.opaqueView);
    }
    cairo_surface_destroy(raster.surface);
}

void SvgDocument::render(cairo_t* cr) const {
    const RsvgRectangle viewport{0, 0, _width, _height};
    rsvg_handle_render_document(_handle, cr, &viewport, nullptr);
}

bool SvgDocument::fitsRaster(const Matrix& toTarget) const {
    const Matrix linear{toTarget.a, toTarget.b, toTarget.c, toTarget.d, 0, 0};
    const Rectangle area = linear.apply(Rectangle{0, 0, _width, _height});
    return std::isfinite(area.width) && std::isfinite(area.height) &&
           (area.width + 2) * (area.height + 2) <= MAX_RASTER_PIXELS;
}

const SvgDocument::Raster& SvgDocument::rasterFor(const Matrix& toTarget) const {
    for (std::size_t i = 0; i < _rasters.size(); ++i) {
        const Raster& r = _rasters[i];
        if (r.a == toTarget.a && r.b == toTarget.b && r.c == toTarget.c && r.d == toTarget.d) {
            if (i + 1 != _rasters.size()) {
                const Raster found = r;
                _rasters.erase(_rasters.begin() + static_cast<std::ptrdiff_t>(i));
                _rasters.push_back(found);
            }
            return _rasters.back();
        }
    }
    if (_rasters.size() >= KEPT_RASTERS) {
        release(_rasters.front());
        _rasters.erase(_rasters.begin());
    }
    // Room for every kept raster at once, so that a picture drawn at a changing scale (a pulse,
    // a zoom) reuses it.
    _rasters.reserve(KEPT_RASTERS);
    const Matrix linear{toTarget.a, toTarget.b, toTarget.c, toTarget.d, 0, 0};
    const Rectangle area = linear.apply(Rectangle{0, 0, _width, _height});
    const int left = static_cast<int>(std::floor(area.x));
    const int top = static_cast<int>(std::floor(area.y));
    const int width = std::max(1, static_cast<int>(std::ceil(area.right())) - left);
    const int height = std::max(1, static_cast<int>(std::ceil(area.bottom())) - top);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    renderUnder(cr, linear.then(Matrix::translation(-left, -top)),
                Rectangle{0, 0, double(width), double(height)});
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_t* opaqueView = nullptr;
    if (opaque(surface)) {
        opaqueView =
            cairo_image_surface_create_for_data(cairo_image_surface_get_data(surface), CAIRO_FORMAT_RGB24,
                                                width, height, cairo_image_surface_get_stride(surface));
    }
    _rasters.push_back({toTarget.a, toTarget.b, toTarget.c, toTarget.d, left, top, surface, opaqueView,
                        cairo_pattern_create_for_surface(opaqueView ? opaqueView : surface)});
    return _rasters.back();
}

void SvgDocument::renderUnder(cairo_t* cr, const Matrix& toTarget, const Rectangle& visible) const {
    const bool unturned = toTarget.b == 0 && toTarget.c == 0 && toTarget.a > 0 && toTarget.d > 0;
    if (unturned || !_layered) {
        cairo_save(cr);
        const cairo_matrix_t m{toTarget.a, toTarget.b, toTarget.c, toTarget.d, toTarget.tx, toTarget.ty};
        cairo_set_matrix(cr, &m);
        render(cr);
        cairo_restore(cr);
        return;
    }
    // The group layers librsvg makes come out empty or misplaced (or abort) under a transform
    // that turns or flips, so such a picture is drawn upright at the scale it has along each of
    // its own axes, and its pixels are turned into place. Plain paths stay vectors at any turn.
    const double scaleX = std::hypot(toTarget.a, toTarget.b);
    const double scaleY = std::hypot(toTarget.c, toTarget.d);
    if (!(scaleX > 0) || !(scaleY > 0)) {
        return;
    }
    const Matrix turn = snappedToQuarterTurns({toTarget.a / scaleX, toTarget.b / scaleX, toTarget.c / scaleY,
                                               toTarget.d / scaleY, toTarget.tx, toTarget.ty});
    const bool wholePixels = turn.a == std::round(turn.a) && turn.b == std::round(turn.b) &&
                             turn.c == std::round(turn.c) && turn.d == std::round(turn.d) &&
                             turn.tx == std::round(turn.tx) && turn.ty == std::round(turn.ty);
    // The part of the upright picture that lands in `visible`, one pixel wider for the smoothing.
    const Rectangle needed =
        turn.inverted().apply(visible).intersection(Rectangle{0, 0, scaleX * _width, scaleY * _height});
    if (needed.isEmpty()) {
        return;
    }
    const int left = static_cast<int>(std::floor(needed.x)) - 1;
    const int top = static_cast<int>(std::floor(needed.y)) - 1;
    const int width = static_cast<int>(std::ceil(needed.right())) + 1 - left;
    const int height = static_cast<int>(std::ceil(needed.bottom())) + 1 - top;
    cairo_surface_t* upright = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* uprightCr = cairo_create(upright);
    const cairo_matrix_t uprightMatrix{scaleX, 0, 0, scaleY, double(-left), double(-top)};
    cairo_set_matrix(uprightCr, &uprightMatrix);
    render(uprightCr);
    cairo_destroy(uprightCr);

    cairo_save(cr);
    const cairo_matrix_t turnMatrix{turn.a, turn.b, turn.c, turn.d, turn.tx, turn.ty};
    cairo_set_matrix(cr, &turnMatrix);
    cairo_set_source_surface(cr, upright, left, top);
    // Quarter turns and mirrors to a whole pixel keep every pixel as drawn.
    cairo_pattern_set_filter(cairo_get_source(cr), wholePixels ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top, width, height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(upright);
}

} // namespace platform::display
