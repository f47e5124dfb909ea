/*
 * Drives a NativeApplication directly, with no window, and records what its listeners and hooks
 * receive. The back key and the activation changes go out as events to listeners, while exit and
 * keep-awake requests go to a single callback set beforehand. The recorded vectors prove both the
 * values and the number of calls.
 */
#include "platform/app/NativeApplication.h"

#include "platform/input/Keyboard.h"
#include "platform/input/KeyboardEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::app {
namespace {

TEST(NativeApplication, RaisesTheBackKeyAsACancelableKeyDown) {
    NativeApplication application("1.2.3");
    std::vector<std::uint32_t> keys;
    application.addEventListener(input::KeyboardEvent::KEY_DOWN, [&](const events::EventPtr& event) {
        const auto key = std::dynamic_pointer_cast<input::KeyboardEvent>(event);
        // Inside a lambda a failed ASSERT leaves just the lambda, which is enough to avoid the
        // null dereference below it.
        ASSERT_TRUE(key);
        keys.push_back(key->keyCode());
    });
    // backKey() returns true while no listener has prevented the default action.
    EXPECT_TRUE(application.backKey());

    application.addEventListener(input::KeyboardEvent::KEY_DOWN,
                                 [](const events::EventPtr& event) { event->preventDefault(); });
    // The second listener cancels the event, which turns the result to false. The first listener
    // still runs, so two BACK codes are recorded.
    EXPECT_FALSE(application.backKey());
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{input::Keyboard::BACK, input::Keyboard::BACK}));
}

TEST(NativeApplication, RaisesDeactivateAndActivateInTheirOrder) {
    NativeApplication application("1.0");
    std::vector<std::string> seen;
    for (const char* type : {NativeApplication::DEACTIVATE, NativeApplication::ACTIVATE}) {
        application.addEventListener(type,
                                     [&](const events::EventPtr& event) { seen.push_back(event->type()); });
    }
    application.deactivate();
    application.activate();
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST(NativeApplication, ExitGoesToTheHookOnceWithTheFirstCode) {
    NativeApplication application("1.0");
    std::vector<int> codes;
    application.onExit([&](int code) { codes.push_back(code); });
    EXPECT_FALSE(application.exitRequested());
    application.exit(3);
    // A later exit changes nothing: the code stays 3 and the hook is not called again.
    application.exit(0);
    EXPECT_TRUE(application.exitRequested());
    EXPECT_EQ(application.exitCode(), 3);
    EXPECT_EQ(codes, std::vector<int>{3});
}

TEST(NativeApplication, KeepAwakeIsKeptAndPassedToTheHook) {
    NativeApplication application("4.5.6");
    std::vector<bool> requests;
    application.onKeepAwake([&](bool awake) { requests.push_back(awake); });
    application.keepAwake(true);
    EXPECT_TRUE(application.keptAwake());
    application.keepAwake(false);
    EXPECT_FALSE(application.keptAwake());
    // The hook hears the release as well as the request, in call order.
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
    EXPECT_EQ(application.version(), "4.5.6");
}

} // namespace
} // namespace platform::app
