#pragma once

#include "slotgame/resourcestack/IResource.h"
#include "slotgame/resourcestack/ResourceProxy.h"

#include <memory>

namespace resourcestack {

// Decides which of several owners drives one resource: the node activated last is master and
// writes through to the resource; when it leaves, the node below becomes master again and
// writes all the state it stored while covered. Following next from the master leads down to
// the bottom node, whose next is itself; the master's prev is itself.
class ResourceStack {
public:
    // The first node becomes current without being granted mastership: nothing is written to
    // the root until the first activate. The stack keeps the first node.
    ResourceStack(std::shared_ptr<IResource> root, std::shared_ptr<ResourceProxy> firstNode);
    virtual ~ResourceStack();
    ResourceStack(const ResourceStack&) = delete;
    ResourceStack& operator=(const ResourceStack&) = delete;

    // Makes the node master of this stack; the master activated again writes nothing.
    void activate(ResourceProxy& node);
    // Takes the node out of whatever stack holds it; a free node stays as it is.
    static void deactivate(ResourceProxy& node);

    IResource* root() const { return _root.get(); }
    ResourceProxy* current() const { return _current; }

private:
    static void unlink(ResourceProxy& node);
    static void detach(ResourceProxy& node);
    static void revokeMaster(ResourceProxy& node);
    void grantMaster(ResourceProxy& node);

    std::shared_ptr<IResource> _root;
    std::shared_ptr<ResourceProxy> _firstNode;
    ResourceProxy* _current;
};

} // namespace resourcestack
