#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "reels/slot/line/BasicLineGraphic.h"

namespace slot::line {

// Lines as bands filled with a texture, smoothed, tiled when repeatTexture is set.
class SimpleTexturedLineGraphic : public BasicLineGraphic {
public:
    SimpleTexturedLineGraphic(std::shared_ptr<platform::display::BitmapData> texture, bool repeatTexture,
                              std::shared_ptr<ILineBuilder> lineBuilder,
                              std::shared_ptr<const ILayout> layout = nullptr, std::int32_t line = NO_LINE);

    std::shared_ptr<platform::display::BitmapData> texture;
    bool repeatTexture;

protected:
    void draw() override;
};

} // namespace slot::line
