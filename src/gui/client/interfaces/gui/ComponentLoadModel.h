#pragma once

#include "platform/Object.h"

#include <string>

namespace client::interfaces::gui {

// A request to load a component together with a skin. A request list holds these or plain
// texts (platform::Text) for components without a skin.
class ComponentLoadModel : public platform::Object {
public:
    ComponentLoadModel() = default;
    ComponentLoadModel(std::string componentName, std::string componentSkinName)
        : _componentName(std::move(componentName)), _componentSkinName(std::move(componentSkinName)) {}

    // A key of the component table.
    const std::string& ComponentName() const { return _componentName; }
    void setComponentName(std::string value) { _componentName = std::move(value); }
    // Becomes part of the skin movie's name.
    const std::string& ComponentSkinName() const { return _componentSkinName; }
    void setComponentSkinName(std::string value) { _componentSkinName = std::move(value); }

    std::string className() const override { return "ComponentLoadModel"; }

private:
    std::string _componentName;
    std::string _componentSkinName;
};

} // namespace client::interfaces::gui
