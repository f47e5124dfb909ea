#pragma once

namespace platform::display {

class Graphics;
class Bitmap;
class TextField;
class Picture;

// What draws an object's own content; a display object tells it which kind it holds.
class ContentPainter {
public:
    virtual ~ContentPainter() = default;
    virtual void paintGraphics(const Graphics& graphics) = 0;
    virtual void paintBitmap(const Bitmap& bitmap) = 0;
    virtual void paintText(const TextField& field) = 0;
    virtual void paintPicture(const Picture& picture) = 0;
};

} // namespace platform::display
