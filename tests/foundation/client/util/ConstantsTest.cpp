#include "foundation/client/util/Constants.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/WinFormButtonIds.h"

#include <gtest/gtest.h>

using client::util::Constants;
using namespace client::interfaces::enums;

TEST(ConstantsTest, StatusTextsMatchExactlyAndCaseSensitively) {
    EXPECT_EQ(Constants::LOGIN_STATUS_CODE_EXCEPTION, "LOGIN_EXCEPTION");
    EXPECT_NE(Constants::LOGIN_STATUS_CODE_EXCEPTION, "EXCEPTION");
    EXPECT_EQ(Constants::CONTENT_STATUS_CODE_BLACK_LIST, "BLACK_LIST_ERROR");
    EXPECT_NE(Constants::CONTENT_STATUS_CODE_OK, "ok");
    EXPECT_EQ(MessageTypes::EXIT_THE_GAME, MessageTypes::INFORMATION_LOCKSCREEN_MESSAGE);
    EXPECT_EQ(WinFormButtonIds::all().size(), 9u);
    EXPECT_EQ(WinFormButtonIds::all().back(), "continueDemo");
}

TEST(ConstantsTest, FullScreenSizeSetsStageAndScaleFactors) {
    Constants::setFullScreenSize(720, 1280);
    EXPECT_DOUBLE_EQ(Constants::STAGE_SCALE_X, 1.125);
    EXPECT_NEAR(Constants::STAGE_SCALE_Y, 1.12676, 1e-5);
    EXPECT_DOUBLE_EQ(Constants::FORM_SCALE_X, 1.0625);
    EXPECT_DOUBLE_EQ(Constants::STAGE_WIDTH, 720);
    EXPECT_DOUBLE_EQ(Constants::STAGE_HEIGHT, 1280);
    EXPECT_FALSE(Constants::USE_EXTERNAL_RESIZE);
    Constants::setFullScreenSize(Constants::DESIGN_WIDTH, Constants::DESIGN_HEIGHT);
    Constants::USE_EXTERNAL_RESIZE = true;
}
