/*
 * Builds the gamble screen as a clip filled with the art's children, and finds its parts by name.
 * create makes the object and lets GameArt::drawInto move the children in; the accessors then look
 * a child up at each call through clip, part or text. guiClass wraps create for the view registry.
 */
#include "slotgame/components/gamble/GambleGui.h"

#include "platform/display/Sprite.h"
#include "slotgame/common/view/GameArt.h"

namespace components::gamble {

using platform::display::MovieClip;
using platform::display::MovieClipPtr;
using platform::display::TextField;

std::shared_ptr<GambleGui> GambleGui::create() {
    // A shared_ptr must own the object, as displayObject calls shared_from_this. Without the art
    // it is still returned, with no children from it.
    auto gui = std::make_shared<GambleGui>(Key{});
    common::view::GameArt::drawInto(*gui, LIBRARY, CLASS);
    return gui;
}

online::mvc::client::interfaces::views::GuiClassPtr GambleGui::guiClass() {
    // One description is shared by its callers, but each call of its function makes a new screen.
    static const auto instance = std::make_shared<const online::mvc::client::interfaces::views::GuiClass>(
        online::mvc::client::interfaces::views::GuiClass{"GambleGui", [] { return create(); }});
    return instance;
}

MovieClipPtr GambleGui::displayObject() {
    return std::dynamic_pointer_cast<MovieClip>(shared_from_this());
}

// A part the art lacks stands in empty, off the stage, so that the gamble runs on showing less.
MovieClipPtr GambleGui::clip(const char* name) const {
    auto found = std::dynamic_pointer_cast<MovieClip>(getChildByName(name));
    return found ? found : std::make_shared<MovieClip>();
}

platform::display::DisplayObjectPtr GambleGui::part(const char* name) const {
    auto found = getChildByName(name);
    // No cast here: a child of whatever display type is returned as it is.
    return found ? found : std::make_shared<platform::display::Sprite>();
}

std::shared_ptr<TextField> GambleGui::text(const char* name) const {
    auto found = std::dynamic_pointer_cast<TextField>(getChildByName(name));
    return found ? found : std::make_shared<TextField>();
}

MovieClipPtr GambleGui::redButtonGui() const {
    return clip("redButton");
}

MovieClipPtr GambleGui::blackButtonGui() const {
    return clip("blackButton");
}

MovieClipPtr GambleGui::diceRollGui() const {
    return clip("diceRoll");
}

MovieClipPtr GambleGui::diceResultGui() const {
    return clip("diceResult");
}

platform::display::DisplayObjectPtr GambleGui::gambleHighlightLooseGui() const {
    return part("gambleHighlightLoose");
}

platform::display::DisplayObjectPtr GambleGui::gambleHighlightWinGui() const {
    return part("gambleHighlightWin");
}

platform::display::DisplayObjectPtr GambleGui::gambleHighlightSafeGui() const {
    return part("gambleHighlightSafe");
}

std::shared_ptr<TextField> GambleGui::gambleWinGui() const {
    return text("gambleWin");
}

std::shared_ptr<TextField> GambleGui::gambleLooseGui() const {
    return text("gambleLoose");
}

} // namespace components::gamble
