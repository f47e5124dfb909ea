#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string>

namespace client::interfaces::skin {

// A skin: replacement graphics by key, or null for a key it does not give.
class IFrameworkSkin {
public:
    virtual ~IFrameworkSkin() = default;
    virtual platform::display::DisplayObjectPtr getGraphics(const std::string& key) = 0;
};

using IFrameworkSkinPtr = std::shared_ptr<IFrameworkSkin>;

} // namespace client::interfaces::skin
