/*
 * Writes the resting state of a button straight to its root.
 */
#include "slotgame/buttonstack/ButtonSentinelNode.h"

namespace buttonstack {

void ButtonSentinelNode::writeState() {
    _root.setClickHandler(nullptr);
    _root.setVisible(false);
}

} // namespace buttonstack
