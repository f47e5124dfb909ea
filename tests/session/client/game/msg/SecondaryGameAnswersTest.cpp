/*
 * Checks what five message classes of the secondary game and of roulette make of their XML. Each
 * test parses a literal document, builds the message and reads its model or, for roulette, its
 * getters. The main concern is what absent or odd input becomes: amounts turn into NaN, texts into
 * empty strings, and a list without entries may be either null or empty depending on the message.
 * Callers have to know which of the two they get, so the tests state it for each case.
 */
#include "session/client/game/msg/RouletteResultMsg.h"
#include "session/client/game/msg/SecondaryGameChoiceMsg.h"
#include "session/client/game/msg/SecondaryGameEndedResponseMsg.h"
#include "session/client/game/msg/SecondaryGameRejectedResponseMsg.h"
#include "session/client/game/msg/SecondaryWagerResponseMsg.h"

#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace client::game::msg;
using client::interfaces::game::model::SecondaryGameInfo;
using client::interfaces::util::model::NamedParameter;
using platform::xml::XmlParser;

namespace {

// A null value and one of another type both fail the cast and give the marker text, so a wrong
// value shows up as a readable mismatch instead of a null dereference.
std::string textOf(const platform::ObjectPtr& value) {
    const auto text = std::dynamic_pointer_cast<platform::Text>(value);
    return text ? text->value() : "<no text>";
}

TEST(SecondaryWagerResponseMsg, IsASecondaryGameOnlyForTrueInAnyCase) {
    // Returns the model unchecked, and the tests dereference it directly, so pass only attributes
    // that leave the document well formed.
    const auto read = [](const std::string& attributes) {
        return SecondaryWagerResponseMsg(
                   XmlParser::parse("<SecondaryWagerResponse CommandId=\"1\" " + attributes + "/>"))
            .getSecondaryWagerResponseModel();
    };
    EXPECT_TRUE(read("SecondaryGame=\"TRUE\"")->secondaryGame());
    EXPECT_FALSE(read("SecondaryGame=\"yes\"")->secondaryGame());
    const auto bare = read("");
    EXPECT_TRUE(std::isnan(bare->winAmount()));
    EXPECT_TRUE(std::isnan(bare->finalCredits()));
    EXPECT_EQ(bare->methodName(), "SecondaryWagerResponse");
    // As with the primary wager, the number at the start counts and the rest is dropped: "4.5EUR"
    // gives 4.5.
    EXPECT_EQ(read("WinAmount=\"4.5EUR\"")->winAmount(), 4.5);
}

TEST(SecondaryGameEndedResponseMsg, AnAnswerWithoutOffersHasNoOfferList) {
    const auto read = [](const std::string& children) {
        return SecondaryGameEndedResponseMsg(
                   XmlParser::parse("<SecondaryGameEndedResponse CommandId=\"1\" GameState=\"Other\">" +
                                    children + "</SecondaryGameEndedResponse>"))
            .getSecondaryGameEndedResponseModel();
    };
    const auto none = read("");
    ASSERT_TRUE(none);
    // No offers means a null list here, not an empty one, so test the pointer before calling
    // front() on it.
    EXPECT_FALSE(none->secondaryGameInfos());
    EXPECT_EQ(none->gameState(), "Other");
    const auto next =
        read("<SecondaryGameInfo SecondaryGameId=\"S2\" MaxBetAmount=\"4\"><Parameter Type=\"Int\" "
             "Value=\"2\" Name=\"gambleSave\"/></SecondaryGameInfo>");
    ASSERT_TRUE(next->secondaryGameInfos());
    EXPECT_EQ(next->secondaryGameInfos()->front()->maxBetAmount(), 4);
    EXPECT_TRUE(next->secondaryGameInfos()->front()->GetNamedParameter("gambleSave"));
    // The Parameter sits inside the offer and belongs to it alone. The answer's own parameters
    // stay empty, which shows that nested ones are not gathered upwards.
    EXPECT_TRUE(next->params()->items().empty());
}

TEST(SecondaryGameRejectedResponseMsg, KeepsParametersAsNamedTextsAndOffersAfterThem) {
    const auto model =
        SecondaryGameRejectedResponseMsg(
            XmlParser::parse(
                "<SecondaryGameRejectedResponse CommandId=\"1\" GameState=\"GameCycleStates.GameIdleActive\" "
                "FinalCredits=\"10\">"
                "<SecondaryGameInfo SecondaryGameId=\"S1\" MaxBetAmount=\"\" PossibleWinAmount=\"x\">"
                "<Parameter Type=\"Decimal\" Value=\"1\" Name=\"gambleSave\"/></SecondaryGameInfo>"
                "<Parameter Type=\"Int\" Value=\"7\" Name=\"Seven\"/>"
                "<Parameter Value=\"untyped\"/>"
                "</SecondaryGameRejectedResponse>"))
            .getSecondaryGameRejectedResponsModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->finalCredits(), 10);
    const auto& params = model->genericParams()->params();
    ASSERT_TRUE(params);
    // Two parameters and one offer share a single list. The offer stands first in the document but
    // comes last here, so the order of entries is not that of the XML.
    ASSERT_EQ(params->items().size(), 3U);
    const auto seven = std::dynamic_pointer_cast<NamedParameter>(params->items()[0]);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->key(), "Seven");
    // The Type attribute does not convert anything at this level: an "Int" of 7 is still the text
    // "7".
    EXPECT_EQ(textOf(seven->value()), "7");
    const auto untyped = std::dynamic_pointer_cast<NamedParameter>(params->items()[1]);
    ASSERT_TRUE(untyped);
    // A parameter without a name is kept under an empty key rather than dropped, so keys are not
    // sure to be filled.
    EXPECT_EQ(untyped->key(), "");
    EXPECT_EQ(textOf(untyped->value()), "untyped");
    const auto offerEntry = std::dynamic_pointer_cast<NamedParameter>(params->items()[2]);
    ASSERT_TRUE(offerEntry);
    // The offer travels as a named parameter whose key is its element name and whose value is the
    // offer object, not a text. Code that walks the list must therefore check the type of each
    // value.
    EXPECT_EQ(offerEntry->key(), "SecondaryGameInfo");
    const auto offer = std::dynamic_pointer_cast<SecondaryGameInfo>(offerEntry->value());
    ASSERT_TRUE(offer);
    // An empty MaxBetAmount gives 0, whereas the unreadable "x" of PossibleWinAmount gives NaN.
    // The two fields do not share one fallback.
    EXPECT_EQ(offer->maxBetAmount(), 0);
    EXPECT_TRUE(std::isnan(offer->possibleWinAmount()));
    EXPECT_EQ(textOf(offer->GetNamedParameter("gambleSave")->value()), "1");

    const auto bare = SecondaryGameRejectedResponseMsg(XmlParser::parse("<SecondaryGameRejectedResponse/>"))
                          .getSecondaryGameRejectedResponsModel();
    ASSERT_TRUE(bare);
    // An answer with no children still gives a model with generic parameters, but the list inside
    // them is null.
    EXPECT_FALSE(bare->genericParams()->params());
    EXPECT_TRUE(std::isnan(bare->finalCredits()));
}

