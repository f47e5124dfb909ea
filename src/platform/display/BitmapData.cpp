/*
 * Keeps a picture's pixels, premultiplied, in a Cairo image surface and lets callers read rows,
 * write rows in place, or paint through a Cairo context that is kept between paintings. PixelWrite
 * and Painting are scoped: their destructors tell Cairo about the change and take a new version,
 * by which holders of derived drawings see that theirs is stale. The copying, drawing and
 * filtering methods are built on these two, so a scope has to end before its result is used
 * elsewhere.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/FilterProcessor.h"
#include "platform/display/PixelOps.h"
#include "platform/display/Renderer.h"

#include <cmath>

namespace platform::display {

// The surface is declared after the sizes and so is created from the clamped values: a width of -5
// gives 0.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _transparent(transparent),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height)) {
    fillRect(rect(), fillColor);
}

BitmapData::~BitmapData() {
    // The opaque view borrows the surface's pixel memory without holding a reference, so it has to
    // go before the surface does.
    dropContext();
    dropPattern();
    cairo_surface_destroy(_surface);
}

// One counter serves all pictures, which is what makes a version unique among them and not just
// within one.
std::uint64_t BitmapData::nextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

void BitmapData::dropPattern() {
    if (_pattern) {
        cairo_pattern_destroy(_pattern);
        _pattern = nullptr;
    }
    if (_opaqueView) {
        cairo_surface_destroy(_opaqueView);
        _opaqueView = nullptr;
    }
}

void BitmapData::dropContext() {
    if (_context) {
        cairo_destroy(_context);
        _context = nullptr;
    }
}

void BitmapData::touch() {
    cairo_surface_mark_dirty(_surface);
    if (_opaqueView) {
        // The view is a separate Cairo surface over the same memory, so it has to be told of the
        // change as well.
        cairo_surface_mark_dirty(_opaqueView);
    }
    _version = nextVersion();
}

BitmapData::Pixels BitmapData::pixels() const {
    // Cairo may still hold drawing back; the flush brings it into memory before the pixels are
    // read directly.
    cairo_surface_flush(_surface);
    return {cairo_image_surface_get_data(_surface), cairo_image_surface_get_stride(_surface), _width,
            _height};
}

BitmapData::PixelWrite BitmapData::writePixels() {
    return PixelWrite(*this);
}

BitmapData::PixelWrite::PixelWrite(BitmapData& picture) : _picture(picture) {
    cairo_surface_flush(picture._surface);
    _data = cairo_image_surface_get_data(picture._surface);
    _stride = cairo_image_surface_get_stride(picture._surface);
}

BitmapData::PixelWrite::~PixelWrite() {
    // The version moves once per access, however many pixels were written through it.
    _picture.touch();
}

BitmapData::Painting BitmapData::paint() {
    return Painting(*this);
}

BitmapData::Painting::Painting(BitmapData& picture) : _picture(picture) {
    if (!picture._context) {
        picture._context = cairo_create(picture._surface);
    }
    _context = picture._context;
    // Clip, matrix, source and operator set during this painting are undone at its end, so the
    // kept context starts the next one clean.
    cairo_save(_context);
}

BitmapData::Painting::~Painting() {
    cairo_restore(_context);
    cairo_surface_flush(_picture._surface);
    _picture.touch();
}

std::shared_ptr<BitmapData> BitmapData::readPng(const std::string& path) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    // On failure Cairo returns an error surface, not null, so the status is asked and even that
    // surface is destroyed.
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        return nullptr;
    }
    const int width = cairo_image_surface_get_width(loaded);
    const int height = cairo_image_surface_get_height(loaded);
    // A PNG may load in another pixel format; painting it into a new picture brings it to ARGB32,
    // which the row access expects.
    auto result = std::make_shared<BitmapData>(width, height, true, 0);
    {
        const Painting painting = result->paint();
        cairo_t* cr = painting.context();
        cairo_set_source_surface(cr, loaded, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    }
    cairo_surface_destroy(loaded);
    return result;
}

bool BitmapData::writePng(const std::string& path) const {
    cairo_surface_flush(_surface);
    return cairo_surface_write_to_png(_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// The picture owns the pattern and callers must not destroy it. It survives writes because it
// refers to the live pixels, and is dropped when the picture is disposed or destroyed.
cairo_pattern_t* BitmapData::pattern() const {
    if (_pattern) {
        return _pattern;
    }
    // Every way of writing an opaque picture keeps its alpha full, so reading the pixels
    // without alpha shows the same colours.
    if (!_transparent && _width > 0 && _height > 0) {
        cairo_surface_flush(_surface);
        _opaqueView =
            cairo_image_surface_create_for_data(cairo_image_surface_get_data(_surface), CAIRO_FORMAT_RGB24,
                                                _width, _height, cairo_image_surface_get_stride(_surface));
    }
    _pattern = cairo_pattern_create_for_surface(_opaqueView ? _opaqueView : _surface);
    return _pattern;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    return PixelOps::unpremultiply(pixels().row(y)[x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    // The temporary writer lives to the end of this statement, so the version moves after the
    // pixel is stored. On an opaque picture 0x00123456 is stored as 0xFF123456.
    writePixels().row(y)[x] = PixelOps::premultiply(_transparent ? argb : argb | 0xFF000000);
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb) {
    // The clipped edges are whole numbers, so the casts below lose nothing; right and bottom are
    // exclusive.
    const Rectangle r = clipToPicture(area);
    if (r.isEmpty()) {
        return;
    }
    const std::uint32_t pixel = PixelOps::premultiply(_transparent ? argb : argb | 0xFF000000);
    const PixelWrite write = writePixels();
    for (int y = int(r.y); y < int(r.bottom()); ++y) {
        std::uint32_t* line = write.row(y);
        std::fill(line + int(r.x), line + int(r.right()), pixel);
    }
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint,
                            bool mergeAlpha) {
    if (&source == this) {
        // Cairo cannot read and write one surface at once.
        const auto copy = clone();
        copyPixels(*copy, sourceRect, destPoint, mergeAlpha);
        return;
    }
    // Clip against both pictures, keeping the source and destination rectangles aligned.
    Rectangle from = sourceRect.intersection(source.rect());
    // The offset comes from the unclipped rectangle, so clipping does not move pixels: a source
    // rectangle starting at -2 and sent to 0 gives dx 2, and source column 0 lands in column 2.
    const double dx = destPoint.x - sourceRect.x;
    const double dy = destPoint.y - sourceRect.y;
    Rectangle to = Rectangle{from.x + dx, from.y + dy, from.width, from.height}.intersection(rect());
    to = {std::round(to.x), std::round(to.y), std::round(to.width), std::round(to.height)};
    if (to.isEmpty()) {
        return;
    }
    {
        const Painting painting = paint();
        cairo_t* cr = painting.context();
        // The clip bounds the SOURCE operator, which would otherwise clear the picture wherever
        // the source surface has no pixels.
        cairo_rectangle(cr, to.x, to.y, to.width, to.height);
        cairo_clip(cr);
        cairo_set_source_surface(cr, source._surface, std::round(dx), std::round(dy));
        cairo_set_operator(cr, mergeAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    }
    // Done after the painting has ended, because makeOpaque() works on the memory directly.
    // Copying translucent pixels with SOURCE would otherwise leave alpha below full.
    if (!_transparent) {
        makeOpaque(to);
    }
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform* colorTransform,
                      std::optional<Rectangle> clipRect, bool smoothing) {
    const Painting painting = paint();
    cairo_t* cr = painting.context();
    // Set before any matrix is applied, so the clip rectangle is in this picture's pixels.
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    Renderer renderer;
    renderer.renderObject(source, cr, matrix, colorTransform, smoothing);
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform* colorTransform,
                      std::optional<Rectangle> clipRect, bool smoothing) {
    std::unique_ptr<BitmapData> tinted;
    // Cairo can apply a plain alpha factor while painting; any other transform is worked into a
    // temporary copy first, leaving the source untouched.
    if (colorTransform && !colorTransform->isAlphaOnly()) {
        tinted = std::make_unique<BitmapData>(source.width(), source.height(), true, 0);
        tinted->copyPixels(source, source.rect(), {0, 0});
        const PixelWrite write = tinted->writePixels();
        for (int y = 0; y < tinted->height(); ++y) {
            std::uint32_t* line = write.row(y);
            for (int x = 0; x < tinted->width(); ++x) {
                line[x] = PixelOps::transform(line[x], *colorTransform);
            }
        }
    }
    const Painting painting = paint();
    cairo_t* cr = painting.context();
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    const cairo_matrix_t m{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(cr, &m);
    // Set after the transform, because Cairo fixes a source to the matrix in force when it is set.
    // The filter belongs to this new source pattern and so comes after it.
    cairo_set_source_surface(cr, tinted ? tinted->_surface : source._surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(
        cr, colorTransform && colorTransform->isAlphaOnly() ? colorTransform->alphaMultiplier : 1);
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point destPoint,
                             const BitmapFilter& filter) {
    const Rectangle from = sourceRect.intersection(source.rect());
    if (from.isEmpty()) {
        return;
    }
    // Filter a copy so that source and destination may be the same picture.
    BitmapData work(int(std::ceil(from.width)), int(std::ceil(from.height)), true, 0);
    work.copyPixels(source, from, {0, 0});
    FilterProcessor processor;
    processor.apply(work, filter);
    // Replaces the pixels at the destination, alpha included, instead of blending over them.
    copyPixels(work, work.rect(), destPoint);
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto copy = std::make_shared<BitmapData>(_width, _height, _transparent, 0);
    // The copy is a different object, so copyPixels() does not take its self-copy branch, which
    // would call clone() again.
    copy->copyPixels(*this, rect(), {0, 0});
    return copy;
}

void BitmapData::dispose() {
    dropContext();
    dropPattern();
    cairo_surface_destroy(_surface);
    _width = _height = 0;
    // An empty surface takes the old one's place, so later calls still have a valid one to work
    // on.
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    touch();
}

Rectangle BitmapData::clipToPicture(const Rectangle& area) const {
    const Rectangle r = area.intersection(rect());
    if (r.isEmpty()) {
        return {};
    }
    // Edges are rounded, not the size, so adjoining areas neither overlap nor leave a gap: x 0.6
    // with width 1.8 ends at 2.4 and becomes 1 to 2, a width of 1.
    const double left = std::round(r.x);
    const double top = std::round(r.y);
    return {left, top, std::round(r.right()) - left, std::round(r.bottom()) - top};
}

void BitmapData::makeOpaque(const Rectangle& area) {
    const Rectangle r = clipToPicture(area);
    const PixelWrite write = writePixels();
    for (int y = int(r.y); y < int(r.bottom()); ++y) {
        std::uint32_t* line = write.row(y);
        for (int x = int(r.x); x < int(r.right()); ++x) {
            // The stored channels are scaled by alpha, so they are scaled back first: 0x55550000
            // becomes 0x55FF0000, then 0xFFFF0000. At full alpha the premultiplied value is the
            // same as the plain one.
            line[x] = PixelOps::unpremultiply(line[x]) | 0xFF000000;
        }
    }
}

} // namespace platform::display
