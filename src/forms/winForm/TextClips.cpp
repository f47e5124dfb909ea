/*
 * Draws the small clips a message box is assembled from: two text looks, a glow carrier and a
 * spinner. The text clips differ only in size and weight, and other code reaches their field, or
 * the glow's inner clip, by child name.
 */
#include "forms/winForm/TextClips.h"

#include "forms/winForm/WinFormArt.h"
#include "platform/display/GlowFilter.h"

#include <cmath>
#include <numbers>

namespace forms::winform {

void TextClip::draw(double size, bool bold) {
    // The height leaves room for one line: the title size 22 gives 27.5.
    addChild(WinFormArt::textField(size, bold, WinFormArt::PART_WIDTH, size * 1.25));
}

// Gives null when no child has that name or the child is not a text field.
std::shared_ptr<platform::display::TextField> TextClip::field() const {
    return std::dynamic_pointer_cast<platform::display::TextField>(getChildByName("text_txt"));
}

std::shared_ptr<TextFieldBannerMovie> TextFieldBannerMovie::create() {
    auto clip = std::make_shared<TextFieldBannerMovie>();
    clip->draw(WinFormArt::TITLE_SIZE, true);
    return clip;
}

std::shared_ptr<TextFieldMovie> TextFieldMovie::create() {
    auto clip = std::make_shared<TextFieldMovie>();
    clip->draw(WinFormArt::MESSAGE_SIZE, false);
    return clip;
}

std::shared_ptr<GlowMovie> GlowMovie::create() {
    auto glow = std::make_shared<GlowMovie>();
    auto text = std::make_shared<platform::display::MovieClip>();
    text->setName("textMovie");
    // An empty shape takes child index 0, so whatever is added to this clip later lies above it.
    text->addChild(std::make_shared<platform::display::Shape>());
    text->setFilters({std::make_shared<platform::display::GlowFilter>(0x000000, 0.8, 4, 4, 2)});
    glow->addChild(text);
    return glow;
}

std::shared_ptr<platform::display::MovieClip> GlowMovie::textMovie() const {
    return std::dynamic_pointer_cast<platform::display::MovieClip>(getChildByName("textMovie"));
}

std::shared_ptr<LoaderMC> LoaderMC::create() {
    auto spinner = std::make_shared<LoaderMC>();
    constexpr int DOTS = 8;
    constexpr double SIZE = 40;
    for (int i = 0; i < DOTS; ++i) {
        // The dots are spread evenly over a circle of radius 15 around (20, 20); dot 2 has the
        // angle pi / 2 and lands at (20, 35). With a dot radius of 4 the ring stays within the 40
        // by 40 square.
        const double angle = 2 * std::numbers::pi * i / DOTS;
        auto dot = std::make_shared<platform::display::Shape>();
        // Opacity climbs from 0.3 for the first dot to 0.9125 for the last, which gives the ring
        // its fading tail.
        dot->graphics().beginFill(0xFFFFFF, 0.3 + 0.7 * i / DOTS);
        dot->graphics().drawCircle(SIZE / 2 + std::cos(angle) * 15, SIZE / 2 + std::sin(angle) * 15, 4);
        dot->graphics().endFill();
        spinner->addChild(dot);
    }
    return spinner;
}

} // namespace forms::winform
