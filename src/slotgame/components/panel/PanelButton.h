#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/sound/Sound.h"

#include <cstdint>
#include <string>

namespace components::panel {

// Helpers of the drawn panel buttons, shared by every view that puts such a button up.
class PanelButton {
public:
    // The one click sound of the panel's buttons, and of the gamble and help buttons.
    static const platform::sound::SoundPtr& clickSound();

    // The button's child "label" or "icon", or none.
    static platform::display::DisplayObjectPtr getLabel(const platform::display::MovieClipPtr& button);
    static platform::display::DisplayObjectPtr getIcon(const platform::display::MovieClipPtr& button);
    // Puts the translation of the key into the button's text child "label", if it has one.
    static void translateButton(const platform::display::MovieClipPtr& button, const std::string& key);

    // Half transparent on the disabled frames (4 and 8), else opaque; none is skipped.
    static void setButtonAlpha(const platform::display::DisplayObjectPtr& object, std::int32_t frame);
    // Shows the frame and dims the label with it: the frame callback of the panel's buttons.
    static void setButtonState(const platform::display::MovieClipPtr& button, std::int32_t frame);
    // setButtonState, and the icon dimmed too.
    static void setSpinButtonState(const platform::display::MovieClipPtr& button, std::int32_t frame);
};

} // namespace components::panel
