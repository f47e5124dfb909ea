/*
 * Checks the defaults and the copies of two events that content sends to its host. Fields of the
 * money event that nobody set hold a marker instead of zero, and its clone carries over only part
 * of the fields, so a listener behind a forwarded event sees less than the first one.
 */
#include "session/client/interfaces/general/event/ContentConfiguredEvent.h"
#include "session/client/interfaces/general/event/MoneyInfoChangedEvent.h"

#include <gtest/gtest.h>

using client::interfaces::general::event::ContentConfiguredEvent;
using client::interfaces::general::event::MoneyInfoChangedEvent;

namespace {

// Amounts not given are -1, because 0 is a real amount: an event with only win set must not read
// as credits of 0.
TEST(ContentEventsTest, AMeterThatGivesOneAmountLeavesTheOthersAtNotGiven) {
    MoneyInfoChangedEvent fromWinMeter;
    fromWinMeter.win = 12.5;
    EXPECT_EQ(fromWinMeter.type(), "moneyInfoChanged");
    EXPECT_FALSE(fromWinMeter.bubbles());
    EXPECT_EQ(fromWinMeter.currentCredits, -1);
    EXPECT_EQ(fromWinMeter.betSum, -1);
    EXPECT_EQ(fromWinMeter.FreeCredits, -1);
    EXPECT_EQ(fromWinMeter.BonusBarPercentage, -1);
    EXPECT_FALSE(fromWinMeter.currency);
    EXPECT_FALSE(fromWinMeter.onlyForDisplay);
}

TEST(ContentEventsTest, TheForwardedCopyKeepsWhatTheBetBookkeepingTakes) {
    MoneyInfoChangedEvent event;
    event.currentCredits = 100;
    event.betSum = 2;
    event.win = 4;
    event.FreeCredits = 7;
    event.BonusBarPercentage = 50;
    event.currency = "EUR";
    event.onlyForDisplay = true;
    const auto copy = event.clone();
    EXPECT_EQ(copy->currentCredits, 100);
    EXPECT_EQ(copy->betSum, 2);
    EXPECT_EQ(copy->win, 4);
    EXPECT_EQ(copy->currency, "EUR");
    EXPECT_TRUE(copy->onlyForDisplay);
    // These two were set to 7 and 50 above, yet the clone has them back at -1. A listener that
    // needs them has to take them from the original event.
    EXPECT_EQ(copy->FreeCredits, -1);
    EXPECT_EQ(copy->BonusBarPercentage, -1);
}

TEST(ContentEventsTest, AConfiguredContentReportsOkUnlessTold) {
    ContentConfiguredEvent event;
    EXPECT_EQ(event.type(), "contentIsConfigured");
    EXPECT_FALSE(event.bubbles());
    EXPECT_EQ(event.ConfigurationStatus(), ContentConfiguredEvent::CONFIGURATION_OK);
    event.ConfigurationStatus(ContentConfiguredEvent::CONFIGURATION_ERROR);
    // The clone has to carry the status, since falling back to the default would turn an error
    // into OK.
    EXPECT_EQ(event.clone()->ConfigurationStatus(), "configurationERROR");
}

} // namespace