TEST(SecondaryGameChoiceMsg, ReadsOnlyTheOfferAttributesThePushCarries) {
    const auto model =
        SecondaryGameChoiceMsg(
            XmlParser::parse("<SecondaryGameChoice CommandId=\"1\" GameId=\"G1\">"
                             "<SecondaryGameInfo SecondaryGameId=\"S1\" Type=\"RedBlackGamble\" "
                             "MaxBetAmount=\"2\" PossibleWinAmount=\"4\" Currency=\"EUR\">"
                             "<Parameter Type=\"Int\" Value=\"1\" Name=\"gambleSave\"/>"
                             "</SecondaryGameInfo></SecondaryGameChoice>"))
            .GetSecondaryGameChoiceModel();
    ASSERT_TRUE(model && model->secondaryGameInfos());
    EXPECT_EQ(model->gameId(), "G1");
    const auto& offer = model->secondaryGameInfos()->front();
    EXPECT_EQ(offer->maxBetAmount(), 2);
    // The push above does carry PossibleWinAmount="4" and a Parameter, yet neither reaches the
    // model: the amount stays NaN and the parameters stay null. Of the offer's values,
    // MaxBetAmount is the one seen to arrive.
    EXPECT_TRUE(std::isnan(offer->possibleWinAmount()));
    EXPECT_FALSE(offer->params());

    const auto empty = SecondaryGameChoiceMsg(XmlParser::parse("<SecondaryGameChoice GameId=\"G1\"/>"))
                           .GetSecondaryGameChoiceModel();
    ASSERT_TRUE(empty);
    // The model exists without an offer, but its list is null, which is why the case above tests
    // both before it calls front().
    EXPECT_FALSE(empty->secondaryGameInfos());
}

TEST(RouletteResultMsg, GivesTheEmptyTextForAbsentAttributes) {
    const RouletteResultMsg message(XmlParser::parse("<RouletteResult CommandId=\"1\"/>"));
    // The getters cannot tell an absent attribute from an empty one; both read as the empty text.
    EXPECT_EQ(message.getGameId(), "");
    EXPECT_EQ(message.getNumberDrawn(), "");
}

} // namespace
