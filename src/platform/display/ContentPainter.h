#pragma once

namespace platform::display {

class Graphics;
class Bitmap;

// What draws an object's own content; a display object tells it which kind it holds.
class ContentPainter {
public:
    virtual ~ContentPainter() = default;
    virtual void paintGraphics(const Graphics& graphics) = 0;
    virtual void paintBitmap(const Bitmap& bitmap) = 0;
};

} // namespace platform::display
