#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

// A display object that shows a BitmapData (shared: several bitmaps may show one picture).
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false)
        : _data(std::move(data)), _smoothing(smoothing) {}

    const BitmapDataPtr& bitmapData() const { return _data; }
    void setBitmapData(BitmapDataPtr data) { _data = std::move(data); }
    // Smoothing interpolates when the picture is scaled or turned; without it pixels stay square.
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing) { _smoothing = smoothing; }

    Rectangle contentBounds() const override { return _data ? _data->rect() : Rectangle{}; }
    // Transparent pixels are not hit.
    bool contentHit(Point local) const override;
    void paintContent(ContentPainter& painter) const override;
    std::string className() const override { return "Bitmap"; }

private:
    BitmapDataPtr _data;
    bool _smoothing;
};

} // namespace platform::display
