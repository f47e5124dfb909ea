/*
 * Draws simple replacements for the message box's library clips, chosen by class name. The helpers
 * add named children in drawing order, and both the names and the order matter: the classes built
 * on these clips look children up by name, and the banners and frames also by index.
 */
#include "gui/forms/winForm/PlainWinFormArt.h"

#include "gui/forms/winForm/WinFormArt.h"
#include "platform/display/MovieClip.h"

#include <cstdint>

namespace forms::winform {

namespace {

using platform::display::MovieClip;

constexpr std::uint32_t EDGE = 0x202020;
constexpr std::uint32_t DARK = 0x303030;
constexpr std::uint32_t MID = 0x505050;
constexpr std::uint32_t LIGHT = 0x707070;

// The name is the key by which getChildByName finds the part, so a wrong one makes the part count
// as missing.
void box(MovieClip& clip, const std::string& name, double width, double height, std::uint32_t fill) {
    auto shape = WinFormArt::panel(width, height, fill, EDGE, 0);
    shape->setName(name);
    clip.addChild(shape);
}

void text(MovieClip& clip, const std::string& name, double size, bool bold, double width, double height,
          double y = 0) {
    auto field = WinFormArt::textField(size, bold, width, height);
    field->setName(name);
    field->setY(y);
    clip.addChild(field);
}

// An empty clip, for a child that must exist by name but has nothing to draw.
void holder(MovieClip& clip, const std::string& name) {
    auto part = std::make_shared<MovieClip>();
    part->setName(name);
    clip.addChild(part);
}

// The looks are stacked at the same place and size, one for each pointer state.
void button(MovieClip& clip, double width) {
    box(clip, "buttonEnabled", width, 44, MID);
    box(clip, "buttonSelected", width, 44, DARK);
    box(clip, "buttonDisabled", width, 44, DARK);
    box(clip, "buttonMouseOver", width, 44, LIGHT);
}

} // namespace

platform::display::DisplayObjectPtr PlainWinFormArt::create(const std::string& className) {
    auto clip = std::make_shared<MovieClip>();
    if (className == "NormalBanner" || className == "ErrorBanner") {
        // The stroke must be child 0 and the fill child 1, since the banners' reskinning replaces
        // them by index. The fill is inset by 2 on each side: 306 + 2 * 2 = 310 and 36 + 2 * 2 =
        // 40.
        box(*clip, "stroke", 310, 40, EDGE);
        box(*clip, "banner", 306, 36, DARK);
        clip->getChildAt(1)->setX(2);
        clip->getChildAt(1)->setY(2);
    } else if (className == "NormalFrame" || className == "ErrorFrame") {
        box(*clip, "frame", 310, 130, DARK);
        if (className == "NormalFrame") {
            // Added after the frame graphic, which has to stay child 0 for reskinning.
            text(*clip, "message_txt", 18, false, 298, 60, 16);
        }
    } else if (className == "NormalButton" || className == "ErrorButton") {
        button(*clip, 140);
        text(*clip, "text_txt", 16, true, 140, 24, 10);
    } else if (className == "MenuButton") {
        button(*clip, 100);
        box(*clip, "normalUp", 100, 44, MID);
        box(*clip, "disable", 100, 44, DARK);
        // The label comes last so that it lies over all the looks.
        text(*clip, "text_txt", 16, true, 100, 24, 10);
    } else if (className == "ProgressBar") {
        box(*clip, "background", 175, 12, DARK);
        // ProgressBar::create measures this width, 175, as the full fill.
        box(*clip, "m_progress_mc", 175, 12, LIGHT);
        // Has to be a MovieClip, because ProgressBar casts it to one in order to play and stop it.
        holder(*clip, "move_mc");
        holder(*clip, "foreground_mc");
    } else if (className == "GlowMovie") {
        auto holder = std::make_shared<MovieClip>();
        holder->setName("textMovie");
        // A placeholder that TextClips::glow removes when it puts the text field in.
        box(*holder, "", 1, 1, DARK);
        clip->addChild(holder);
    } else if (className == "TextFieldBannerMovie") {
        text(*clip, "text_txt", 20, true, 310, 28);
    } else if (className == "TextFieldMovie") {
        text(*clip, "text_txt", 18, false, 298, 60);
    } else if (className == "LoaderMC") {
        box(*clip, "", 40, 40, MID);
    }
    return clip;
}

} // namespace forms::winform
