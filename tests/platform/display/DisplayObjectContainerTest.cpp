/*
 * Checks the tree of display objects: the order of children, the link from child to parent, and
 * the events sent when objects join or leave. An object has one parent at a time, and impossible
 * calls return null or false and change nothing. Being added is reported up the parent chain,
 * while reaching the stage is reported to the objects of the added subtree. Listeners may change
 * the tree while such an event is being sent.
 */
#include "platform/display/DisplayEvents.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::display;
using platform::events::EventPtr;

namespace {

SpritePtr named(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(name);
    return sprite;
}

// Lists the names from bottom to top, so one comparison checks both which children there are and
// their order.
std::vector<std::string> names(const DisplayObjectContainer& container) {
    std::vector<std::string> result;
    for (const auto& child : container.children()) {
        result.push_back(child->name());
    }
    return result;
}

} // namespace

TEST(DisplayObjectContainerTest, KeepsChildrenInOrderThroughAddRemoveAndReindex) {
    auto root = named("root");
    auto a = named("a"), b = named("b"), c = named("c");
    root->addChild(a);
    root->addChild(b);
    // Inserting at 0 moves the children already there up by one.
    root->addChildAt(c, 0);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "a", "b"}));

    root->addChild(c); // already a child: moves on top
    EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(root->setChildIndex(c, 0));
    // Moving c to index 0 gave c, a, b. Swapping a and b then gives c, b, a.
    EXPECT_TRUE(root->swapChildren(a, b));
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(root->getChildByName("b"), b);
    EXPECT_EQ(root->getChildIndex(*a), 2);
    EXPECT_EQ(root->removeChildAt(0), c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "a"}));
    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0);
}

TEST(DisplayObjectContainerTest, RefusesImpossibleCallsWithoutChangingAnything) {
    auto root = named("root");
    auto child = named("child");
    auto stranger = named("stranger");
    root->addChild(child);

    // With one child, index 5 lies beyond the end. The object is refused, not appended.
    EXPECT_EQ(root->addChildAt(stranger, 5), nullptr);
    EXPECT_EQ(root->addChild(root), nullptr);
    EXPECT_EQ(child->addChild(root), nullptr); // would make a cycle
    EXPECT_EQ(root->removeChild(stranger), nullptr);
    EXPECT_EQ(root->removeChildAt(-1), nullptr);
    EXPECT_EQ(root->getChildAt(1), nullptr);
    // The only valid index is 0, so both 3 and the swap of 0 with 1 fail.
    EXPECT_FALSE(root->setChildIndex(child, 3));
    EXPECT_FALSE(root->swapChildrenAt(0, 1));
    EXPECT_EQ(root->addChild(nullptr), nullptr);
    // After all the refusals the list is as before, and the stranger has not been left with a
    // parent.
    EXPECT_EQ(names(*root), (std::vector<std::string>{"child"}));
    EXPECT_EQ(stranger->parent(), nullptr);
}

TEST(DisplayObjectContainerTest, MovingToAnotherParentLeavesTheOldOne) {
    auto first = named("first"), second = named("second"), child = named("child");
    first->addChild(child);
    // Adding to a second parent takes the child out of the first without a separate remove call.
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second);
}

TEST(DisplayObjectContainerTest, ContainsLooksAtAnyDepth) {
    auto root = named("root"), middle = named("middle"), leaf = named("leaf"), other = named("other");
    root->addChild(middle);
    middle->addChild(leaf);
    EXPECT_TRUE(root->contains(*leaf));
    // A container counts as containing itself, but not its own parent.
    EXPECT_TRUE(root->contains(*root));
    EXPECT_FALSE(middle->contains(*root));
    EXPECT_FALSE(root->contains(*other));
}

TEST(DisplayObjectContainerTest, AddedAndRemovedBubbleAndStageEventsReachTheWholeSubtree) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto holder = named("holder"), branch = named("branch"), leaf = named("leaf");
    // The leaf joins before the listeners are attached, so this step leaves no trace in the log.
    branch->addChild(leaf);
    std::vector<std::string> log;
    for (const auto& node : std::vector<SpritePtr>{holder, branch, leaf}) {
        for (const auto* type : {&DisplayEvents::ADDED, &DisplayEvents::ADDED_TO_STAGE,
                                 &DisplayEvents::REMOVED, &DisplayEvents::REMOVED_FROM_STAGE}) {
            // The listener keeps a plain pointer to its own node. A shared pointer stored there
            // would make the node own itself and stay alive for good.
            node->addEventListener(*type, [&log, self = node.get()](const EventPtr& e) {
                // An entry reads listener:type@target. For example, holder:added@branch means that
                // the holder heard about the branch being added.
                log.push_back(self->name() + ":" + e->type() + "@" +
                              static_cast<DisplayObject*>(e->target())->name());
            });
        }
    }
    stage->addChild(holder);
    // Drops the events of the holder itself, so that the log below starts with the branch.
    log.clear();

    holder->addChild(branch);
    // The added event has the branch as target and bubbles up to the holder, while the leaf hears
    // nothing of it. Then addedToStage goes to the branch and the leaf, parent first, with each as
    // its own target.
    EXPECT_EQ(log, (std::vector<std::string>{"branch:added@branch", "holder:added@branch",
                                             "branch:addedToStage@branch", "leaf:addedToStage@leaf"}));
    log.clear();
    // Removal follows the same pattern. Afterwards the leaf has no stage, although it is still a
    // child of the branch.
    holder->removeChild(branch);
    EXPECT_EQ(log,
              (std::vector<std::string>{"branch:removed@branch", "holder:removed@branch",
                                        "branch:removedFromStage@branch", "leaf:removedFromStage@leaf"}));
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST(DisplayObjectContainerTest, OffStageAddSendsNoStageEvents) {
    auto holder = named("holder"), child = named("child");
    int stageEvents = 0;
    child->addEventListener(DisplayEvents::ADDED_TO_STAGE, [&](const EventPtr&) { ++stageEvents; });
    // The holder is not on a stage, so joining it must not be reported as reaching one.
    holder->addChild(child);
    EXPECT_EQ(stageEvents, 0);
    EXPECT_EQ(child->stage(), nullptr);
}

TEST(DisplayObjectContainerTest, ListenerRemovingTheChildDuringRemovedLeavesConsistentState) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto child = named("child");
    stage->addChild(child);
    int calls = 0;
    child->addEventListener(DisplayEvents::REMOVED_FROM_STAGE, [&](const EventPtr&) {
        ++calls;
        // This asks again for a removal that is already under way. The nested call must not send a
        // second event, and the outer call must still return the child.
        stage->removeChild(child);
    });
    EXPECT_EQ(stage->removeChild(child), child);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(DisplayObjectContainerTest, ChildrenOutliveNoParentAndParentIsWeak) {
    std::weak_ptr<Sprite> weakRoot;
    auto child = named("child");
    {
        auto root = named("root");
        weakRoot = root;
        root->addChild(child);
    }
    // The block held the only owning pointer to the root. If the child owned its parent, the root
    // would still be alive here. The child itself lives on through the test's pointer, and its
    // parent reads as null instead of dangling.
    EXPECT_TRUE(weakRoot.expired());
    EXPECT_EQ(child->parent(), nullptr);
}
