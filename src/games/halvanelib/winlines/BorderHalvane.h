#pragma once

#include "platform/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace halvanelib::winlines {

// Makes the bevelled frame around one winning cell.
class BorderHalvane {
public:
    // A frame of width × height centred on the cell's edges, in the colour pair of `index`: a
    // black 10 px frame with a 7 px bevelled coloured one as its only child. An index without a
    // colour gives an empty sprite.
    std::shared_ptr<platform::display::Sprite> createBorder(std::int32_t index, std::int32_t width,
                                                            std::int32_t height);

private:
    void drawFrame(platform::display::Graphics& graphics) const;

    std::int32_t _width = 0;
    std::int32_t _height = 0;
};

} // namespace halvanelib::winlines
