/*
 * Dispatches an event on a child node and checks that a listener on its parent receives it
 * together with the same payload object.
 */
#include "foundation/events/MobileEvent.h"
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

using events::MobileEvent;
using platform::events::EventDispatcher;

namespace {

class Node : public EventDispatcher {
public:
    // The link is weak so a child does not keep its parent alive; lock gives null for a node
    // without a parent, which ends the climb.
    std::shared_ptr<EventDispatcher> bubblingParent() const override { return parent.lock(); }
    std::weak_ptr<EventDispatcher> parent;
};

} // namespace

TEST(MobileEventTest, BubblesToAncestorsWithItsPayload) {
    auto host = std::make_shared<Node>();
    auto game = std::make_shared<Node>();
    game->parent = host;
    platform::ObjectPtr heard;
    host->addEventListener(MobileEvent::DO_RESET, platform::events::typedListener<MobileEvent>(
                                                      [&](const auto& event) { heard = event->data(); }));

    auto payload = std::make_shared<platform::Text>(MobileEvent::FINISHED_LOG_PROCESS);
    game->dispatchEvent(std::make_shared<MobileEvent>(MobileEvent::DO_RESET, payload, true));
    EXPECT_EQ(heard, payload);
}
