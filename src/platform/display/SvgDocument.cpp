#include "platform/display/SvgDocument.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace platform::display {

namespace {

constexpr std::size_t KEPT_RASTERS = 4;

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

} // namespace

std::shared_ptr<SvgDocument> SvgDocument::load(const std::string& path, std::string& error) {
    GError* failure = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &failure);
    double width = 0, height = 0;
    if (!sized(handle, failure, path, width, height, error)) {
        return nullptr;
    }
    return std::shared_ptr<SvgDocument>(new SvgDocument(handle, width, height));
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
    return std::shared_ptr<SvgDocument>(new SvgDocument(handle, width, height));
}

SvgDocument::SvgDocument(RsvgHandle* handle, double width, double height)
    : _handle(handle), _width(width), _height(height) {}

SvgDocument::~SvgDocument() {
    for (auto& raster : _rasters) {
        cairo_pattern_destroy(raster.pattern);
        cairo_surface_destroy(raster.surface);
    }
    g_object_unref(_handle);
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
        cairo_pattern_destroy(_rasters.front().pattern);
        cairo_surface_destroy(_rasters.front().surface);
        _rasters.erase(_rasters.begin());
    }
    const Matrix linear{toTarget.a, toTarget.b, toTarget.c, toTarget.d, 0, 0};
    const Rectangle area = linear.apply(Rectangle{0, 0, _width, _height});
    const int left = static_cast<int>(std::floor(area.x));
    const int top = static_cast<int>(std::floor(area.y));
    const int width = std::max(1, static_cast<int>(std::ceil(area.right())) - left);
    const int height = std::max(1, static_cast<int>(std::ceil(area.bottom())) - top);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const cairo_matrix_t m{linear.a, linear.b, linear.c, linear.d, double(-left), double(-top)};
    cairo_set_matrix(cr, &m);
    render(cr);
    cairo_destroy(cr);
    _rasters.push_back({toTarget.a, toTarget.b, toTarget.c, toTarget.d, left, top, surface,
                        cairo_pattern_create_for_surface(surface)});
    return _rasters.back();
}

} // namespace platform::display
