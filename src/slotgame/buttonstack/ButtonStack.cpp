/*
 * Ties a button to its stack; root must not be null, as the sentinel needs *root.
 */
#include "slotgame/buttonstack/ButtonStack.h"

#include "slotgame/buttonstack/ButtonSentinelNode.h"

namespace buttonstack {

ButtonStack::ButtonStack(std::shared_ptr<IButton> root)
    : ResourceStack(root, std::make_shared<ButtonSentinelNode>(*root)), _button(root.get()) {}

} // namespace buttonstack
