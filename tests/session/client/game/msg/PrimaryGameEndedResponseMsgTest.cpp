#include "session/client/game/msg/PrimaryGameEndedResponseMsg.h"

#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using client::game::msg::PrimaryGameEndedResponseMsg;
using client::interfaces::game::model::PrimaryGameEndedResponseModel;
using client::interfaces::util::model::NamedParameter;

namespace {

std::shared_ptr<PrimaryGameEndedResponseModel> read(const std::string& attributes,
                                                    const std::string& children = "") {
    return PrimaryGameEndedResponseMsg(
               platform::xml::XmlParser::parse(
                   "<PrimaryGameEndedResponse CommandId=\"1\" CommandType=\"Response\" " + attributes + ">" +
                   children + "</PrimaryGameEndedResponse>"))
        .getPrimaryGameEndedResponseModel();
}

double numberOf(const platform::ObjectPtr& value) {
    const auto number = std::dynamic_pointer_cast<platform::Number>(value);
    return number ? number->value() : NAN;
}

TEST(PrimaryGameEndedResponseMsg, AnAnswerWithoutOffersHasNoOfferListAndAnEmptyParameterList) {
    const auto model = read("Finished=\"TRUE\" AdditionalGameId=\"PickBonus\"");
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->finished());
    EXPECT_FALSE(model->secondaryGame());
    EXPECT_EQ(model->additionalGameId(), "PickBonus");
    EXPECT_FALSE(model->secondaryGameInfos());
    ASSERT_TRUE(model->params());
    EXPECT_TRUE(model->params()->items().empty());
    EXPECT_TRUE(std::isnan(model->finalCredits()));
    EXPECT_EQ(model->methodName(), "PrimaryGameEndedResponse");
}

TEST(PrimaryGameEndedResponseMsg, TakesTheNumberAFinalCreditsTextStartsWith) {
    EXPECT_EQ(read("FinalCredits=\" 12.5 \"")->finalCredits(), 12.5);
    EXPECT_EQ(read("FinalCredits=\"12.5EUR\"")->finalCredits(), 12.5);
    EXPECT_TRUE(std::isnan(read("FinalCredits=\"EUR\"")->finalCredits()));
    EXPECT_FALSE(read("Finished=\"1\"")->finished());
}

TEST(PrimaryGameEndedResponseMsg, ReadsOffersInOrderWithTheirOwnParameters) {
    const auto model = read(
        "Finished=\"true\" SecondaryGame=\"true\" GameState=\"GameCycleStates.SecondaryGameChoice\"",
        "<SecondaryGameInfo SecondaryGameId=\"S1\" Name=\"Gamble\" Type=\"RedBlackGamble\" MaxBetAmount=\"\" "
        "PossibleWinAmount=\"4\" Currency=\"EUR\"><Parameter Type=\"Decimal\" Value=\"1.5\" "
        "Name=\"gambleSave\"/>"
        "</SecondaryGameInfo>"
        "<Parameter Type=\"Int\" Value=\"3\" Name=\"Freebet\"/>"
        "<Parameter Value=\"skipped\" Name=\"NoType\"/>"
        "<Parameter Type=\"String\" Value=\"first\" Name=\"Twice\"/>"
        "<Parameter Type=\"String\" Value=\"second\" Name=\"Twice\"/>"
        "<SecondaryGameInfo SecondaryGameId=\"S2\" MaxBetAmount=\"1,5\"/>");
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->secondaryGameInfos());
    const auto& offers = *model->secondaryGameInfos();
    ASSERT_EQ(offers.size(), 2U);
    EXPECT_EQ(offers[0]->secondaryGameId(), "S1");
    EXPECT_EQ(offers[0]->type(), "RedBlackGamble");
    EXPECT_EQ(offers[0]->maxBetAmount(), 0);
    EXPECT_EQ(offers[0]->possibleWinAmount(), 4);
    ASSERT_TRUE(offers[0]->GetNamedParameter("gambleSave"));
    EXPECT_EQ(numberOf(offers[0]->GetNamedParameter("gambleSave")->value()), 1.5);
    EXPECT_EQ(offers[1]->secondaryGameId(), "S2");
    EXPECT_TRUE(std::isnan(offers[1]->maxBetAmount()));
    ASSERT_TRUE(offers[1]->params());
    EXPECT_TRUE(offers[1]->params()->items().empty());

    // The nested parameter is the offer's alone; the one without Type is left out.
    ASSERT_EQ(model->params()->items().size(), 3U);
    EXPECT_FALSE(model->GetNamedParameter("gambleSave"));
    EXPECT_FALSE(model->GetNamedParameter("NoType"));
    EXPECT_EQ(numberOf(model->GetNamedParameter("Freebet")->value()), 3);
    const auto twice = std::dynamic_pointer_cast<platform::Text>(model->GetNamedParameter("Twice")->value());
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->value(), "first");
}

} // namespace
