/*
 * Builds gamble choices and wager answers in memory and checks how they turn into an offer, a
 * wager and a result. The offer tests put a gambleSave value into a secondary game and ask whether
 * the choice can be played, what is logged and what the wager carries. The result tests wrap
 * custom parameters in a slot document, attach it to an answer and read back result and card.
 * Where the document does not tell them, the win amount and the chosen colour decide.
 */
#include "slotgame/common/models/GambleKey.h"
#include "slotgame/common/models/GambleOfferModel.h"
#include "slotgame/common/models/GambleResultModel.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/util/model/NamedParameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace common::models {
namespace {

namespace game = client::interfaces::game::model;

// A null save leaves the gambleSave parameter out altogether, which is how the tests make the
// missing case. The other values are fixed, and later expectations rely on them: a stake of 2.5, a
// possible win of 5 and the id SG7.
game::SecondaryGameInfoPtr gameInfo(const std::string& type, const platform::ObjectPtr& save) {
    auto info = std::make_shared<game::SecondaryGameInfo>();
    info->type(type);
    info->secondaryGameId("SG7");
    info->currency("EUR");
    info->maxBetAmount(2.5);
    info->possibleWinAmount(5);
    if (save) {
        info->AddNamedParameter("gambleSave", save);
    }
    return info;
}

// An empty list gives a choice that has a game id but no secondary games.
game::SecondaryGameChoiceModel choiceOf(std::vector<game::SecondaryGameInfoPtr> infos) {
    game::SecondaryGameChoiceModel choice;
    choice.gameId("G1");
    for (auto& info : infos) {
        choice.addSecondaryGameInfo(std::move(info));
    }
    return choice;
}

platform::ObjectPtr text(const std::string& value) {
    return std::make_shared<platform::Text>(value);
}

// The wanted entry stands in the middle, so 1.25 shows that the type selects it: taking the first
// entry would give 9, taking the last match 3.
TEST(GambleOfferModel, TakesTheFirstRedBlackGambleOfTheChoice) {
    auto offer = GambleOfferModel::create(
        choiceOf({gameInfo("OtherGame", text("9")), gameInfo("RedBlackGamble", text("1.25")),
                  gameInfo("RedBlackGamble", text("3"))}));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->gameId(), "G1");
    EXPECT_EQ(offer->safetyAmount(), 1.25);
    EXPECT_EQ(offer->possibleWinAmount(), 5);
}

// Each row breaks one condition only, and isPlayable and create must agree on it: a choice that is
// not playable gives a null offer.
TEST(GambleOfferModel, AChoiceWithoutAGambleOrItsSafetyAmountIsNotPlayable) {
    const struct {
        const char* name;
        game::SecondaryGameChoiceModel choice;
    } cases[] = {
        {"no secondary games", choiceOf({})},
        {"no red/black gamble", choiceOf({gameInfo("OtherGame", text("1"))})},
        {"no gambleSave", choiceOf({gameInfo("RedBlackGamble", nullptr)})},
        {"unreadable gambleSave", choiceOf({gameInfo("RedBlackGamble", text("much"))})},
        // Only a plain decimal money amount is a safety amount.
        {"infinite gambleSave", choiceOf({gameInfo("RedBlackGamble", text("inf"))})},
        {"gambleSave NaN", choiceOf({gameInfo("RedBlackGamble", text("NaN"))})},
        {"hexadecimal gambleSave", choiceOf({gameInfo("RedBlackGamble", text("0x10"))})},
        {"negative gambleSave", choiceOf({gameInfo("RedBlackGamble", text("-1"))})},
        {"gambleSave with a blank", choiceOf({gameInfo("RedBlackGamble", text(" 1"))})},
        {"typed NaN gambleSave",
         choiceOf({gameInfo("RedBlackGamble", std::make_shared<platform::Number>(std::nan("")))})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(GambleOfferModel::isPlayable(c.choice)) << c.name;
        EXPECT_FALSE(GambleOfferModel::create(c.choice)) << c.name;
    }
    // Zero is the lowest amount accepted, so "0" is playable while "-1" above is not.
    EXPECT_TRUE(GambleOfferModel::isPlayable(choiceOf({gameInfo("RedBlackGamble", text("0"))})));
}

// However often an offer is asked whether it can be played, its refused safety amount is logged
// once, as refused and why; a missing one as not found; each new offer again.
TEST(GambleOfferModel, ASafetyAmountThatCannotBeUsedIsLoggedOnceAnOfferWithItsReason) {
    const ::client::testing::LogCapture log("net.lumora.online.brivane.common.model.GambleOfferModel");
    const std::string refused = "WARNING Gamble: Parameter gambleSave refused in SecondaryGameInfo, no plain "
                                "decimal money amount from 0 to 9007199254740991: ";
    const std::string missing = "WARNING Gamble: Parameter gambleSave not found in SecondaryGameInfo";
    const struct {
        const char* what;
        platform::ObjectPtr save;
        std::string line;
    } cases[] = {{"infinite", text("inf"), refused + "\"inf\""},
                 {"negative", text("-1"), refused + "\"-1\""},
                 {"typed NaN", std::make_shared<platform::Number>(std::nan("")), refused + "\"NaN\""},
                 {"missing", nullptr, missing}};
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // The choice is made once per case, outside the loop, because the single log line belongs
        // to the offer; a new choice on each pass would log again.
        const auto choice = choiceOf({gameInfo("RedBlackGamble", c.save)});
        // Three passes with two questions each ask the same choice six times, yet only one line
        // may be added.
        for (int asked = 0; asked < 3; ++asked) {
            EXPECT_FALSE(GambleOfferModel::isPlayable(choice)) << c.what;
            EXPECT_FALSE(GambleOfferModel::create(choice)) << c.what;
        }
        expected.push_back(c.line);
        // The expected list grows with the cases and is compared whole, so a repeated or extra
        // line from an earlier case fails here too.
        EXPECT_EQ(log.lines(), expected) << c.what;
    }
    // The text "inf" was already refused in the first case; that it is logged again shows that the
    // limit counts by offer and not by text.
    EXPECT_FALSE(GambleOfferModel::create(choiceOf({gameInfo("RedBlackGamble", text("inf"))})));
    expected.push_back(refused + "\"inf\"");
    EXPECT_EQ(log.lines(), expected) << "a new offer";
}

