#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {

// A display object with an ordered list of children, drawn first to last (last on top).
// Calls that cannot be carried out (an index out of range, an object that is not a child, a
// child that would contain its own parent) change nothing and return null or false.
class DisplayObjectContainer : public DisplayObject {
public:
    int numChildren() const { return static_cast<int>(_children.size()); }

    // Adds on top; a child of another container moves here, one of this container moves on top.
    DisplayObjectPtr addChild(const DisplayObjectPtr& child);
    DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int index);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChildAt(int index);
    // Removes the children from index begin up to and including end (-1: the last).
    void removeChildren(int begin = 0, int end = -1);

    DisplayObjectPtr getChildAt(int index) const;
    // The first child with this name, or null.
    DisplayObjectPtr getChildByName(const std::string& name) const;
    // The index of the child, or -1.
    int getChildIndex(const DisplayObject& child) const;
    bool setChildIndex(const DisplayObjectPtr& child, int index);
    bool swapChildren(const DisplayObjectPtr& first, const DisplayObjectPtr& second);
    bool swapChildrenAt(int first, int second);
    // Whether the object is this container or lies anywhere below it.
    bool contains(const DisplayObject& object) const;
    const std::vector<DisplayObjectPtr>& children() const { return _children; }

    // Whether pointer input reaches the children (else the container takes it as a whole).
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    bool tabChildren() const { return _tabChildren; }
    void setTabChildren(bool enabled) { _tabChildren = enabled; }

    bool hitsLocal(Point local, bool shapeFlag) const override;
    const std::vector<DisplayObjectPtr>* childList() const override { return &_children; }
    std::string className() const override { return "DisplayObjectContainer"; }

protected:
    Rectangle childrenBounds() const override;

private:
    bool canAdopt(const DisplayObjectPtr& child) const;
    void detach(int index);
    static void broadcast(const DisplayObjectPtr& root, const std::string& type);

    std::vector<DisplayObjectPtr> _children;
    bool _mouseChildren = true;
    bool _tabChildren = true;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

} // namespace platform::display
