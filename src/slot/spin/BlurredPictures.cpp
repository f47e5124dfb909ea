#include "slot/spin/BlurredPictures.h"

#include "slot/spin/StripPixels.h"

namespace slot::spin {

const platform::display::BitmapData&
BlurredPictures::get(std::size_t index, const std::shared_ptr<platform::display::BitmapData>& picture,
                     std::int32_t blur) {
    if (index >= _entries.size()) {
        _entries.resize(index + 1);
    }
    Entry& entry = _entries[index];
    if (entry.source == picture && entry.blur == blur && entry.blurred) {
        return *entry.blurred;
    }
    if (!entry.blurred || entry.blurred->width() != picture->width() ||
        entry.blurred->height() != picture->height()) {
        entry.blurred = std::make_shared<platform::display::BitmapData>(picture->width(), picture->height(),
                                                                        picture->transparent(), 0);
    }
    StripPixels::blurVertical(*picture, *entry.blurred, blur);
    entry.source = picture;
    entry.blur = blur;
    return *entry.blurred;
}

} // namespace slot::spin
