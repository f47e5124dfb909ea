/*
 * Feeds XML answers to PrimaryWagerResponseMsg and checks the model that comes back. The tests go
 * through two small helpers, one that parses a whole document and one that fills only the
 * attributes of an otherwise fixed answer, and then look at the model alone. Between them they pin
 * down how loosely texts turn into flags and amounts, how child elements turn into lists, and when
 * there is no model. An amount that cannot be read is NaN, so it has to be tested with isnan.
 */
#include "session/client/game/msg/PrimaryWagerResponseMsg.h"

#include "foundation/client/LogCapture.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using client::game::msg::PrimaryWagerResponseMsg;
using client::interfaces::game::model::PrimaryWagerResponseModel;

namespace {

// The message is a temporary that is gone when this returns; the shared pointer keeps the model
// alive. It is null when the root element is not the expected answer, so test it before use.
std::shared_ptr<PrimaryWagerResponseModel> read(const std::string& answer) {
    return PrimaryWagerResponseMsg(platform::xml::XmlParser::parse(answer)).getPrimaryWagerResponseModel();
}

// The text is pasted in unescaped, so it must already be well-formed XML attributes. An empty text
// leaves only the two command attributes.
std::shared_ptr<PrimaryWagerResponseModel> withAttributes(const std::string& attributes) {
    return read("<PrimaryWagerResponse CommandId=\"1\" CommandType=\"Response\" " + attributes + "/>");
}

TEST(PrimaryWagerResponseMsg, ReadsFlagsInAnyLetterCaseAndKeepsFalseForOtherTexts) {
    // Only the word "true" counts, in whatever case. "1" and "yes" read as false, and so does the
    // missing attribute of the last entry.
    const std::vector<std::pair<std::string, bool>> cases{
        {"Finished=\"TRUE\"", true}, {"Finished=\"true\"", true}, {"Finished=\"False\"", false},
        {"Finished=\"1\"", false},   {"Finished=\"yes\"", false}, {"", false},
    };
    for (const auto& [attribute, finished] : cases) {
        const auto model = withAttributes(attribute);
        ASSERT_TRUE(model) << attribute;
        EXPECT_EQ(model->finished(), finished) << attribute;
    }
}

TEST(PrimaryWagerResponseMsg, ReadsAmountsFromTheNumberTheTextStartsWith) {
    struct Case {
        std::string text;
        double expected;
    };
    // The longest leading number wins: " -3e2x" skips the blank, reads -3e2 and stops at x, giving
    // -300, while the exponent of "1e" has no digits, so 1 remains. A text that starts with no
    // number gives NaN, not 0.
    const std::vector<Case> cases{
        {"12.5", 12.5}, {"12.5EUR", 12.5}, {" -3e2x", -300}, {"1e", 1},  {".5", 0.5},
        {"EUR12", NAN}, {"", NAN},         {"-", NAN},       {".", NAN},
    };
    for (const auto& [text, expected] : cases) {
        const auto model = withAttributes("CreditsAfterBet=\"" + text + "\"");
        ASSERT_TRUE(model) << text;
        // NaN is unequal to itself, so the comparison below would fail even on the right result.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(model->creditsAfterBet())) << text;
        } else {
            EXPECT_DOUBLE_EQ(model->creditsAfterBet(), expected) << text;
        }
    }
    const auto absent = withAttributes("");
    EXPECT_TRUE(std::isnan(absent->finalCredits()));
    EXPECT_TRUE(std::isnan(absent->totalStake()));
    EXPECT_TRUE(std::isnan(absent->totalWin()));
    EXPECT_EQ(absent->gameId(), "");
    EXPECT_EQ(absent->gameState(), "");
    EXPECT_EQ(absent->methodName(), "PrimaryWagerResponse");
    // Without Parameter children the list is there but empty, so callers may walk it without a
    // null check.
    ASSERT_TRUE(absent->params());
    EXPECT_TRUE(absent->params()->items().empty());
}

TEST(PrimaryWagerResponseMsg, ReadsBetResultsVerdictsAndTheOutcomeParameter) {
    const auto model = read(
        "<PrimaryWagerResponse CommandId=\"1\" CommandType=\"Response\" GameId=\"G9\" FinalCredits=\"100.2\" "
        "TotalStake=\"0.3\" TotalWin=\"1.2\" GameState=\"GameCycleStates.GameIdleActive\">"
        "<BetResult Position=\"ALL\" BetId=\"B1\" Stake=\"0.3\" BetResult=\"WON\" BetType=\"BET_PER_GAME\" "
        "Win=\"1.2\"/>"
        "<BetResult BetId=\"B2\" Stake=\"0.1\" BetResult=\"LOST\"/>"
        "<BetInfo BetId=\"B1\" Position=\"ALL\" Status=\"OK\"/>"
        "<BetInfo BetId=\"B2\" Status=\"INSUFFICIENT_FUNDS\"/>"
        "<Parameter Type=\"String\" Name=\"SlotGameOutcome\" Value=\"&lt;Slot "
        "a=&quot;1&quot;&gt;&lt;/Slot&gt;\"/>"
        "</PrimaryWagerResponse>");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->betResults().size(), 2U);
    EXPECT_EQ(model->betResults()[0]->betId(), "B1");
    EXPECT_EQ(model->betResults()[0]->betType(), "BET_PER_GAME");
    EXPECT_EQ(model->betResults()[0]->betResult(), "WON");
    // Exact equality holds here because the text 1.2 and the literal become the same double.
    EXPECT_EQ(model->betResults()[0]->win(), 1.2);
    EXPECT_EQ(model->betResults()[1]->betId(), "B2");
    EXPECT_EQ(model->betResults()[1]->position(), "");
    EXPECT_TRUE(std::isnan(model->betResults()[1]->win()));
    ASSERT_EQ(model->betInfos().size(), 2U);
    EXPECT_EQ(model->betInfos()[0]->betStatus(), "OK");
    EXPECT_EQ(model->betInfos()[1]->betStatus(), "INSUFFICIENT_FUNDS");
    const auto outcome = model->GetNamedParameter("SlotGameOutcome");
    ASSERT_TRUE(outcome);
    const auto xml = std::dynamic_pointer_cast<platform::Text>(outcome->value());
    ASSERT_TRUE(xml);
    // The XML parser has undone the entities once, turning &lt;Slot into <Slot. The nested
    // document stays plain text and is not parsed any further.
    EXPECT_EQ(xml->value(), "<Slot a=\"1\"></Slot>");
}

TEST(PrimaryWagerResponseMsg, GivesNoModelWhenTheEnvelopeHoldsNoAnswer) {
    // Has to exist before the read below, or the entry written during it would be missed.
    const client::testing::LogCapture log("net.Lumora.online.client.general.msg.PrimaryWagerResponseMsg");
    EXPECT_EQ(read("<SomethingElse CommandId=\"1\"/>"), nullptr);
    ASSERT_EQ(log.atLevel("SEVERE").size(), 1U);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the rest of the entry may vary.
    EXPECT_EQ(log.atLevel("SEVERE").front().rfind("SEVERE Error parsing XML: ", 0), 0U);
}

} // namespace
