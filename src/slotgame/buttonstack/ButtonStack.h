#pragma once

#include "slotgame/buttonstack/ButtonProxy.h"
#include "slotgame/buttonstack/IButton.h"
#include "slotgame/resourcestack/ResourceStack.h"

#include <memory>

namespace buttonstack {

// The stack of one real button, with a sentinel at the bottom that hides the button when every
// owner has left.
class ButtonStack : public resourcestack::ResourceStack {
public:
    explicit ButtonStack(std::shared_ptr<IButton> root);

    static void deactivate(ButtonProxy& node) { ResourceStack::deactivate(node); }
    IButton* button() const { return _button; }

private:
    IButton* _button;
};

} // namespace buttonstack
