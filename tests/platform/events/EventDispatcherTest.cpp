#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::events;

namespace {

class Node : public EventDispatcher {
public:
    std::shared_ptr<EventDispatcher> bubblingParent() const override { return parent.lock(); }
    std::weak_ptr<EventDispatcher> parent;
};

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
    dispatcher.addEventListener("x", [&](const EventPtr&) { calls.push_back("b5"); }, 5);
    dispatcher.addEventListener("x", [&](const EventPtr&) { calls.push_back("c0"); });
    dispatcher.addEventListener("y", [&](const EventPtr&) { calls.push_back("other"); });
    dispatcher.dispatchEvent(std::make_shared<Event>("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"b5", "a0", "c0"}));
}

TEST(EventDispatcherTest, ListenerRemovedDuringDispatchIsNotCalledAndAddedOneWaitsForNext) {
    EventDispatcher dispatcher;
    std::vector<std::string> calls;
    ListenerId second = 0;
    dispatcher.addEventListener("x", [&](const EventPtr&) {
        calls.push_back("first");
        dispatcher.removeEventListener(second);
        dispatcher.addEventListener("x", [&](const EventPtr&) { calls.push_back("late"); });
    });
    second = dispatcher.addEventListener("x", [&](const EventPtr&) { calls.push_back("second"); });
    dispatcher.dispatchEvent(std::make_shared<Event>("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(dispatcher.hasEventListener("y"));
}

TEST(EventDispatcherTest, OwnerDroppedDuringDispatchStaysAliveUntilItEnds) {
    auto dispatcher = std::make_shared<EventDispatcher>();
    std::weak_ptr<EventDispatcher> watch = dispatcher;
    int calls = 0;
    dispatcher->addEventListener("x", [&](const EventPtr&) { dispatcher.reset(); ++calls; });
    dispatcher->addEventListener("x", [&](const EventPtr&) { ++calls; });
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
        EXPECT_EQ(e->target(), child.get());
        EXPECT_EQ(e->currentTarget(), root.get());
        seen.push_back("root");
    });
    child->dispatchEvent(std::make_shared<Event>("b", true));
    child->dispatchEvent(std::make_shared<Event>("b", false));
    EXPECT_EQ(seen, (std::vector<std::string>{"child", "root", "child"}));
    EXPECT_TRUE(child->willTrigger("b"));

    seen.clear();
    child->addEventListener("b", [](const EventPtr& e) { e->stopPropagation(); });
    child->dispatchEvent(std::make_shared<Event>("b", true));
    EXPECT_EQ(seen, (std::vector<std::string>{"child"}));
}

TEST(EventDispatcherTest, PreventDefaultOnlyForCancelableEvents) {
    EventDispatcher dispatcher;
    dispatcher.addEventListener("x", [](const EventPtr& e) { e->preventDefault(); });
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
        second.reset();
        first.dispatchEvent(std::make_shared<Event>("x"));
    }
    first.dispatchEvent(std::make_shared<Event>("x"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first.hasEventListener("x"));
}

TEST(EventDispatcherTest, TypedListenerIgnoresOtherClasses) {
    EventDispatcher dispatcher;
    int total = 0;
    dispatcher.addEventListener("p", typedListener<PayloadEvent>([&](const auto& e) { total += e->value; }));
    dispatcher.dispatchEvent(std::make_shared<PayloadEvent>("p", 4));
    dispatcher.dispatchEvent(std::make_shared<Event>("p"));
    EXPECT_EQ(total, 4);
}
