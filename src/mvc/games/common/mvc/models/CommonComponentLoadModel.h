#pragma once

#include "platform/Object.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <optional>
#include <string>

namespace games::common::mvc::models {

// One component to load: its name in the GUI services' component table, where it goes, and its
// skin, which makes the request a skinned load.
class CommonComponentLoadModel : public platform::Object {
public:
    std::string className() const override { return "CommonComponentLoadModel"; }

    std::shared_ptr<platform::display::DisplayObjectContainer> DestMovie;
    std::string ComponentId;
    std::optional<std::string> ComponentSkinName;
};

} // namespace games::common::mvc::models
