#pragma once

#include "slotgame/resourcestack/IResource.h"

namespace resourcestack {

class ResourceStack;

// One owner's node on a stack. Only the master node (the top of its stack) has a stack and a
// target; covered nodes keep their own state until they become master again. A node leaves any
// stack when it is destroyed, so a stack never points at a node that is gone.
class ResourceProxy : public IResource {
public:
    // A ring of one: free, in no stack.
    ResourceProxy() = default;
    ~ResourceProxy() override;
    ResourceProxy(const ResourceProxy&) = delete;
    ResourceProxy& operator=(const ResourceProxy&) = delete;

    ResourceProxy* prev() const { return _prev; }
    ResourceProxy* next() const { return _next; }
    // The stack of which this node is master, else null.
    ResourceStack* stack() const { return _stack; }

    // Receives the resource to drive, or null when mastership ends.
    virtual void setTarget(IResource* target);
    // Copies the node's whole stored state to its target.
    virtual void writeState();

private:
    friend class ResourceStack;

    ResourceProxy* _prev = this;
    ResourceProxy* _next = this;
    ResourceStack* _stack = nullptr;
};

} // namespace resourcestack
