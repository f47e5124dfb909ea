#include "forms/winForm/Banner.h"

#include "forms/winForm/WinFormArt.h"

namespace forms::winform {

void Banner::draw(std::uint32_t stroke, std::uint32_t fill) {
    constexpr double INSET = 3;
    auto strokeShape =
        WinFormArt::panel(WinFormArt::PART_WIDTH, WinFormArt::BANNER_HEIGHT, stroke, stroke, 12);
    strokeShape->setName("stroke");
    auto fillShape = WinFormArt::panel(WinFormArt::PART_WIDTH - 2 * INSET,
                                       WinFormArt::BANNER_HEIGHT - 2 * INSET, fill, fill, 10);
    fillShape->setName("banner");
    fillShape->setX(INSET);
    fillShape->setY(INSET);
    addChild(strokeShape);
    addChild(fillShape);
}

std::shared_ptr<NormalBanner> NormalBanner::create() {
    auto banner = std::make_shared<NormalBanner>();
    banner->draw(0xC9A227, 0x1F3A68);
    return banner;
}

std::shared_ptr<ErrorBanner> ErrorBanner::create() {
    auto banner = std::make_shared<ErrorBanner>();
    banner->draw(0xE0E0E0, 0x9B1C1C);
    return banner;
}

} // namespace forms::winform
