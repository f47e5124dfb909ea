// The two Dravosk games started by the app's host as the start menu's choice starts them: the host
// makes each root by its class name from its table and shows the configured game.

#include "e2e/DevServerFixture.h"
#include "e2e/HostAppSupport.h"
#include "foundation/client/settings/VariableHolder.h"
#include "games/lorimont/Lorimont.h"
#include "games/velkara/Velkara.h"
#include "host/content/init/MainInit.h"
#include "platform/net/IoWaitSupport.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

class DravoskHostStartTest : public DevServerFixture, public ::testing::WithParamInterface<GameUnderTest> {
protected:
    DravoskHostStartTest() {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    }
    ~DravoskHostStartTest() override { app.reset(); }

    std::unique_ptr<HostApp> app;
};

TEST_P(DravoskHostStartTest, TheHostMakesTheGameByItsClassNameAndShowsItConfigured) {
    ASSERT_TRUE(startServer({})) << "the devserver printed no ports";
    app = std::make_unique<HostApp>(HostAddress{endpoints.host, endpoints.socketPort, endpoints.httpPort},
                                    GetParam());
    app->start();
    ASSERT_TRUE(platform::net::test::runUntil(context(), [this] { return app->shown() || app->failed(); }));
    EXPECT_TRUE(app->shown());
    const auto root = client::settings::VariableHolder::getInstance().currentContent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->className(), GetParam().className);
}

INSTANTIATE_TEST_SUITE_P(
    Games, DravoskHostStartTest,
    ::testing::Values(GameUnderTest{velkara::Velkara::CLASS_NAME, velkara::Velkara::CONTENT_ID},
                      GameUnderTest{lorimont::Lorimont::CLASS_NAME, lorimont::Lorimont::CONTENT_ID}),
    [](const auto& info) { return info.param.className; });

} // namespace
} // namespace e2e
