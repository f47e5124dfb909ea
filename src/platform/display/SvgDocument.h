#pragma once

#include "platform/display/Matrix.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

typedef struct _RsvgHandle RsvgHandle;

namespace platform::display {

// A vector picture read from an SVG file, drawn with librsvg. Rasters for the last few scales
// and turns it was drawn at are kept, so a picture that does not change size is rendered once.
class SvgDocument {
public:
    // Null, with the reason in `error`, when the file is missing or not an SVG with a size.
    static std::shared_ptr<SvgDocument> load(const std::string& path, std::string& error);
    // The same from the bytes of a file that was loaded from an address; `name` names it in the
    // error. With no file location, the picture can refer to no other file.
    static std::shared_ptr<SvgDocument> fromData(const std::string& data, const std::string& name,
                                                 std::string& error);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    double width() const { return _width; }
    double height() const { return _height; }

    // Draws the picture at its size into the current user space of `cr`.
    void render(cairo_t* cr) const;

    // Draws the picture under `toTarget` into `cr`, whose own matrix it replaces,
    // at least where it falls within `visible`; every transform shows what the upright picture
    // shows, turned.
    void renderUnder(cairo_t* cr, const Matrix& toTarget, const Rectangle& visible) const;

    // A raster of the picture under the linear part of `toTarget`, placed at `offset` from the
    // picture's origin; its pattern's matrix is the caller's to set.
    // The pattern reads the pixels as having no alpha where every one of them is opaque (a
    // background), so that laying them is a copy rather than a blend.
    struct Raster {
        double a, b, c, d;
        int offsetX, offsetY;
        cairo_surface_t* surface;
        cairo_surface_t* opaqueView;
        cairo_pattern_t* pattern;
    };
    const Raster& rasterFor(const Matrix& toTarget) const;
    // Whether a raster under this transform stays within MAX_RASTER_PIXELS.
    bool fitsRaster(const Matrix& toTarget) const;
    static constexpr double MAX_RASTER_PIXELS = 4096.0 * 4096.0;

private:
    SvgDocument(RsvgHandle* handle, double width, double height, bool layered);

    RsvgHandle* _handle;
    double _width;
    double _height;
    bool _layered;                        // whether it draws anything through a group layer of its own
    static void release(Raster& raster);

    mutable std::vector<Raster> _rasters; // most recently used last
};

using SvgDocumentPtr = std::shared_ptr<SvgDocument>;

} // namespace platform::display
