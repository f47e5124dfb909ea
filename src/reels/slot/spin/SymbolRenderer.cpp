/*
 * Draws a display object into a fresh bitmap, choosing a timeline clip's frame first because the
 * size is read from the object afterwards. The clip is left on that frame.
 */
#include "reels/slot/spin/SymbolRenderer.h"

#include "platform/display/MovieClip.h"

namespace slot::spin {

std::shared_ptr<platform::display::BitmapData>
SymbolRenderer::render(platform::display::DisplayObject& sprite, bool lastFrame, bool transparent,
                       std::uint32_t backgroundColor) {
    if (auto* clip = dynamic_cast<platform::display::MovieClip*>(&sprite)) {
        clip->gotoAndStop(lastFrame ? clip->totalFrames() : 1);
    }
    // The casts drop fractions, so a width of 99.8 makes a bitmap 99 pixels wide.
    auto bitmap = std::make_shared<platform::display::BitmapData>(
        static_cast<int>(sprite.width()), static_cast<int>(sprite.height()), transparent, backgroundColor);
    bitmap->draw(sprite);
    return bitmap;
}

} // namespace slot::spin
