/*
 * Links the nodes in a list whose two ends point at themselves and moves mastership along it.
 * activate pulls a node out of wherever it is, puts it over the current one and grants it the
 * root; deactivate takes it out, which hands mastership to the node below.
 */
#include "slotgame/resourcestack/ResourceStack.h"

namespace resourcestack {

ResourceStack::ResourceStack(std::shared_ptr<IResource> root, std::shared_ptr<ResourceProxy> firstNode)
    : _root(std::move(root)), _firstNode(std::move(firstNode)), _current(_firstNode.get()) {}

ResourceStack::~ResourceStack() {
    // Every node goes free, so none keeps a pointer to this stack or its root.
    ResourceProxy* node = _current;
    while (node) {
        // Read before detach makes next point at the node itself, or the walk would end here.
        ResourceProxy* below = node->_next == node ? nullptr : node->_next;
        if (node->_stack == this) {
            revokeMaster(*node);
        }
        detach(*node);
        node = below;
    }
}

void ResourceStack::activate(ResourceProxy& node) {
    if (node._stack == this) {
        return;
    }
    // A node that is master elsewhere first gives that stack back to the node below it; one
    // covered here closes its gap.
    unlink(node);
    ResourceProxy* previous = _current;
    if (previous && previous != &node) {
        node._next = previous;
        previous->_prev = &node;
        // The first node is current from the start but holds no stack until it is granted, so
        // there may be nothing to revoke.
        if (previous->_stack == this) {
            revokeMaster(*previous);
        }
    } else {
        node._next = &node;
    }
    grantMaster(node);
}

void ResourceStack::deactivate(ResourceProxy& node) {
    unlink(node);
    detach(node);
}

void ResourceStack::unlink(ResourceProxy& node) {
    ResourceProxy* above = node._prev == &node ? nullptr : node._prev;
    ResourceProxy* below = node._next == &node ? nullptr : node._next;
    if (above) {
        above->_next = below ? below : above;
    }
    if (below) {
        below->_prev = above ? above : below;
    }
    ResourceStack* stack = node._stack;
    if (stack) {
        if (below) {
            // The node below gets the root and writes its state, and _current moves to it, before
            // the leaving node loses its target.
            stack->grantMaster(*below);
        } else {
            stack->_current = nullptr;
        }
        revokeMaster(node);
    }
}

void ResourceStack::detach(ResourceProxy& node) {
    node._prev = &node;
    node._next = &node;
}

void ResourceStack::revokeMaster(ResourceProxy& node) {
    node.setTarget(nullptr);
    node._stack = nullptr;
}

void ResourceStack::grantMaster(ResourceProxy& node) {
    _current = &node;
    node._prev = &node;
    node._stack = this;
    node.setTarget(_root.get());
    node.writeState();
}

} // namespace resourcestack
