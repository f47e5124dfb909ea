/*
 * Renders the stage into a new bitmap of its pixel size, with a renderer made for each call;
 * writing a PNG captures first and then saves that bitmap.
 */
#include "platform/display/StageSnapshot.h"

#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace platform::display {

BitmapDataPtr StageSnapshot::capture(const Stage& stage) {
    auto picture = std::make_shared<BitmapData>(stage.stageWidth(), stage.stageHeight(), false, 0);
    Renderer renderer;
    renderer.renderStage(stage, *picture);
    return picture;
}

bool StageSnapshot::writePng(const Stage& stage, const std::string& path) {
    return capture(stage)->writePng(path);
}

} // namespace platform::display
