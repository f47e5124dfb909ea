/*
 * Checks that a message's text shows three asterisks for identifying values, whatever their
 * length, in the root, the command and nested elements alike, while currency, amounts and status
 * stay legible.
 */
#include "client/session/MaskedMessageText.h"

#include <gtest/gtest.h>

using client::session::MaskedMessageText;

TEST(MaskedMessageText, HidesIdAndSessionValuesAndKeepsTheRest) {
    EXPECT_EQ(
        MaskedMessageText::of("<Message Guid=\"u-1\"><GameServices><PrimaryWagerResponse CommandId=\"12\" "
                              "GameId=\"G9\" ContentSessionId=\"abc\" SessionToken=\"t\" Currency=\"EUR\" "
                              "TotalWin=\"1.5\"><BetInfo BetId=\"B1\" Status=\"OK\"/>"),
        "<Message Guid=\"***\"><GameServices><PrimaryWagerResponse CommandId=\"***\" GameId=\"***\" "
        "ContentSessionId=\"***\" SessionToken=\"***\" Currency=\"EUR\" TotalWin=\"1.5\">"
        "<BetInfo BetId=\"***\" Status=\"OK\"/>");
    // A null message gives the text "null" instead of being dereferenced.
    EXPECT_EQ(MaskedMessageText::of(client::interfaces::util::protocol::IMessagePtr{}), "null");
}
