/*
 * Pins down the order and lifetime rules of EventDispatcher: who is called, when, and what happens
 * if listeners change the dispatcher while it is dispatching. Most checks let listeners append to
 * a log and compare it with the exact expected sequence, so a missing, extra or misplaced call
 * fails. Bubbling is tried on small parent chains of Node objects, typed listeners with
 * PayloadEvent, and automatic removal with Subscriptions. The table at the end runs its cases
 * through one loop that dispatches twice, so that changes made in the first round show in the
 * second.
 */
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform::events;

namespace {

// A dispatcher that bubbles to a settable parent. The link is weak, so a child does not keep its
// parent alive, and lock() gives null, the end of the path, when no parent is set or it has gone.
class Node : public EventDispatcher {
public:
    std::shared_ptr<EventDispatcher> bubblingParent() const override { return parent.lock(); }
    std::weak_ptr<EventDispatcher> parent;
};

// An event class of its own with a value to read, so that a listener can tell it from a plain
// Event of the same type string.
class PayloadEvent : public Event {
public:
    PayloadEvent(std::string type, int value) : Event(std::move(type)), value(value) {}
    int value;
};

} // namespace

TEST(EventDispatcherTest, CallsListenersByPriorityThenInsertionOrder) {
    EventDispatcher dispatcher;
    std::vector<std::string> calls;
    dispatcher.addEventListener("x", [&](const EventPtr&) { calls.push_back("a0"); });
    // Priority 5 puts this listener ahead of a0, which was added earlier at the default priority;
    // a0 and c0 share a priority and keep their insertion order.
    dispatcher.addEventListener(
        "x", [&](const EventPtr&) { calls.push_back("b5"); }, 5);
    dispatcher.addEventListener("x", [&](const EventPtr&) { calls.push_back("c0"); });
    dispatcher.addEventListener("y", [&](const EventPtr&) { calls.push_back("other"); });
    dispatcher.dispatchEvent(std::make_shared<Event>("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"b5", "a0", "c0"}));
}

TEST(EventDispatcherTest, ListenerRemovedDuringDispatchIsNotCalledAndAddedOneWaitsForNext) {
    EventDispatcher dispatcher;
    std::vector<std::string> calls;
    // Captured by reference, because the first listener needs an id that exists only once the
    // second one has been added. The id is filled in before the dispatch starts.
    ListenerId second = 0;
    dispatcher.addEventListener("x", [&](const EventPtr&) {
        calls.push_back("first");
        dispatcher.removeEventListener(second);
        dispatcher.addEventListener("x", [&](const EventPtr&) { calls.push_back("late"); });
    });
    second = dispatcher.addEventListener("x", [&](const EventPtr&) { calls.push_back("second"); });
    dispatcher.dispatchEvent(std::make_shared<Event>("x"));
    // The second listener was removed before its turn, and the late one, though already added, is
    // not part of the running dispatch.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(dispatcher.hasEventListener("y"));
}

TEST(EventDispatcherTest, OwnerDroppedDuringDispatchStaysAliveUntilItEnds) {
    auto dispatcher = std::make_shared<EventDispatcher>();
    std::weak_ptr<EventDispatcher> watch = dispatcher;
    int calls = 0;
    dispatcher->addEventListener("x", [&](const EventPtr&) {
        // Drops the last lasting owner while the dispatcher is still calling listeners; the second
        // listener must run all the same.
        dispatcher.reset();
        ++calls;
    });
    dispatcher->addEventListener("x", [&](const EventPtr&) { ++calls; });
    // The pointer that lock() returns lives to the end of this statement and so carries the object
    // through the reset. After the statement nothing owns it, which is why watch has expired
    // below.
    watch.lock()->dispatchEvent(std::make_shared<Event>("x"));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(watch.expired());
}

TEST(EventDispatcherTest, BubblesToParentsWithTargetsSetAndStopsOnRequest) {
    auto root = std::make_shared<Node>();
    auto child = std::make_shared<Node>();
    child->parent = root;
    std::vector<std::string> seen;
    child->addEventListener("b", [&](const EventPtr& e) {
        EXPECT_EQ(e->target(), child.get());
        seen.push_back("child");
    });
    root->addEventListener("b", [&](const EventPtr& e) {
        // The target stays the object that dispatched, while currentTarget moves along to the one
        // whose listeners are running.
        EXPECT_EQ(e->target(), child.get());
        EXPECT_EQ(e->currentTarget(), root.get());
        seen.push_back("root");
    });
    child->dispatchEvent(std::make_shared<Event>("b", true));
    // Without the bubbles flag the root is not reached, so this dispatch adds only the last
    // "child" to the log.
    child->dispatchEvent(std::make_shared<Event>("b", false));
    EXPECT_EQ(seen, (std::vector<std::string>{"child", "root", "child"}));
    EXPECT_TRUE(child->willTrigger("b"));

    seen.clear();
    // Added after the logging listener on the same object, so "child" is still logged; what the
    // stop cuts off is the way to the root.
    child->addEventListener("b", [](const EventPtr& e) { e->stopPropagation(); });
    child->dispatchEvent(std::make_shared<Event>("b", true));
    EXPECT_EQ(seen, (std::vector<std::string>{"child"}));
}

// The path is taken when the dispatch starts: a nested bubbling dispatch from the same object goes
// its own way whole, and the outer one still reaches every parent, even one cut off meanwhile.
TEST(EventDispatcherTest, ABubblingPathHoldsThroughNestedDispatchesAndChangesOfTheTree) {
    auto root = std::make_shared<Node>();
    auto middle = std::make_shared<Node>();
    auto child = std::make_shared<Node>();
    middle->parent = root;
    child->parent = middle;
    std::vector<std::string> seen;
    // Limits the nested dispatch to the first run of the child's listener; otherwise it would
    // start one in the second dispatch too.
    bool nested = false;
    child->addEventListener("b", [&](const EventPtr&) {
        seen.push_back("child:b");
        if (!nested) {
            nested = true;
            // The child has no listener for "c", so the nested event shows up first at middle,
            // then at root, before the outer "b" goes on to middle.
            child->dispatchEvent(std::make_shared<Event>("c", true));
        }
    });
    for (const auto* type : {"b", "c"}) {
        // The type is copied into the listener because the loop variable changes and ends before
        // the listener runs, while the other names outlive the dispatches.
        middle->addEventListener(type, [&, type](const EventPtr&) {
            seen.push_back(std::string("middle:") + type);
            // Cuts the child off while both dispatches are under way. Their paths were taken
            // earlier and still reach root, but the next dispatch finds no parent.
            child->parent.reset();
        });
        root->addEventListener(type,
                               [&, type](const EventPtr&) { seen.push_back(std::string("root:") + type); });
    }
    child->dispatchEvent(std::make_shared<Event>("b", true));
    // The child's parent is gone by now, so this adds just the final "child:b".
    child->dispatchEvent(std::make_shared<Event>("b", true));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"child:b", "middle:c", "root:c", "middle:b", "root:b", "child:b"}));
}

