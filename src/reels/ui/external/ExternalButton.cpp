/*
 * Offers a button to the hosting page as a callable function and reports whether it can be
 * pressed. The constructor registers the function only after the name and the bridge pass their
 * checks; a refusal is logged and leaves an object whose state() and updateSignal() still work. A
 * page call becomes a click event on the button's own dispatcher, so it reaches the same listeners
 * as other events sent there.
 */
#include "reels/ui/external/ExternalButton.h"

#include <algorithm>
#include <array>

#include "foundation/logging/Logger.h"
#include "platform/app/PageBridge.h"
#include "platform/input/MouseEvent.h"

namespace ui::external {

namespace {

const std::array<std::string, 6> KNOWN_NAMES = {"start", "autostart", "betplus", "betminus", "red", "black"};

logging::Logger& logger() {
    static const auto logger = logging::Logger::getLogger("ui.external.ExternalButton");
    return *logger;
}

} // namespace

bool ExternalButton::isKnownName(const std::string& name) {
    return std::find(KNOWN_NAMES.begin(), KNOWN_NAMES.end(), name) != KNOWN_NAMES.end();
}

ExternalButton::ExternalButton(std::shared_ptr<ButtonController> button, std::string name)
    : _button(std::move(button)), _name(std::move(name)) {
    if (!isKnownName(_name)) {
        logger().warning("A page button named \"" + _name +
                         "\" is not one the page may press; not registered");
        return;
    }
    auto& bridge = platform::app::PageBridge::current();
    if (!bridge.available()) {
        logger().warning("No hosting page: the button \"" + _name + "\" is not offered to a page");
        return;
    }
    // The page's arguments are not read: a press carries nothing but its name.
    bridge.addCallback(_name, [button = std::weak_ptr<ButtonController>(_button)](const auto&) {
        if (const auto pressed = button.lock(); pressed && pressed->enabled()) {
            pressed->mouseEventDispatcher().dispatchEvent(std::make_shared<platform::input::MouseEvent>(
                platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
        }
        return platform::reflect::Value{};
    });
}

std::optional<std::string> ExternalButton::state() const {
    // Disabled is an empty text, not an absent state, which would mean that the control has no
    // state yet.
    return _button->enabled() ? _name : std::string();
}

} // namespace ui::external
