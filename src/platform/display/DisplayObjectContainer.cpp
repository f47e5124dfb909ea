/*
 * Keeps the ordered child list and the weak parent link of each child in step, and tells listeners
 * when objects enter or leave the tree or the stage. Adding goes through canAdopt, then out of the
 * previous parent, into the list, and only then to the events. Removal runs the other way: its
 * events go out while the child is still attached, and detach follows. Listeners run in the middle
 * of both and may change the tree, so the code looks up positions and parents again after
 * dispatching.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/DisplayEvents.h"

#include <algorithm>

namespace platform::display {

namespace {

// Depth first, with a node ahead of its children, so a broadcast reaches a container before its
// content.
void collectSubtree(const DisplayObjectPtr& node, std::vector<DisplayObjectPtr>& out) {
    out.push_back(node);
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node)) {
        for (const auto& child : container->children()) {
            collectSubtree(child, out);
        }
    }
}

} // namespace

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
    if (child && child->parent().get() == this) {
        // The last valid index is numChildren() - 1 here, because moving an own child does not
        // lengthen the list; a new child may go to numChildren().
        setChildIndex(child, numChildren() - 1);
        return child;
    }
    return addChildAt(child, numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!canAdopt(child)) {
        return nullptr;
    }
    if (child->parent().get() == this) {
        return setChildIndex(child, index) ? child : nullptr;
    }
    if (index < 0 || index > numChildren()) {
        return nullptr;
    }
    const DisplayObjectPtr keep = child;
    if (auto previous = child->parent()) {
        previous->removeChild(child);
    }
    // Listeners of the removal from the previous parent may have shortened this list: index 3 of 3
    // children becomes 2 if one of them is gone by now.
    index = std::min(index, numChildren());
    _children.insert(_children.begin() + index, child);
    child->_parent = std::static_pointer_cast<DisplayObjectContainer>(shared_from_this());
    child->dispatchEvent(std::make_shared<events::Event>(DisplayEvents::ADDED, true));
    // An ADDED listener may have taken the child away again, so the stage event goes out only if
    // it is still here.
    if (child->parent().get() == this && stage()) {
        broadcast(child, DisplayEvents::ADDED_TO_STAGE);
    }
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
    if (!child) {
        return nullptr;
    }
    const int index = getChildIndex(*child);
    return index < 0 ? nullptr : removeChildAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    const DisplayObjectPtr child = _children[index];
    // A listener of the removal events that removes the child again only finishes the removal.
    if (!child->_leaving) {
        // Set during the dispatch so that a nested call skips the events and detaches at once; the
        // outer call then finds index -1 and leaves the list alone.
        child->_leaving = true;
        child->dispatchEvent(std::make_shared<events::Event>(DisplayEvents::REMOVED, true));
        if (stage()) {
            broadcast(child, DisplayEvents::REMOVED_FROM_STAGE);
        }
        child->_leaving = false;
    }
    // A listener may have moved the child meanwhile; take it out from where it is now.
    const int now = getChildIndex(*child);
    if (now >= 0) {
        detach(now);
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    if (end < 0 || end >= numChildren()) {
        end = numChildren() - 1;
    }
    // Goes from the back so that a removal does not shift the indexes still to come: with 5
    // children and begin 1 it takes 4, 3, 2, 1. On an empty container end becomes -1 and nothing
    // runs.
    for (int i = end; i >= std::max(begin, 0); --i) {
        removeChildAt(i);
    }
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    return _children[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : _children) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (_children[i].get() == &child) {
            return i;
        }
    }
    return -1;
}

bool DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
    const int current = child ? getChildIndex(*child) : -1;
    if (current < 0 || index < 0 || index >= numChildren()) {
        return false;
    }
    // The index means the position after the move: taking A to 2 in A B C leaves B C, then gives B
    // C A.
    _children.erase(_children.begin() + current);
    _children.insert(_children.begin() + index, child);
    return true;
}

bool DisplayObjectContainer::swapChildren(const DisplayObjectPtr& first, const DisplayObjectPtr& second) {
    if (!first || !second) {
        return false;
    }
    // An object that is not a child yields -1, which swapChildrenAt rejects.
    return swapChildrenAt(getChildIndex(*first), getChildIndex(*second));
}

bool DisplayObjectContainer::swapChildrenAt(int first, int second) {
    if (first < 0 || second < 0 || first >= numChildren() || second >= numChildren()) {
        return false;
    }
    std::swap(_children[first], _children[second]);
    return true;
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
    for (const DisplayObject* node = &object; node;) {
        if (node == this) {
            return true;
        }
        const auto up = node->parent();
        node = up.get();
    }
    return false;
}

bool DisplayObjectContainer::hitsLocal(Point local, bool shapeFlag) const {
    if (clipRect() && !clipRect()->contains(local.x, local.y)) {
        return false;
    }
    if (!shapeFlag) {
        // The plain test takes the whole box, including gaps between children and children that
        // are not visible; the shape test below skips those.
        return getBounds(this).contains(local.x, local.y);
    }
    if (contentHit(local)) {
        return true;
    }
    for (const auto& child : _children) {
        // The inverse matrix takes the point into the child's coordinates: for a child at x 10
        // with scale 2, x 30 becomes 10.
        if (child->visible() && child->hitsLocal(child->matrix().inverted().apply(local), true)) {
            return true;
        }
    }
    return false;
}

Rectangle DisplayObjectContainer::childrenBounds() const {
    Rectangle result;
    for (const auto& child : _children) {
        result = result.unite(child->matrix().apply(child->getBounds(child.get())));
    }
    return result;
}

// Refuses null, itself and any of its own ancestors; an ancestor as a child would close a ring of
// owning pointers.
bool DisplayObjectContainer::canAdopt(const DisplayObjectPtr& child) const {
    if (!child || child.get() == this) {
        return false;
    }
    const auto asContainer = std::dynamic_pointer_cast<DisplayObjectContainer>(child);
    return !(asContainer && asContainer->contains(*this));
}

void DisplayObjectContainer::detach(int index) {
    // The list may hold the last owning pointer, so this copy keeps the child alive until its
    // parent link is cleared.
    const DisplayObjectPtr child = _children[index];
    _children.erase(_children.begin() + index);
    child->_parent.reset();
}

void DisplayObjectContainer::broadcast(const DisplayObjectPtr& root, const std::string& type) {
    // The nodes are gathered before the first event, so listeners can change the tree without
    // disturbing the loop, and the list keeps each node alive until its turn.
    std::vector<DisplayObjectPtr> nodes;
    collectSubtree(root, nodes);
    for (const auto& node : nodes) {
        node->dispatchEvent(std::make_shared<events::Event>(type));
    }
}

} // namespace platform::display
