#pragma once

#include "platform/Object.h"

#include <memory>

namespace buttonstack {

class ButtonStack;

// How the panel hands the stack of its primary button to the other owners of that button.
class PanelController : public platform::Object {
public:
    std::shared_ptr<ButtonStack> primaryButtonStack;

    std::string className() const override { return "PanelController"; }
};

} // namespace buttonstack
