#include "foundation/client/util/MaskedMessageText.h"

#include <gtest/gtest.h>

#include <string>

using client::util::MaskedMessageText;

TEST(MaskedMessageText, HidesIdAndSessionValuesAndKeepsTheRest) {
    EXPECT_EQ(
        MaskedMessageText::of("<Message Guid=\"u-1\"><GameServices><PrimaryWagerResponse CommandId=\"12\" "
                              "GameId=\"G9\" ContentSessionId=\"abc\" SessionToken=\"t\" Currency=\"EUR\" "
                              "TotalWin=\"1.5\"><BetInfo BetId=\"B1\" Status=\"OK\"/>"),
        "<Message Guid=\"***\"><GameServices><PrimaryWagerResponse CommandId=\"***\" GameId=\"***\" "
        "ContentSessionId=\"***\" SessionToken=\"***\" Currency=\"EUR\" TotalWin=\"1.5\">"
        "<BetInfo BetId=\"***\" Status=\"OK\"/>");
}

TEST(MaskedMessageText, SessionIdsOnlyKeepsCommandIds) {
    EXPECT_EQ(MaskedMessageText::withoutSessionIds(
                  "<Init CommandId=\"7\" SessionId=\"s3cr3t\" ContentSessionId=\"c\" Name=\"x\"/>"),
              "<Init CommandId=\"7\" SessionId=\"***\" ContentSessionId=\"***\" Name=\"x\"/>");
}

TEST(MaskedMessageText, SessionIdsOnlyHidesTheLoginSessionIdOfALoginAnswer) {
    EXPECT_EQ(MaskedMessageText::withoutSessionIds(
                  "<UserServices><LoginData CommandId=\"4\" Id=\"L-77\" Username=\"demo\"/></UserServices>"
                  "<CardServices><Card Id=\"3\"/></CardServices>"),
              "<UserServices><LoginData CommandId=\"4\" Id=\"***\" Username=\"demo\"/></UserServices>"
              "<CardServices><Card Id=\"3\"/></CardServices>");
}

TEST(MaskedMessageText, OddTextsAreCopiedAsTheyAre) {
    for (const std::string text : {"", "=\"", "SessionId=\"unterminated", "<a =\"1\"/>", "plain text"}) {
        EXPECT_EQ(MaskedMessageText::of(text), text) << text;
    }
}

TEST(MaskedMessageText, LongRunsOfNameCharactersStayLinear) {
    // A scan that walks back over every name at each "=\"" would run into the test time-out here.
    std::string xml =
        "<a " + std::string(200000, 'x') + "SessionId=\"v\" b=\"" + std::string(200000, 'y') + "\"/>";
    const std::string masked = MaskedMessageText::withoutSessionIds(xml);
    EXPECT_NE(masked.find("SessionId=\"***\""), std::string::npos);
    EXPECT_EQ(masked.size(), xml.size() + 2);
}
