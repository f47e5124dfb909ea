#pragma once

#include "slotgame/buttonstack/IButton.h"
#include "slotgame/resourcestack/ResourceProxy.h"

namespace buttonstack {

// The bottom node of every button stack: as master it hides the button and takes its handler
// away, leaving label, enabled and active as the last master left them.
class ButtonSentinelNode : public resourcestack::ResourceProxy {
public:
    explicit ButtonSentinelNode(IButton& root) : _root(root) {}

    // The sentinel always drives the root it was made with.
    void setTarget(resourcestack::IResource*) override {}
    void writeState() override;

private:
    IButton& _root;
};

} // namespace buttonstack