TEST(GambleOfferModel, TheWagerStakesTheWholeOfferOnTheColour) {
    auto offer = GambleOfferModel::create(choiceOf({gameInfo("RedBlackGamble", text("1"))}));
    ASSERT_TRUE(offer);
    for (const auto& [key, input] :
         {std::pair{GambleKey::RED, "RED"}, std::pair{GambleKey::BLACK, "BLACK"}}) {
        auto wager = offer->createSecodaryWagerModel(key);
        EXPECT_EQ(wager->gameId(), "G1");
        EXPECT_EQ(wager->secondaryGameId(), "SG7");
        EXPECT_EQ(wager->currency(), "EUR");
        // The stake is the game's maxBetAmount of 2.5, neither the possible win of 5 nor the
        // safety amount of 1.
        EXPECT_EQ(wager->betAmount(), 2.5);
        auto parameter = wager->GetNamedParameter("gambleInput");
        ASSERT_TRUE(parameter);
        // The colour travels as a text parameter; a value of another type would make the cast null
        // and stop the test here.
        auto value = std::dynamic_pointer_cast<platform::Text>(parameter->value());
        ASSERT_TRUE(value);
        EXPECT_EQ(value->value(), input);
    }
    auto ended = offer->createGamePresentationEndedModel();
    EXPECT_EQ(ended->GameId, "G1");
    EXPECT_EQ(ended->AdditionalInfo, "SG7");
}

// NumOfParameters stays at 2 whatever is passed in. Tests also pass one or four parameters, so the
// result must not depend on that count.
std::string outcome(const std::string& customParameters) {
    return "<Slot><SlotGameOutcome SlotGameId=\"1\" ReelStopPositions=\"0|0|0\" TotalWin=\"0\">"
           "<CustomParameterList NumOfParameters=\"2\">" +
           customParameters + "</CustomParameterList></SlotGameOutcome></Slot>";
}

// Name and value go into the XML unescaped, so they must not hold quotes, ampersands or angle
// brackets.
std::string parameter(const std::string& name, const std::string& value) {
    return "<CustomParameters Name=\"" + name + "\" Value=\"" + value + "\"/>";
}

// An empty document leaves the SlotGameOutcome parameter out, so the answer then carries nothing
// but its win amount.
game::SecondaryWagerResponseModel answer(const std::string& document, double winAmount) {
    game::SecondaryWagerResponseModel model;
    model.winAmount(winAmount);
    if (!document.empty()) {
        model.AddNamedParameter("SlotGameOutcome", text(document));
    }
    return model;
}

// Every row is played on red with a win amount of 4, yet LOSE and a WIN on CLUBS are expected as
// written: known texts stand as they are and are not checked against the colour or the amount.
TEST(GambleResultModel, ReadsResultAndCardFromTheOutcomesCustomParameters) {
    const struct {
        std::string result, card;
        std::int32_t gambleResult, gambleDiceOutcome;
    } cases[] = {
        {"LOSE", "SPADES", GambleResult::LOSE, GambleDiceOutcome::SPADE},
        {"WIN", "CLUBS", GambleResult::WIN, GambleDiceOutcome::CLUB},
        {"WIN", "DIAMONDS", GambleResult::WIN, GambleDiceOutcome::DIAMOND},
        {"LOSE", "HEARTS", GambleResult::LOSE, GambleDiceOutcome::HEART},
        {"SAFETY", "SAFETY", GambleResult::SAFETY, GambleDiceOutcome::SAFETY},
    };
    for (const auto& c : cases) {
        GambleResultModel model(
            answer(outcome(parameter("gambleResult", c.result) + parameter("gambleDiceOutcome", c.card)), 4),
            GambleKey::RED);
        EXPECT_EQ(model.gambleResult(), c.gambleResult) << c.result << " " << c.card;
        EXPECT_EQ(model.gambleDiceOutcome(), c.gambleDiceOutcome) << c.result << " " << c.card;
        EXPECT_EQ(model.winAmount(), 4);
    }
}

