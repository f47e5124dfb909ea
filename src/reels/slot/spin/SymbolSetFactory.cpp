/*
 * Creates one instance per picture class, sizes it, puts the background beneath it and renders it
 * to a bitmap, then wraps the bitmaps in a set.
 */
#include "reels/slot/spin/SymbolSetFactory.h"

#include "platform/display/DisplayObjectContainer.h"
#include "reels/slot/spin/SymbolRenderer.h"

namespace slot::spin {

std::shared_ptr<SymbolSet>
SymbolSetFactory::create(const std::vector<SymbolClass>& symbolClasses, bool transparent,
                         std::uint32_t backgroundColor,
                         std::shared_ptr<platform::display::DisplayObject> background, std::int32_t width,
                         std::int32_t height, const FrameSelect& frameSelect) {
    // Sized up front so that a skipped class leaves a null entry and the later pictures keep their
    // indexes.
    std::vector<std::shared_ptr<platform::display::BitmapData>> bitmaps(symbolClasses.size());
    for (std::size_t i = 0; i < symbolClasses.size(); ++i) {
        if (!symbolClasses[i]) {
            continue;
        }
        const std::shared_ptr<platform::display::DisplayObject> instance = symbolClasses[i]();
        if (!instance) {
            continue;
        }
        // Applied before the background is added, so the requested size is set on the picture
        // alone.
        if (width > 0) {
            instance->setWidth(width);
        }
        if (height > 0) {
            instance->setHeight(height);
        }
        if (background) {
            if (auto container =
                    std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(instance)) {
                container->addChildAt(background, 0);
            }
        }
        const bool lastFrame = frameSelect ? frameSelect(static_cast<std::int32_t>(i)) : false;
        // Must happen in this pass, because the next instance takes the shared background away.
        bitmaps[i] = SymbolRenderer::render(*instance, lastFrame, transparent, backgroundColor);
    }
    // Read before the bitmaps are moved into the set. An empty first entry gives size 0 by 0 even
    // when later entries have pictures.
    const std::int32_t setWidth = !bitmaps.empty() && bitmaps[0] ? bitmaps[0]->width() : 0;
    const std::int32_t setHeight = !bitmaps.empty() && bitmaps[0] ? bitmaps[0]->height() : 0;
    return std::make_shared<SymbolSet>(std::move(bitmaps), setWidth, setHeight);
}

} // namespace slot::spin
