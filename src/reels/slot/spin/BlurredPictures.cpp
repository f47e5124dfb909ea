/*
 * Caches one blurred copy per picture index and redoes the blur only when the picture, its size or
 * the blur has changed. Both preparing and fetching go through the same size check, which decides
 * whether an existing buffer can be reused.
 */
#include "reels/slot/spin/BlurredPictures.h"

#include <algorithm>

#include "reels/slot/spin/StripPixels.h"

namespace slot::spin {

namespace {

// A blurred copy has the picture's size; one of another size is made anew.
bool sizeFor(std::shared_ptr<platform::display::BitmapData>& blurred,
             const platform::display::BitmapData& picture) {
    if (blurred && blurred->width() == picture.width() && blurred->height() == picture.height()) {
        return false;
    }
    blurred = std::make_shared<platform::display::BitmapData>(picture.width(), picture.height(),
                                                              picture.transparent(), 0);
    return true;
}

} // namespace

void BlurredPictures::prepare(const std::vector<std::shared_ptr<platform::display::BitmapData>>& pictures) {
    // The list only grows, so copies made for a larger set are kept.
    _entries.resize(std::max(_entries.size(), pictures.size()));
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        if (pictures[index] && sizeFor(_entries[index].blurred, *pictures[index])) {
            // A new buffer has no blurred pixels yet; clearing source makes the next get fill it.
            _entries[index].source = nullptr;
        }
    }
}

const platform::display::BitmapData&
BlurredPictures::get(std::size_t index, const std::shared_ptr<platform::display::BitmapData>& picture,
                     std::int32_t blur) {
    if (index >= _entries.size()) {
        _entries.resize(index + 1);
    }
    Entry& entry = _entries[index];
    // sizeFor has to run first: it may replace the buffer, which must then be blurred even if
    // source and blur still match. Pictures are compared by pointer, so pixels changed in place
    // would go unnoticed.
    if (!sizeFor(entry.blurred, *picture) && entry.source == picture && entry.blur == blur) {
        return *entry.blurred;
    }
    StripPixels::blurVertical(*picture, *entry.blurred, blur);
    entry.source = picture;
    entry.blur = blur;
    return *entry.blurred;
}

} // namespace slot::spin
