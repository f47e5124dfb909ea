#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"

#include <gtest/gtest.h>

#include <cmath>

using client::settings::VariableHolder;

TEST(VariableHolderTest, IsOneInstanceThatCannotBeMadeOtherwise) {
    EXPECT_EQ(&VariableHolder::getInstance(), &VariableHolder::getInstance());
    try {
        VariableHolder another;
        ADD_FAILURE() << "a second holder was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Error: Instantiation failed: Use VariableHolder.getInstance() instead of new.");
    }
}

TEST(VariableHolderTest, StartsWithTheDefaults) {
    const auto& holder = VariableHolder::getInstance();
    EXPECT_EQ(holder.getServiceFactory(), nullptr);
    EXPECT_EQ(holder.loginId(), std::nullopt);
    EXPECT_EQ(holder.TournamentId(), -1);
    EXPECT_EQ(holder.ConfiguredContentId(), 0);
    EXPECT_EQ(holder.initialContentId(), 1);
    EXPECT_EQ(holder.initialConfiguredContentId(), 1);
    EXPECT_FALSE(holder.RestoreMode());
    EXPECT_TRUE(std::isnan(holder.DemoGameWithdrawAmountLimit()));
    EXPECT_EQ(holder.TransportType(), "Socket");
    EXPECT_TRUE(holder.HttpTransportUrl().ends_with("/QxRgs/GameApi/Service/"));
    EXPECT_TRUE(holder.PushPoll());
    EXPECT_TRUE(holder.pingSend());
    EXPECT_EQ(holder.pingSendInterval(), 30000);
    EXPECT_EQ(holder.connectionRetryCount(), 3);
    EXPECT_TRUE(holder.messageRetry());
    EXPECT_EQ(holder.CompressionMsgLengthLimit(), 1000);
    EXPECT_EQ(holder.cryptoKeySize(), 128);
    EXPECT_EQ(holder.Language(), "en");
    EXPECT_EQ(holder.DefaultLanguage(), "en");
    EXPECT_EQ(holder.ContentSize().x, 1024);
    EXPECT_EQ(holder.ContentSize().y, 786);
    EXPECT_TRUE(std::isnan(holder.asyncBetSendingInterval()));
    EXPECT_EQ(holder.ConfiguredContentGroupId(), -1);
    EXPECT_EQ(holder.cryptoBlockSize(), 128);
}

TEST(VariableHolderTest, ScaleFactorsUseTheStageAsItStandsNow) {
    auto& holder = VariableHolder::getInstance();
    auto factors = holder.getScaleFactors(1, 1);
    EXPECT_DOUBLE_EQ(factors.x, 0.625);
    EXPECT_DOUBLE_EQ(factors.y, 1136.0 / 786.0);

    holder.ContentSize({640, 1136});
    client::util::Constants::STAGE_WIDTH = 1280;
    factors = holder.getScaleFactors(1, 0.5);
    client::util::Constants::STAGE_WIDTH = client::util::Constants::DESIGN_WIDTH;
    holder.ContentSize({1024, 786});
    EXPECT_DOUBLE_EQ(factors.x, 2);
    EXPECT_DOUBLE_EQ(factors.y, 0.5);
}
