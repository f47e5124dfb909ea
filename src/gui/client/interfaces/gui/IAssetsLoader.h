#pragma once

#include <functional>
#include <string>

namespace client::interfaces::gui {

// Loads the component of a table key and calls back, without arguments, once it is ready.
class IAssetsLoader {
public:
    virtual ~IAssetsLoader() = default;
    virtual void loadComponent(const std::string& componentName, std::function<void()> callback) = 0;
};

} // namespace client::interfaces::gui
