/*
 * Opens a bitmap fill and then runs the inherited drawing, so the mesh triangles are filled with
 * the texture. The fill is begun in draw(), so a changed texture or repeatTexture takes effect at
 * the next draw.
 */
#include "reels/slot/line/SimpleTexturedLineGraphic.h"

namespace slot::line {

SimpleTexturedLineGraphic::SimpleTexturedLineGraphic(std::shared_ptr<platform::display::BitmapData> texture,
                                                     bool repeatTexture,
                                                     std::shared_ptr<ILineBuilder> lineBuilder,
                                                     std::shared_ptr<const ILayout> layout, std::int32_t line)
    : BasicLineGraphic(std::move(lineBuilder), std::move(layout), line), texture(std::move(texture)),
      repeatTexture(repeatTexture) {}

void SimpleTexturedLineGraphic::draw() {
    graphics->beginBitmapFill(texture, platform::display::Matrix{}, repeatTexture, true);
    BasicLineGraphic::draw();
}

} // namespace slot::line
