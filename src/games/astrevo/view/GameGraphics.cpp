/*
 * Turns art class names and symbol ids into graphic factories or pixels, all taken from the one
 * clip library.
 */
#include "games/astrevo/view/GameGraphics.h"

#include "platform/display/Bitmap.h"
#include "slotgame/common/view/GameArt.h"

namespace astrevo::view {

slot::animation::GraphicClass GameGraphics::graphic(const std::string& className) {
    return common::view::GameArt::graphicClass(LIBRARY, className);
}

slot::animation::GraphicClass GameGraphics::byId(const Names& names, std::int32_t id) {
    // The negative check comes first, as the cast would turn -1 into a huge index.
    const bool known = id >= 0 && static_cast<std::size_t>(id) < names.size();
    return graphic(known ? names[static_cast<std::size_t>(id)] : "");
}

platform::display::BitmapDataPtr GameGraphics::bitmap(const std::string& className) {
    if (const auto picture = std::dynamic_pointer_cast<platform::display::Bitmap>(
            common::view::GameArt::create(LIBRARY, className));
        picture && picture->bitmapData()) {
        return picture->bitmapData();
    }
    // A single transparent pixel lets callers read a height or build a texture without a null
    // check.
    return std::make_shared<platform::display::BitmapData>(1, 1, true, 0);
}

} // namespace astrevo::view
