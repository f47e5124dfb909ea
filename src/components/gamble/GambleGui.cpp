/*
 * Builds the gamble panel from library artwork and gives typed access to its named children. Each
 * getter looks its child up by instance name on every call, so nothing is cached and the names
 * here must match those in the artwork.
 */
#include "components/gamble/GambleGui.h"

#include "common/view/GameArt.h"

namespace components::gamble {

using platform::display::MovieClip;
using platform::display::MovieClipPtr;
using platform::display::TextField;

std::shared_ptr<GambleGui> GambleGui::create() {
    // Owned by a shared_ptr from the start, because displayObject() relies on shared_from_this().
    auto gui = std::make_shared<GambleGui>(Key{});
    common::view::GameArt::drawInto(*gui, LIBRARY, CLASS);
    return gui;
}

online::mvc::client::interfaces::views::GuiClassPtr GambleGui::guiClass() {
    // Built on the first call and shared afterwards; the lambda inside makes a new panel each time
    // it runs.
    static const auto instance = std::make_shared<const online::mvc::client::interfaces::views::GuiClass>(
        online::mvc::client::interfaces::views::GuiClass{"GambleGui", [] { return create(); }});
    return instance;
}

MovieClipPtr GambleGui::displayObject() {
    return std::dynamic_pointer_cast<MovieClip>(shared_from_this());
}

// Null when the lookup gives null or the child found is not a MovieClip, so callers have to check
// the result.
MovieClipPtr GambleGui::clip(const char* name) const {
    return std::dynamic_pointer_cast<MovieClip>(getChildByName(name));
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
    return getChildByName("gambleHighlightLoose");
}

platform::display::DisplayObjectPtr GambleGui::gambleHighlightWinGui() const {
    return getChildByName("gambleHighlightWin");
}

platform::display::DisplayObjectPtr GambleGui::gambleHighlightSafeGui() const {
    return getChildByName("gambleHighlightSafe");
}

std::shared_ptr<TextField> GambleGui::gambleWinGui() const {
    return std::dynamic_pointer_cast<TextField>(getChildByName("gambleWin"));
}

std::shared_ptr<TextField> GambleGui::gambleLooseGui() const {
    return std::dynamic_pointer_cast<TextField>(getChildByName("gambleLoose"));
}

} // namespace components::gamble
