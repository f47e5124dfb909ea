/*
 * Registers noting actions with the one shared mobile action handler and checks which of them
 * receives each type, then captures the log to see what happens with no action registered. Both
 * tests use the same handler, so neither may leave an action behind.
 */
#include "slotgame/common/mobile/MobileActionHandler.h"

#include "foundation/client/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace common::mobile {
namespace {

class NotingAction : public IMobileAction {
public:
    // A missing type is noted as the text "null", so a call with nullopt still leaves an entry.
    void doAction(const std::optional<std::string>& type) override { types.push_back(type.value_or("null")); }
    std::vector<std::string> types;
};

TEST(MobileActionHandler, TheLastRegisteredActionGetsTheTypeUnchanged) {
    auto first = std::make_shared<NotingAction>();
    auto second = std::make_shared<NotingAction>();
    MobileActionHandler::getInstance().setAction(first);
    MobileActionHandler::getInstance().setAction(second);
    MobileActionHandler::getInstance().doAction("Last Screen");
    MobileActionHandler::getInstance().doAction(std::nullopt);
    EXPECT_TRUE(first->types.empty());
    EXPECT_EQ(second->types, (std::vector<std::string>{"Last Screen", "null"}));
    // Without this the next test would find an action and see no warning.
    MobileActionHandler::getInstance().setAction(nullptr);
}

TEST(MobileActionHandler, WithoutAnActionTheTypeIsLoggedAndDropped) {
    client::testing::LogCapture log("net.lumora.online.brivane.common.MobileActionHandler");
    MobileActionHandler::getInstance().doAction("Last Screen");
    EXPECT_TRUE(log.contains("WARNING no mobile action is registered; Last Screen is dropped"));
}

} // namespace
} // namespace common::mobile
