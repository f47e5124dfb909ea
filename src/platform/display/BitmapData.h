#pragma once

#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {

class DisplayObject;

// A picture of width × height pixels, with an alpha channel or opaque. Colours are 0xAARRGGBB
// (or 0xRRGGBB), not premultiplied. Pixel rectangles are clipped to the picture; calls with a
// rectangle outside it change nothing.
class BitmapData {
public:
    // A non-positive size gives an empty picture of 0 × 0.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // Reads a PNG file; null when it is missing or not a PNG.
    static std::shared_ptr<BitmapData> readPng(const std::string& path);
    // Writes the picture as PNG; false when the file cannot be written.
    bool writePng(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool transparent() const { return _transparent; }
    Rectangle rect() const { return {0, 0, double(_width), double(_height)}; }

    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    // 0 outside the picture.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgb) { setPixel32(x, y, 0xFF000000 | rgb); }
    void setPixel32(int x, int y, std::uint32_t argb);

    void fillRect(const Rectangle& rect, std::uint32_t argb);
    // Copies a rectangle of pixels; without mergeAlpha the source replaces what is there,
    // with it the source is laid over it.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint,
                    bool mergeAlpha = false);
    // Draws a display object in its own coordinates (its own placement is not applied),
    // through matrix, colour transform and clip rectangle, over what is there.
    void draw(const DisplayObject& source, const Matrix& matrix = {},
              const ColorTransform* colorTransform = nullptr,
              std::optional<Rectangle> clipRect = std::nullopt, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& matrix = {},
              const ColorTransform* colorTransform = nullptr,
              std::optional<Rectangle> clipRect = std::nullopt, bool smoothing = false);
    // Writes the filtered source rectangle at destPoint.
    void applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point destPoint,
                     const BitmapFilter& filter);

    std::shared_ptr<BitmapData> clone() const;
    // Frees the pixels; the picture becomes 0 × 0.
    void dispose();

    // The pixels as premultiplied ARGB32 rows, read-only, for as long as the picture keeps them.
    class Pixels {
    public:
        const std::uint32_t* row(int y) const {
            return reinterpret_cast<const std::uint32_t*>(_data + static_cast<std::ptrdiff_t>(y) * _stride);
        }
        const unsigned char* data() const { return _data; }
        int stride() const { return _stride; }
        int width() const { return _width; }
        int height() const { return _height; }

    private:
        friend class BitmapData;
        Pixels(const unsigned char* data, int stride, int width, int height)
            : _data(data), _stride(stride), _width(width), _height(height) {}
        const unsigned char* _data;
        int _stride;
        int _width;
        int _height;
    };
    Pixels pixels() const;

    // Writing the pixels in place, as premultiplied ARGB32 rows. When the access ends the picture
    // has a new version, so every copy kept of the old pixels (turned, in a layer, in a drawing)
    // is made again; an opaque picture's writer keeps alpha full.
    class PixelWrite {
    public:
        PixelWrite(const PixelWrite&) = delete;
        PixelWrite& operator=(const PixelWrite&) = delete;
        ~PixelWrite();
        std::uint32_t* row(int y) const {
            return reinterpret_cast<std::uint32_t*>(_data + static_cast<std::ptrdiff_t>(y) * _stride);
        }
        unsigned char* data() const { return _data; }
        int stride() const { return _stride; }
        int width() const { return _picture.width(); }
        int height() const { return _picture.height(); }

    private:
        friend class BitmapData;
        explicit PixelWrite(BitmapData& picture);
        BitmapData& _picture;
        unsigned char* _data;
        int _stride;
    };
    PixelWrite writePixels();

    // Drawing into the picture with Cairo, through a context the picture keeps (its state saved
    // and restored around each painting). When the painting ends the picture has a new version.
    class Painting {
    public:
        Painting(const Painting&) = delete;
        Painting& operator=(const Painting&) = delete;
        ~Painting();
        cairo_t* context() const { return _context; }

    private:
        friend class BitmapData;
        explicit Painting(BitmapData& picture);
        BitmapData& _picture;
        cairo_t* _context;
    };
    Painting paint();

    // A pattern over the pixels, made once, for drawing the picture elsewhere; users set its
    // matrix, filter and extend each time. An opaque picture's pattern reads the same pixels as
    // having no alpha, so that Cairo can copy them where it would otherwise blend.
    cairo_pattern_t* pattern() const;
    // Changes with every change of the pixels; no two pictures ever share a value, so a drawing
    // made from a picture is still good while the picture and its value are.
    std::uint64_t version() const { return _version; }

private:
    Rectangle clipToPicture(const Rectangle& rect) const;
    // Opaque pictures drop alpha: colours are un-premultiplied and alpha set to full.
    void makeOpaque(const Rectangle& area);
    void dropPattern();
    void dropContext();
    // After every write: Cairo is told the pixels changed under it, and the version moves on.
    void touch();
    static std::uint64_t nextVersion();

    int _width;
    int _height;
    bool _transparent;
    cairo_surface_t* _surface;
    mutable cairo_pattern_t* _pattern = nullptr;
    mutable cairo_surface_t* _opaqueView = nullptr;
    cairo_t* _context = nullptr;
    std::uint64_t _version = nextVersion();
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

} // namespace platform::display
