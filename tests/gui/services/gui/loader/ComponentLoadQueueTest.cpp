/*
 * Drives the component load queue by hand: a registry supplies factories, a test scheduler stands
 * for the loop, and receivers write down the keys they are handed. A requested component first
 * exists after the loop has run, unless its class was loaded before. It then blocks the queue
 * until the test calls ready() on it, so the tests alternate runLoop() and ready(). What was
 * created is read from made, and what was delivered from the receivers.
 */
#include "gui/services/gui/loader/ComponentLoadQueue.h"

#include "gui/client/interfaces/gui/ComponentLoadModel.h"
#include "gui/client/interfaces/gui/ComponentReadyEvent.h"
#include "gui/client/interfaces/gui/ComponentsEnum.h"
#include "gui/services/gui/components/CommonComponent.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

namespace {

using client::interfaces::gui::ComponentsEnum;
using platform::display::DisplayObjectPtr;
using services::gui::components::ComponentRegistry;
using services::gui::loader::ComponentLoadQueue;

// Ready only when the test says so, as a component that sets itself up over several frames.
class SlowComponent : public services::gui::components::CommonComponent {
public:
    explicit SlowComponent(std::string key) : key(std::move(key)) {}
    void init(const std::shared_ptr<platform::display::DisplayObjectContainer>&,
              const std::shared_ptr<client::interfaces::gui::IComponentSkin>&) override {}
    void ready() { dispatchEvent(std::make_shared<client::interfaces::gui::ComponentReadyEvent>()); }
    std::string key;
};

class Receiver : public client::interfaces::gui::IDisplayDrawing {
public:
    void componentLoaded(const DisplayObjectPtr& child) override {
        // The cast needs no check because the factories registered in this fixture make nothing
        // but SlowComponent.
        received.push_back(std::static_pointer_cast<SlowComponent>(child)->key);
    }
    std::vector<std::string> received;
};

// The queue takes its entries as objects, so a plain name has to be wrapped in a Text. A
// ComponentLoadModel is the other kind of entry used below.
platform::ObjectPtr key(const std::string& name) {
    return std::make_shared<platform::Text>(name);
}

class ComponentLoadQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // VISUAL_TIMER is left out on purpose: the test of failed entries needs a name that has no
        // factory.
        for (const auto& name :
             {ComponentsEnum::CHAT, ComponentsEnum::INFO_BAR, ComponentsEnum::STATUS_BAR}) {
            registry.addComponent(name, [this, name] {
                // The second reference kept here lets a test make the component ready after the
                // queue has received it. The name is captured by value because the loop variable
                // is gone when the factory runs.
                made.push_back(std::make_shared<SlowComponent>(name));
                return made.back();
            });
        }
    }

    static void runLoop() { client::testing::testScheduler().runDue(); }

    // Lets the loop load what was started and the newest component report ready.
    void loadAndReady() {
        runLoop();
        // An ASSERT in a helper leaves only the helper, so the calling test goes on. It still
        // keeps back() from being called on an empty vector.
        ASSERT_FALSE(made.empty());
        made.back()->ready();
    }

    // Must stay above the queue, which is constructed from it.
    ComponentRegistry registry;
    ComponentLoadQueue queue{registry, client::testing::testScheduler()};
    std::vector<std::shared_ptr<SlowComponent>> made;
    std::shared_ptr<Receiver> first = std::make_shared<Receiver>();
    std::shared_ptr<Receiver> second = std::make_shared<Receiver>();
};

TEST_F(ComponentLoadQueueTest, LoadsOneAtATimeInTheOrderRequested) {
    queue.loadComponents({key(ComponentsEnum::CHAT), key(ComponentsEnum::INFO_BAR)}, first, nullptr);
    runLoop();
    ASSERT_EQ(made.size(), 1u) << "the second waits until the first is ready";
    EXPECT_TRUE(queue.isLoading());

    made[0]->ready();
    loadAndReady();

    EXPECT_EQ(first->received, (std::vector<std::string>{ComponentsEnum::CHAT, ComponentsEnum::INFO_BAR}));
    EXPECT_FALSE(queue.isLoading());
}

TEST_F(ComponentLoadQueueTest, ALaterCallQueuesBehindAndReceivesWhatStartsAfterIt) {
    queue.loadComponents({key(ComponentsEnum::CHAT), key(ComponentsEnum::INFO_BAR)}, first, nullptr);
    runLoop();
    queue.loadComponents({key(ComponentsEnum::STATUS_BAR)}, second, nullptr);
    // CHAT started before the second call, so it still goes to first. INFO_BAR was asked for with
    // first but starts after that call, so it goes to second, ahead of STATUS_BAR.
    made[0]->ready();
    loadAndReady();
    loadAndReady();

    EXPECT_EQ(first->received, std::vector<std::string>{ComponentsEnum::CHAT});
    EXPECT_EQ(second->received,
              (std::vector<std::string>{ComponentsEnum::INFO_BAR, ComponentsEnum::STATUS_BAR}));
}

TEST_F(ComponentLoadQueueTest, AFailedEntryIsPassedOver) {
    queue.loadComponents(
        {key(ComponentsEnum::VISUAL_TIMER),
         std::make_shared<client::interfaces::gui::ComponentLoadModel>("not.a.table.Key", "Dark"),
         key(ComponentsEnum::CHAT)},
        first, nullptr);
    // One run of the loop has to get past both bad entries, the name without a factory and the
    // model with an unknown key. Neither creates anything, so the newest component is CHAT.
    loadAndReady();

    EXPECT_EQ(first->received, std::vector<std::string>{ComponentsEnum::CHAT});
    EXPECT_FALSE(queue.isLoading());
}

TEST_F(ComponentLoadQueueTest, RepeatedReadyReportsMoveTheQueueOnOnce) {
    queue.loadComponents(
        {key(ComponentsEnum::CHAT), key(ComponentsEnum::INFO_BAR), key(ComponentsEnum::STATUS_BAR)}, first,
        nullptr);
    runLoop();
    made[0]->ready();
    // The repeated report must not be taken for that of INFO_BAR. If it were, STATUS_BAR could
    // start too and made would hold 3 instead of 2.
    made[0]->ready();
    runLoop();

    EXPECT_EQ(made.size(), 2u);
}

TEST_F(ComponentLoadQueueTest, AClassAlreadyLoadedIsCreatedWithoutWaitingForTheLoop) {
    queue.loadComponents({key(ComponentsEnum::CHAT)}, first, nullptr);
    loadAndReady();

    // The loop is not run after this call, so the second component in made can only have been
    // created within the call itself.
    queue.loadComponents({key(ComponentsEnum::CHAT)}, first, nullptr);

    EXPECT_EQ(made.size(), 2u);
}

TEST_F(ComponentLoadQueueTest, AfterStopContentNothingIsLoadedOrReported) {
    queue.loadComponents({key(ComponentsEnum::CHAT), key(ComponentsEnum::INFO_BAR)}, first, nullptr);
    runLoop();
    // CHAT exists at this point but is not ready. Its later report must not reach the receiver,
    // and the request for STATUS_BAR must create nothing, which keeps made at 1.
    queue.stopContent();
    made[0]->ready();
    queue.loadComponents({key(ComponentsEnum::STATUS_BAR)}, first, nullptr);
    runLoop();

    EXPECT_TRUE(first->received.empty());
    EXPECT_EQ(made.size(), 1u);
}

} // namespace
