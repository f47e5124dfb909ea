#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class DisplayObjectContainer;
class DisplayObject;
} // namespace platform::display

namespace games::common::mvc::models {

// A request to show a dialog.
class CommonPopupMessageModel : public platform::Object {
public:
    std::string className() const override { return "CommonPopupMessageModel"; }

    std::optional<std::string> Title;
    std::optional<std::string> Body;
    std::int32_t Type = 0;
    std::int32_t OptionType = 0;
    std::int32_t Priority = 0;
    std::int32_t ShownDuration = 0;
    bool isModal = false;
    std::shared_ptr<platform::display::DisplayObjectContainer> Stage;
    // The lock overlay shown under the dialog.
    std::shared_ptr<platform::display::DisplayObject> ScreenLock;
};

} // namespace games::common::mvc::models