// The first pair says LOSE and CLUBS, the second WIN and HEARTS. Both values must come from the
// second pair.
TEST(GambleResultModel, ALaterParameterOfTheSameNameWins) {
    GambleResultModel model(
        answer(outcome(parameter("gambleResult", "LOSE") + parameter("gambleDiceOutcome", "CLUBS") +
                       parameter("gambleResult", "WIN") + parameter("gambleDiceOutcome", "HEARTS")),
               4),
        GambleKey::RED);
    EXPECT_EQ(model.gambleResult(), GambleResult::WIN);
    EXPECT_EQ(model.gambleDiceOutcome(), GambleDiceOutcome::HEART);
}

// An answer whose texts the tables do not know must not show a loss of money the player won; a
// card that neither the answer nor a colour tells is none rather than one made up.
TEST(GambleResultModel, AnUnknownOrMissingTextFollowsTheAnswersWin) {
    // An unknown result becomes WIN for an amount of 4 and LOSE for 0. An unknown card follows
    // from the result and the key: a win shows the chosen colour, a loss the other one, with HEART
    // for red and SPADE for black. So a loss on black gives HEART and a loss on red SPADE. A
    // SAFETY result without a known card gives the SAFETY card, even with no colour.
    const struct {
        const char* name;
        std::string document;
        double winAmount;
        std::int32_t key;
        std::int32_t gambleResult;
        // Empty means that no card is known, which is different from any card value.
        std::optional<std::int32_t> gambleDiceOutcome;
    } cases[] = {
        {"unknown result, a win on red",
         outcome(parameter("gambleResult", "JACKPOT") + parameter("gambleDiceOutcome", "HEARTS")), 4,
         GambleKey::RED, GambleResult::WIN, GambleDiceOutcome::HEART},
        {"unknown texts, a win on black",
         outcome(parameter("gambleResult", "?") + parameter("gambleDiceOutcome", "JOKER")), 4,
         GambleKey::BLACK, GambleResult::WIN, GambleDiceOutcome::SPADE},
        {"unknown texts, a loss on black",
         outcome(parameter("gambleResult", "?") + parameter("gambleDiceOutcome", "?")), 0, GambleKey::BLACK,
         GambleResult::LOSE, GambleDiceOutcome::HEART},
        {"known result, unknown card",
         outcome(parameter("gambleResult", "SAFETY") + parameter("gambleDiceOutcome", "?")), 2,
         GambleKey::RED, GambleResult::SAFETY, GambleDiceOutcome::SAFETY},
        {"no outcome at all", "", 4, GambleKey::RED, GambleResult::WIN, GambleDiceOutcome::HEART},
        {"an outcome that is no slot document", "<Other/>", 0, GambleKey::RED, GambleResult::LOSE,
         GambleDiceOutcome::SPADE},
        {"no colour, the card named",
         outcome(parameter("gambleResult", "LOSE") + parameter("gambleDiceOutcome", "CLUBS")), 0,
         GambleKey::NONE, GambleResult::LOSE, GambleDiceOutcome::CLUB},
        {"no colour and no card named", outcome(parameter("gambleResult", "WIN")), 4, GambleKey::NONE,
         GambleResult::WIN, std::nullopt},
        {"no colour, a safety without its card", outcome(parameter("gambleResult", "SAFETY")), 2,
         GambleKey::NONE, GambleResult::SAFETY, GambleDiceOutcome::SAFETY},
    };
    for (const auto& c : cases) {
        GambleResultModel model(answer(c.document, c.winAmount), c.key);
        EXPECT_EQ(model.gambleResult(), c.gambleResult) << c.name;
        EXPECT_EQ(model.gambleDiceOutcome(), c.gambleDiceOutcome) << c.name;
    }
}

// The three bytes in front are the UTF-8 byte order mark. With an amount of 0 on red the fallback
// would be LOSE and SPADE, so SAFETY and CLUB prove that the document itself was read.
TEST(GambleResultModel, ReadsADocumentThatStartsWithAByteOrderMark) {
    GambleResultModel model(answer("\xEF\xBB\xBF" + outcome(parameter("gambleResult", "SAFETY") +
                                                            parameter("gambleDiceOutcome", "CLUBS")),
                                   0),
                            GambleKey::RED);
    EXPECT_EQ(model.gambleResult(), GambleResult::SAFETY);
    EXPECT_EQ(model.gambleDiceOutcome(), GambleDiceOutcome::CLUB);
}

TEST(GambleResultModel, ItsReaderIsMadeFromTheProgramsOneSlotSchema) {
    EXPECT_TRUE(GambleResultModel::serializer()->readsDirectly());
    // Two calls must return the same reader, so it is shared between results and not built anew
    // for each.
    EXPECT_EQ(GambleResultModel::serializer(), GambleResultModel::serializer());
}

} // namespace
} // namespace common::models
