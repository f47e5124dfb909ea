/*
 * Checks that CommonComponent reports ready from within init, drops its children in stopContent,
 * and answers null listeners with a warning.
 */
#include "gui/services/gui/components/CommonComponent.h"

#include "foundation/client/LogCapture.h"
#include "gui/client/interfaces/gui/ComponentReadyEvent.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

using services::gui::components::CommonComponent;

// The count is already 1 when init returns, so listeners must be registered beforehand. The second
// init reaches nobody because the listener was removed by its id.
TEST(CommonComponentTest, InitIsReadyAtOnceForListenersRegisteredBefore) {
    auto component = std::make_shared<CommonComponent>();
    int before = 0;
    const auto id = component->addComponentReadyEventListener([&](const auto&) { ++before; });
    ASSERT_TRUE(id);
    EXPECT_FALSE(component->addComponentReadyEventListener(nullptr));
    component->init();
    EXPECT_EQ(before, 1);
    component->removeComponentReadyEventListener(id);
    component->init();
    EXPECT_EQ(before, 1);
}

TEST(CommonComponentTest, StopContentRemovesEveryChild) {
    auto component = std::make_shared<CommonComponent>();
    // Stopping a component without children must do no harm.
    component->stopContent();
    // Several children are needed: a loop that removed by a rising index would skip every second
    // one, and a single child would not show it.
    for (int i = 0; i < 5; ++i) {
        component->addChild(std::make_shared<platform::display::Shape>());
    }
    component->stopContent();
    EXPECT_EQ(component->numChildren(), 0);
}

TEST(CommonComponentTest, NullListenersAreRefusedWithAWarningAndLeaveTheOthers) {
    client::testing::LogCapture log("net.Lumora.online.common.components.common.CommonComponent");
    auto component = std::make_shared<CommonComponent>();
    int ready = 0;
    component->addComponentReadyEventListener([&](const auto&) { ++ready; });

    EXPECT_FALSE(component->addComponentReadyEventListener(nullptr));
    // An empty id is what a refused registration returns, so removing it must leave the valid
    // listener in place; the ready count of 1 confirms that.
    component->removeComponentReadyEventListener(std::nullopt);
    component->init();

    EXPECT_EQ(ready, 1);
    EXPECT_EQ(log.atLevel("WARNING"),
              (std::vector<std::string>{"WARNING addComponentReadyEventListener failed. Listener is null",
                                        "WARNING removeComponentReadyEventListener failed. Listener is null"}));
}