TEST(EventDispatcherTest, PreventDefaultOnlyForCancelableEvents) {
    EventDispatcher dispatcher;
    dispatcher.addEventListener("x", [](const EventPtr& e) { e->preventDefault(); });
    // The third argument makes the event cancelable. dispatchEvent returns false when the default
    // was prevented, and true for the same listener on an event that cannot be cancelled.
    EXPECT_FALSE(dispatcher.dispatchEvent(std::make_shared<Event>("x", false, true)));
    EXPECT_TRUE(dispatcher.dispatchEvent(std::make_shared<Event>("x", false, false)));
}

TEST(SubscriptionsTest, ClearRemovesEveryListenerAndSurvivesDeadDispatchers) {
    EventDispatcher first;
    auto second = std::make_unique<EventDispatcher>();
    int calls = 0;
    {
        Subscriptions subscriptions;
        subscriptions.add(first, "x", [&](const EventPtr&) { ++calls; });
        subscriptions.add(*second, "x", [&](const EventPtr&) { ++calls; });
        // Destroys a dispatcher that is still subscribed to, so the end of the scope has to clean
        // up one live and one dead dispatcher.
        second.reset();
        first.dispatchEvent(std::make_shared<Event>("x"));
    }
    // The subscriptions ended with their scope, so this call reaches nobody and the count stays at
    // the one made inside.
    first.dispatchEvent(std::make_shared<Event>("x"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first.hasEventListener("x"));
}

TEST(EventDispatcherTest, TypedListenerIgnoresOtherClasses) {
    EventDispatcher dispatcher;
    int total = 0;
    dispatcher.addEventListener("p", typedListener<PayloadEvent>([&](const auto& e) { total += e->value; }));
    dispatcher.dispatchEvent(std::make_shared<PayloadEvent>("p", 4));
    // Has the type string the listener was added for but not its class, so the total stays 4 and
    // nothing is read from a wrong type.
    dispatcher.dispatchEvent(std::make_shared<Event>("p"));
    EXPECT_EQ(total, 4);
}

namespace {

// A dispatcher with listeners that log their name, and a script that may change the dispatcher
// while it dispatches.
struct DispatchCase {
    const char* name;
    // Sets up the listeners of `dispatcher`, logging into `calls`; returns the event type that
    // the case dispatches twice.
    std::function<std::string(EventDispatcher& dispatcher, std::vector<std::string>& calls)> setUp;
    // The log of both dispatches together, so that the second half shows what the first one left
    // behind.
    std::vector<std::string> expected;
};

// Makes a listener that appends its name. The log is held by reference and must outlive the calls;
// the name is moved in, so the caller's string may go away.
Listener logging(std::vector<std::string>& calls, std::string name) {
    return [&calls, name = std::move(name)](const EventPtr&) { calls.push_back(name); };
}

} // namespace

TEST(EventDispatcherTest, ChangesAndNestedDispatchesDuringADispatchKeepItsOrder) {
    const std::vector<DispatchCase> cases = {
        {"a nested dispatch of the same type runs whole before the outer one goes on",
         [](EventDispatcher& d, std::vector<std::string>& calls) {
             // On the heap and shared by the listeners, because they run after the setup function
             // has returned and a local would be gone.
             auto depth = std::make_shared<int>(0);
             d.addEventListener("x", [&d, &calls, depth](const EventPtr&) {
                 calls.push_back("a" + std::to_string(*depth));
                 if (*depth == 0) {
                     ++*depth;
                     // Runs while depth is 1, so the nested round logs a1 and b1. Then depth drops
                     // back to 0, the outer round goes on with b0, and the first listener does not
                     // nest again from within the nested call.
                     d.dispatchEvent(std::make_shared<Event>("x"));
                     --*depth;
                 }
             });
             d.addEventListener(
                 "x", [&calls, depth](const EventPtr&) { calls.push_back("b" + std::to_string(*depth)); });
             return "x";
         },
         {"a0", "a1", "b1", "b0", "a0", "a1", "b1", "b0"}},
        {"a nested dispatch with more listeners than the outer one leaves the outer's intact",
         [](EventDispatcher& d, std::vector<std::string>& calls) {
             d.addEventListener("x", [&d, &calls](const EventPtr&) {
                 calls.push_back("outer1");
                 d.dispatchEvent(std::make_shared<Event>("y"));
             });
             d.addEventListener("x", logging(calls, "outer2"));
             for (int k = 0; k < 40; ++k) {
                 d.addEventListener("y", [&calls, k](const EventPtr&) {
                     // Just the last of the 40 listeners logs: a single "inner" shows that the
                     // nested round ran to its end.
                     if (k == 39) {
                         calls.push_back("inner");
                     }
                 });
             }
             return "x";
         },
         {"outer1", "inner", "outer2", "outer1", "inner", "outer2"}},
        {"a listener removed by a nested dispatch is not called by the outer one",
         [](EventDispatcher& d, std::vector<std::string>& calls) {
             auto victim = std::make_shared<ListenerId>(0);
             d.addEventListener("x", [&d, &calls](const EventPtr&) {
                 calls.push_back("first");
                 d.dispatchEvent(std::make_shared<Event>("y"));
             });
             *victim = d.addEventListener("x", logging(calls, "victim"));
             // The id is read through the shared pointer when the listener runs. Removing it again
             // in the second round, when it is already gone, must do no harm.
             d.addEventListener("y", [&d, victim](const EventPtr&) { d.removeEventListener(*victim); });
             d.addEventListener("x", logging(calls, "last"));
             return "x";
         },
         {"first", "last", "first", "last"}},
        {"a listener added by a nested dispatch waits for the next outer dispatch",
         [](EventDispatcher& d, std::vector<std::string>& calls) {
             auto added = std::make_shared<bool>(false);
             d.addEventListener("x", [&d, &calls](const EventPtr&) {
                 calls.push_back("first");
                 d.dispatchEvent(std::make_shared<Event>("y"));
             });
             d.addEventListener("y", [&d, &calls, added](const EventPtr&) {
                 // The "y" event is sent in both rounds; without this flag the second one would
                 // add another listener.
                 if (!*added) {
                     *added = true;
                     // Priority 10 places it ahead of "first", so the second round logs "late"
                     // before "first", though the first round did not see it at all.
                     d.addEventListener("x", logging(calls, "late"), 10);
                 }
             });
             return "x";
         },
         {"first", "late", "first"}},
        {"a listener that removes itself runs to its end and not again",
         [](EventDispatcher& d, std::vector<std::string>& calls) {
             auto self = std::make_shared<ListenerId>(0);
             *self =
                 d.addEventListener("x", [&d, &calls, self, name = std::string(40, 's')](const EventPtr&) {
                     // The captured name is read after the removal, so the running listener and
                     // its captures have to stay alive until it returns.
                     d.removeEventListener(*self);
                     calls.push_back(name.substr(0, 4));
                 });
             d.addEventListener("x", logging(calls, "other"));
             return "x";
         },
         {"ssss", "other", "other"}},
        {"an immediate stop in a nested dispatch stops only the nested event",
         [](EventDispatcher& d, std::vector<std::string>& calls) {
             d.addEventListener("x", [&d, &calls](const EventPtr&) {
                 calls.push_back("first");
                 d.dispatchEvent(std::make_shared<Event>("y"));
             });
             // Keeps the next listener of "y" from being called. The outer "x" is another event,
             // so its second listener still runs.
             d.addEventListener("y", [](const EventPtr& e) { e->stopImmediatePropagation(); });
             d.addEventListener("y", logging(calls, "stopped"));
             d.addEventListener("x", logging(calls, "second"));
             return "x";
         },
         {"first", "second", "first", "second"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that listeners of one case cannot log into the next.
        EventDispatcher dispatcher;
        std::vector<std::string> calls;
        const std::string type = c.setUp(dispatcher, calls);
        dispatcher.dispatchEvent(std::make_shared<Event>(type));
        dispatcher.dispatchEvent(std::make_shared<Event>(type));
        EXPECT_EQ(calls, c.expected);
    }
}
