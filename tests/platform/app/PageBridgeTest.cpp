/*
 * Checks the bridge that PageBridge::current() hands out with nothing installed, then swaps in a
 * FakePageBridge and follows a call in each direction between app and page.
 */
#include "platform/app/PageBridge.h"

#include "platform/app/FakePageBridge.h"

#include <gtest/gtest.h>

namespace platform::app {
namespace {

TEST(PageBridge, IsUnavailableOnTheDesktopAndDoesNothing) {
    PageBridge& bridge = PageBridge::current();
    EXPECT_FALSE(bridge.available());
    bool called = false;
    // The callback is refused, and the flag shows that it was not run either.
    EXPECT_FALSE(bridge.addCallback("notifyOnClose", [&](const PageArguments&) {
        called = true;
        return reflect::Value{};
    }));
    EXPECT_TRUE(reflect::isNone(bridge.call("checkWindowSize", {})));
    EXPECT_TRUE(bridge.parameters().empty());
    EXPECT_FALSE(called);
}

TEST(PageBridge, AnInstalledBridgeIsCurrentUntilRemoved) {
    FakePageBridge page;
    PageBridge::install(&page);
    PageBridge::current().addCallback("notify", [](const PageArguments& arguments) {
        return reflect::Value(std::get<std::string>(arguments.at(0)) + " seen");
    });
    page.answer("payout", true);
    EXPECT_EQ(PageBridge::current().call("payout", {std::string("12.50")}), reflect::Value(true));
    // The bridge is removed before the assertion that can end the test early, so the global
    // pointer does not outlive the local page.
    PageBridge::install(nullptr);

    ASSERT_EQ(page.calls().size(), 1U);
    EXPECT_EQ(page.calls()[0].name, "payout");
    // Plays the page's part: it runs the function registered through current() above, so "close"
    // comes back as "close seen".
    EXPECT_EQ(page.invoke("notify", {std::string("close")}), reflect::Value(std::string("close seen")));
    EXPECT_FALSE(PageBridge::current().available());
}

} // namespace
} // namespace platform::app
