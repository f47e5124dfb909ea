#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"

namespace slot::spin {

// The symbol pictures blurred once for the blur a reel spins at, so that a strip can take the
// rows inside each picture from here and blur only the rows where pictures meet. A copy is made
// when a picture is first needed at a blur and kept until the blur or the picture changes; a
// symbol set's pictures are drawn once, when the set is made, and not changed afterwards.
class BlurredPictures final {
public:
    // Makes room for a copy of each picture, so that spinning allocates nothing.
    void prepare(const std::vector<std::shared_ptr<platform::display::BitmapData>>& pictures);
    // Picture `index` of a set blurred vertically by `blur`, as the strip blur would blur it.
    const platform::display::BitmapData&
    get(std::size_t index, const std::shared_ptr<platform::display::BitmapData>& picture, std::int32_t blur);

private:
    struct Entry {
        std::shared_ptr<platform::display::BitmapData> source;
        std::int32_t blur = 0;
        std::shared_ptr<platform::display::BitmapData> blurred;
    };
    std::vector<Entry> _entries;
};

} // namespace slot::spin
