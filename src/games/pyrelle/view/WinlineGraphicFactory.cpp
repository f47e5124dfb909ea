/*
 * Builds the bitmap pieces a win line is put together from, looking each one up by name in the
 * reel symbols' library. Each call wraps the piece in a new Bitmap, so callers can place theirs
 * independently.
 */
#include "games/pyrelle/view/WinlineGraphicFactory.h"

#include "games/pyrelle/symbol/ReelSymbol.h"
#include "platform/display/Bitmap.h"
#include "slotgame/common/view/GameArt.h"

namespace pyrelle::view {

namespace {

std::shared_ptr<platform::display::Bitmap> piece(const char* name) {
    return std::make_shared<platform::display::Bitmap>(
        common::view::GameArt::createBitmapData(symbol::ReelSymbol::LIBRARY, name), true);
}

} // namespace

std::shared_ptr<platform::display::Bitmap> WinlineGraphicFactory::createStartBitmap() {
    return piece(symbol::WinlineSegments::startLine);
}

std::shared_ptr<platform::display::Bitmap> WinlineGraphicFactory::createEndBitmap() {
    return piece(symbol::WinlineSegments::endLine);
}

std::shared_ptr<platform::display::Bitmap> WinlineGraphicFactory::createMidBitmap(std::int32_t kind) {
    const auto& mids = symbol::WinlineSegments::midLines;
    // A kind outside the table gives a Bitmap without picture data instead of null. The test comes
    // before the cast, since -1 as size_t would become a huge index.
    if (kind < 0 || kind >= static_cast<std::int32_t>(mids.size())) {
        return std::make_shared<platform::display::Bitmap>();
    }
    return piece(mids[static_cast<std::size_t>(kind)]);
}

} // namespace pyrelle::view
