/*
 * Builds the drawn panel when the view starts and answers the control getters by looking children
 * up by name in that drawing. The lookups go through child, which yields null until startMVC has
 * created the art; the typed helpers then cast, so a child of another type also reads as null.
 */
#include "slotgame/components/panel/DrawnPanelGui.h"

#include "slotgame/common/view/GameArt.h"

namespace components::panel {

void DrawnPanelGui::startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) {
    // Keeps a second start from adding the drawing twice; if the art could not be made, _art stays
    // null and the next start tries again.
    if (!_art) {
        _art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            common::view::GameArt::create(LIBRARY, _className));
        if (_art) {
            addChild(_art);
        }
    }
    GuiElement::startMVC(viewsFactory);
}

ICommonPanelGui::Field DrawnPanelGui::autoStartMenuLabelGui() const {
    const auto menu =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(autoStartMenuGui());
    return menu ? std::dynamic_pointer_cast<platform::display::TextField>(menu->getChildByName("label"))
                : nullptr;
}

ICommonPanelGui::Clip DrawnPanelGui::autoStartMenuButtonGui(std::int32_t index) const {
    const auto menu =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(autoStartMenuGui());
    if (!menu || index < 0 || index >= AUTO_START_MENU_BUTTONS) {
        return nullptr;
    }
    // For index 3 this looks up "button3" in the menu, not in the panel itself.
    return std::dynamic_pointer_cast<platform::display::MovieClip>(
        menu->getChildByName("button" + std::to_string(index)));
}

platform::display::DisplayObjectPtr DrawnPanelGui::child(const std::string& name) const {
    return _art ? _art->getChildByName(name) : nullptr;
}

ICommonPanelGui::Clip DrawnPanelGui::clip(const std::string& name) const {
    return std::dynamic_pointer_cast<platform::display::MovieClip>(child(name));
}

ICommonPanelGui::Field DrawnPanelGui::field(const std::string& name) const {
    return std::dynamic_pointer_cast<platform::display::TextField>(child(name));
}

ICommonPanelGui::Container DrawnPanelGui::container(const std::string& name) const {
    return std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child(name));
}

} // namespace components::panel
