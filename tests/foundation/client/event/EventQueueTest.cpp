/*
 * Checks that the queue gives events without a timestamp a value just above the largest so far,
 * and that timestamps do not influence the order of removal.
 */
#include "foundation/client/event/EventQueue.h"

#include "foundation/client/service/BaseService.h"

#include <gtest/gtest.h>

using client::event::BaseEvent;
using client::event::EventHolder;
using client::event::EventQueue;

namespace {

class ServiceDouble : public client::service::BaseService {
public:
    ServiceDouble() : BaseService(nullptr) {}
};

// Leaving out the timestamp gives 0, which the queue treats as unstamped. The static service is
// shared by all holders, as the queue tests never look at it.
std::shared_ptr<EventHolder> holder(const std::string& type, double timestamp = 0) {
    static const auto service = std::make_shared<ServiceDouble>();
    auto event = std::make_shared<BaseEvent>(type);
    event->setTimestamp(timestamp);
    return std::make_shared<EventHolder>(event, service);
}

} // namespace

TEST(EventQueueTest, UnstampedEventsGetHalfAboveTheLargestAndOrderStaysFirstInFirstOut) {
    EventQueue queue;
    queue.addToQueue(holder("a"));
    EXPECT_EQ(queue.toString(), "0.5: a, ");
    queue.addToQueue(holder("b", 7));
    queue.addToQueue(holder("c"));
    queue.addToQueue(holder("d", 3));
    // The largest value starts at 0, so a gets 0 + 0.5; after b brings 7, c gets 7.5. The 3 of d
    // is kept and d stays last.
    EXPECT_EQ(queue.toString(), "0.5: a, 7: b, 7.5: c, 3: d, ");
    EXPECT_EQ(queue.length(), 4);
    for (const char* type : {"a", "b", "c", "d"}) {
        EXPECT_EQ(queue.getNext()->getEvent()->Type(), type);
    }
    EXPECT_EQ(queue.getNext(), nullptr);
}
