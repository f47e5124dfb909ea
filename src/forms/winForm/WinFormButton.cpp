#include "forms/winForm/WinFormButton.h"

#include "forms/winForm/WinFormArt.h"

namespace forms::winform {

namespace {

std::uint32_t lighter(std::uint32_t rgb) {
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t channel = (rgb >> shift) & 0xFF;
        result |= std::min<std::uint32_t>(255, channel + 48) << shift;
    }
    return result;
}

} // namespace

void WinFormButton::draw(std::uint32_t fill, std::uint32_t stroke) {
    constexpr double W = WinFormArt::BUTTON_WIDTH;
    constexpr double H = WinFormArt::BUTTON_HEIGHT;
    const std::pair<const char*, std::uint32_t> looks[] = {{"buttonEnabled", fill},
                                                           {"buttonSelected", stroke},
                                                           {"buttonMouseOver", lighter(fill)},
                                                           {"buttonDisabled", 0x606060}};
    for (const auto& [name, colour] : looks) {
        auto look = WinFormArt::panel(W, H, colour, stroke, 10);
        look->setName(name);
        addChild(look);
    }
    auto label = WinFormArt::textField(WinFormArt::BUTTON_TEXT_SIZE, true, W, H);
    label->setY((H - WinFormArt::BUTTON_TEXT_SIZE * 1.25) / 2);
    label->setHeight(H - label->y());
    addChild(label);
    setUp();
}

std::shared_ptr<NormalButton> NormalButton::create() {
    auto button = std::make_shared<NormalButton>();
    button->draw(0x2E6B30, 0xC9A227);
    return button;
}

std::shared_ptr<ErrorButton> ErrorButton::create() {
    auto button = std::make_shared<ErrorButton>();
    button->draw(0x7A1616, 0xE0E0E0);
    return button;
}

} // namespace forms::winform
