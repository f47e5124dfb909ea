/*
 * Feeds small SetGameConfiguration documents through the XML parser and the message reader, then
 * compares the resulting model and the captured log. Most tests go through read(), which wraps a
 * fragment in the command element; the restore tests also use escaped() to place whole messages
 * inside attribute values. Together they fix three outcomes for odd input: a quiet default, a
 * default or last value with a warning, and a null model with one severe entry. A log capture has
 * to exist before read() runs, because the entries are written during that call.
 */
#include "session/client/general/msg/SetGameConfigurationMsg.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using client::general::msg::SetGameConfigurationMsg;
using client::interfaces::general::model::SetGameConfigurationModelPtr;
using client::testing::LogCapture;

namespace {

// Logger name that the captures listen on; it must match the reader's own logger, or the warning
// and severe counts would come out as zero.
constexpr const char* READER_LOGGER = "net.Lumora.online.client.general.msg.SetGameConfigurationMsg";

// Builds the command around the given children and returns the model the message object made of
// it. The attributes text goes straight behind CommandType, so it has to start with a space. The
// result is null when the reader gives up on the configuration, so callers assert on it before
// using it.
SetGameConfigurationModelPtr read(const std::string& content, const std::string& attributes = "") {
    const auto command =
        platform::xml::XmlParser::parse("<SetGameConfiguration CommandId=\"4\" CommandType=\"Response\"" +
                                        attributes + ">" + content + "</SetGameConfiguration>");
    return SetGameConfigurationMsg(command).getSetGameConfigurationModel();
}

// An attribute value holding a whole stored message.
std::string escaped(const std::string& xml) {
    // Works one character at a time into a new string, so the ampersands it writes itself are not
    // escaped again: <a> becomes &lt;a&gt; and not &amp;lt;a&amp;gt;.
    std::string out;
    for (const char c : xml) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '&':
            out += "&amp;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A missing element quietly gives 100000. An element that is there but empty or not numeric gives
// the same 100000 with a warning, so the log is the only thing that tells the two situations
// apart.
TEST(SetGameConfigurationMsg, ReadsTheDenominationAndStandsInForOneThatIsNoNumber) {
    struct Case {
        const char* what;
        std::string content;
        double denomination;
        bool warned;
    };
    const std::vector<Case> cases{
        {"none", "", 100000, false},
        {"given", "<Denomination>500</Denomination>", 500, false},
        {"empty", "<Denomination></Denomination>", 100000, true},
        {"no number", "<Denomination>abc</Denomination>", 100000, true},
    };
    for (const auto& c : cases) {
        // Made anew for each row and before the read, so a warning from one row can't count for
        // the next.
        const LogCapture log(READER_LOGGER);
        const auto model = read(c.content);
        ASSERT_NE(model, nullptr) << c.what;
        EXPECT_EQ(model->Denomination, c.denomination) << c.what;
        EXPECT_EQ(!log.atLevel("WARNING").empty(), c.warned) << c.what;
    }
}

// The chips arrive as 5, 1, 2 and must come out as 1, 2, 5, with the smallest also reported as
// MinChipValue. Both ChipValue and Chip are accepted as element names. The BASE entry replaces the
// limits of the BetLimit element, so MinBet goes from 0.2 to 0.1 and MaxBet from 10 to 50, while
// the SIDE entry leaves them alone and MaxWin stays 5000.
TEST(SetGameConfigurationMsg, SortsChipsAndLetsTheBaseBetOverrideTheLimits) {
    const auto model =
        read("<BetLimit MinBet=\"0.2\" MaxBet=\"10\" MaxWin=\"5000\" Currency=\"EUR\">"
             "<ChipValues><ChipValue Name=\"a\" Value=\"5\"/><Chip Name=\"b\" Value=\"1\"/>"
             "<ChipValue Name=\"c\" Value=\"2\" Color=\"red\"/></ChipValues>"
             "<AdditionalBets><AdditionalBet Name=\"SIDE\" Min=\"1\" Max=\"2\"/>"
             "<AdditionalBet Name=\"BASE\" Min=\"0.1\" Max=\"50\"/></AdditionalBets></BetLimit>");
    ASSERT_NE(model, nullptr);
    const auto& limits = *model->betLimits;
    ASSERT_TRUE(limits.ChipValues());
    std::vector<double> values;
    for (const auto& chip : *limits.ChipValues()) {
        values.push_back(chip->value());
    }
    EXPECT_EQ(values, (std::vector<double>{1, 2, 5}));
    EXPECT_EQ(limits.MinChipValue(), 1);
    EXPECT_EQ(limits.MinBet(), 0.1);
    EXPECT_EQ(limits.MaxBet(), 50);
    EXPECT_EQ(limits.MaxWin(), 5000);
    EXPECT_EQ(limits.Currency(), "EUR");
    ASSERT_TRUE(limits.AdditionalBets());
    // BASE stays in the map after its values have been copied to the limits, so both entries are
    // counted.
    EXPECT_EQ(limits.AdditionalBets()->size(), 2U);
    EXPECT_EQ(limits.AdditionalBets()->at("BASE")->Max(), 50);
}

// Separates the sections that exist but are empty from those that are absent. Lists such as
// gamePlayers and PositionTypes must be non-null, whereas TableStatsSummary is null and
// RestoreDetails is unset, so code using those two has to check first.
TEST(SetGameConfigurationMsg, AConfigurationWithOnlyParametersHasEmptySections) {
    const auto model = read("<Parameter Type=\"String\" Name=\"Slot\" Value=\"&lt;Slot/&gt;\"/>"
                            "<Parameter Type=\"String\" Value=\"base\"/>");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->params(), nullptr);
    // The second parameter has no Name but still counts as an entry.
    EXPECT_EQ(model->params()->items().size(), 2U);
    ASSERT_NE(model->GetNamedParameter("Slot"), nullptr);
    EXPECT_EQ(model->methodName(), "SetGameConfiguration");
    // Limits that were not given are NaN and not 0, so a comparison with them is false instead of
    // acting as a limit of zero.
    EXPECT_TRUE(std::isnan(model->betLimits->MinBet()));
    EXPECT_FALSE(model->betLimits->ChipValues());
    EXPECT_TRUE(std::isnan(model->betLimits->MinChipValue()));
    EXPECT_TRUE(model->gamePlayers && model->gamePlayers->empty());
    EXPECT_TRUE(model->PositionTypes && model->PositionTypes->empty());
    EXPECT_TRUE(model->ConfiguredStreams && model->ConfiguredStreams->empty());
    EXPECT_TRUE(model->PaytableItem && model->PaytableItem->empty());
    EXPECT_TRUE(model->GameRules && model->GameRules->empty());
    EXPECT_EQ(model->TableStatsSummary, nullptr);
    EXPECT_FALSE(model->RestoreDetails);
    // The name is first name, space, surname; with both empty only the space is left, so an
    // emptiness check on DealerName does not detect a missing dealer.
    EXPECT_EQ(model->DealerName, " ");
    EXPECT_EQ(model->OmRestoreData->ActivePosition, "");
    EXPECT_EQ(model->OmRestoreData->BettingTimerRemainingTime, 0);
    EXPECT_FALSE(model->OmRestoreData->IsLastCard);
    EXPECT_EQ(model->OmRestoreData->GameValidationError->Hand, "");
    EXPECT_EQ(model->Announcement->Id, 0);
}

// The second element supplies every value. Its Id "2x" reads as 2 because only the leading digits
// count, and its Text is percent-decoded and trimmed, which turns "two%20words " into "two words".
TEST(SetGameConfigurationMsg, TakesTheLastOfTwoAnnouncementsWithAWarningPerValue) {
    const LogCapture log(READER_LOGGER);
    const auto model =
        read("<Announcement Id=\"1\" Type=\"GENERAL\" Style=\"INFO\" Text=\"first\"/>"
             "<Announcement Id=\"2x\" Type=\"POP_UP\" Style=\"ERROR\" Text=\"two%20words \"/>");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Announcement->Id, 2);
    EXPECT_EQ(model->Announcement->Type, "POP_UP");
    EXPECT_EQ(model->Announcement->Style, "ERROR");
    EXPECT_EQ(model->Announcement->Text, "two words");
    // The warning names the element, once for each of its four values.
    EXPECT_EQ(log.atLevel("WARNING"),
              std::vector<std::string>(
                  4, "WARNING More than one Announcement elemets found (count: 2). Using last one."));
}

// One document with all the live table sections, so that each reader is also shown to leave its
// neighbours' elements alone. Repeated single values follow the last-one-wins rule, and the text
// "null" stands for a value not given.
TEST(SetGameConfigurationMsg, ReadsTheLiveTableSections) {
    const auto model = read(
        "<DealerData Name=\"Ann\" Surname=\"Lee\" Username=\"ann\"/><TableData Name=\"T1\" "
        "OMStatus=\"ONLINE\"/>"
        "<Positions><Position Id=\"1\" Type=\"SEAT\" BackBetting=\"TRUE\"/><Position Id=\"2\"/></Positions>"
        "<GameRules><GameRule Type=\"R\" Value=\"1\"/><GameRule Type=\"R\" Value=\"2\"/></GameRules>"
        "<GamePlayers><Player Id=\"7\" SittingPlayer=\"TRUE\" Username=\"u\"><Avatar "
        "PredefinedAvatarId=\"3\">"
        "<AvatarPart PartId=\"4\"/><AvatarPart PartId=\"5\"/><AvatarPart PartId=\"6\"/></Avatar></Player>"
        "<Player Id=\"8\" SittingPlayer=\"false\"/></GamePlayers>"
        "<GameData GameId=\"G\" GameFinished=\"True\" ActivePosition=\"null\" "
        "BettingTimerRemainingTime=\"null\" "
        "DecisionPhaseStatus=\"ACTIVE\" DecisionPhaseRemainingTime=\"null\"><GameResult>a</GameResult>"
        "<GameResult>b</GameResult><LastErrorCard Value=\"K\" Suit=\"H\" Order=\"2\" ErrorType=\"WRONG\"/>"
        "<LastCard Value=\"A\" HandId=\"h1\"/></GameData>"
        "<TableStatsSummary GameId=\"G\"><Position Id=\"1\" BetCount=\"3\"/><PlayersStats TotalPlayers=\"9\">"
        "<PlayersStat Name=\"VIRTUAL\" Value=\"3\"/><PlayersStat Name=\"ACTIVE\" Value=\"5\"/></PlayersStats>"
        "</TableStatsSummary><Help HelpUrl=\"http://help\"/>"
        "<Paytable><PaytableItem Name=\"p\" Coin=\"1\" Payout=\"\"/></Paytable>");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->DealerName, "Ann Lee");
    EXPECT_EQ(model->TableName, "T1");
    EXPECT_EQ(model->OMStatus, "ONLINE");
    ASSERT_EQ(model->PositionTypes->size(), 2U);
    EXPECT_TRUE(model->PositionTypes->at(0)->BackBetting);
    EXPECT_FALSE(model->PositionTypes->at(1)->BackBetting);
    // Rules are keyed by Type, so the second R overwrites the first.
    EXPECT_EQ(model->GameRules->at("R"), "2");
    ASSERT_EQ(model->gamePlayers->size(), 2U);
    EXPECT_TRUE(model->gamePlayers->at(0)->sittingPlayer);
    EXPECT_FALSE(model->gamePlayers->at(1)->sittingPlayer);
    // Part ids keep document order.
    EXPECT_EQ(model->gamePlayers->at(0)->avatar->avatarPart(), (std::vector<std::int32_t>{4, 5, 6}));
    const auto& state = *model->OmRestoreData;
    EXPECT_TRUE(state.GameFinished);
    // The literal text "null" becomes an empty position, and for the timers below it becomes 0.
    EXPECT_EQ(state.ActivePosition, "");
    EXPECT_EQ(state.BettingTimerRemainingTime, 0);
    EXPECT_TRUE(state.DecisionPhase);
    EXPECT_EQ(state.DecisionPhaseRemainingTime, 0);
    // Two GameResult elements, a and b: the later one is kept.
    EXPECT_EQ(state.GameResult, "b");
    // The Is flags tell whether a card was sent, so each is asserted before its card is
    // dereferenced. No card in doubt is in the document, and that flag stays false.
    ASSERT_TRUE(state.IsCardWithError);
    EXPECT_TRUE(state.CardWithError()->Error);
    EXPECT_EQ(state.CardWithError()->Order, 2);
    EXPECT_EQ(state.CardErrorType, "WRONG");
    EXPECT_FALSE(state.IsCardInDoubt);
    ASSERT_TRUE(state.IsLastCard);
    EXPECT_EQ(state.LastCard()->HandId, "h1");
    ASSERT_NE(model->TableStatsSummary, nullptr);
    EXPECT_EQ(model->TableStatsSummary->TotalPlayers, 9);
    // The counts are picked by Name and not by position: VIRTUAL comes first here and must still
    // land in VirtualPlayers.
    EXPECT_EQ(model->TableStatsSummary->VirtualPlayers, 3);
    EXPECT_EQ(model->TableStatsSummary->ActivePlayers, 5);
    EXPECT_EQ(model->TableStatsSummary->Positions.at(0)->BetCount, 3);
    EXPECT_EQ(model->HelpUrl, "http://help");
    // An empty Payout reads as 0, not as NaN.
    EXPECT_EQ(model->PaytableItem->at(0)->Payout, 0);
}

// Unlike the true/false marks, the status is compared with its case. When the phase is not active
// the remaining time is dropped as well, so the 12 sent here reads as 0.
TEST(SetGameConfigurationMsg, ALowerCaseDecisionPhaseIsNotActive) {
    const auto model = read("<GameData DecisionPhaseStatus=\"active\" DecisionPhaseRemainingTime=\"12\"/>");
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->OmRestoreData->DecisionPhase);
    EXPECT_EQ(model->OmRestoreData->DecisionPhaseRemainingTime, 0);
}

// A stored request is reduced to the service element inside its message, while a stored response
// is kept as a whole message. Each service element in the response gets a Restore child saying
// True: PrimaryWagerResponse had none and gains one, and the false in GameIdle is overwritten.
TEST(SetGameConfigurationMsg, MarksEveryStoredAnswerAsReplayed) {
    const std::string request =
        "<Message><GameServices><PrimaryWager CommandId=\"3\" CommandType=\"ComplexRequest\"/>"
        "</GameServices></Message>";
    const std::string response =
        "<Message><GameServices><PrimaryWagerResponse CommandId=\"3\"/>"
        "<GameIdle CommandId=\"0\"><Restore>false</Restore></GameIdle></GameServices></Message>";
    const auto exchange =
        "<Request Request=\"" + escaped(request) + "\" Response=\"" + escaped(response) + "\"/>";
    // The same exchange is sent twice to show that every stored pair is kept, not just one. "TRUE"
    // also shows that the mark is read without regard to case.
    const auto model =
        read("<ContentRestoreData Restore=\"TRUE\">" + exchange + exchange + "</ContentRestoreData>");
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->RestoreDetails);
    ASSERT_EQ(model->RestoreDetails->size(), 2U);
    const auto& stored = *model->RestoreDetails->front();
    EXPECT_EQ(stored.Request, "<PrimaryWager CommandId=\"3\" CommandType=\"ComplexRequest\"/>");
    // Compared as text, so the two-space indentation and line breaks of the XML writer are part of
    // the expectation.
    EXPECT_EQ(stored.Response,
              "<Message>\n  <GameServices>\n"
              "    <PrimaryWagerResponse CommandId=\"3\">\n      <Restore>True</Restore>\n"
              "    </PrimaryWagerResponse>\n"
              "    <GameIdle CommandId=\"0\">\n      <Restore>True</Restore>\n    </GameIdle>\n"
              "  </GameServices>\n</Message>");
}

// The exchange used here holds messages without a service element, which would lose the
// configuration if it were read. Getting a model back therefore shows that the content is skipped
// entirely when the mark is false or missing.
TEST(SetGameConfigurationMsg, RestoresNothingWithoutATrueMark) {
    const std::string exchange = "<Request Request=\"&lt;Message/&gt;\" Response=\"&lt;Message/&gt;\"/>";
    for (const auto* attributes : {" Restore=\"false\"", ""}) {
        const auto model =
            read(std::string("<ContentRestoreData") + attributes + ">" + exchange + "</ContentRestoreData>");
        ASSERT_NE(model, nullptr) << attributes;
        EXPECT_FALSE(model->RestoreDetails) << attributes;
    }
}

// A single bad exchange makes the reader return null instead of a configuration without restore
// data. Each row breaks a different step: parsing the request, finding its service element, and
// having a response at all.
TEST(SetGameConfigurationMsg, AStoredExchangeThatIsNoMessageLosesTheWholeConfiguration) {
    struct Case {
        const char* what;
        std::string exchange;
    };
    const std::vector<Case> cases{
        {"not well-formed", "<Request Request=\"&lt;Message&gt;\" Response=\"&lt;Message/&gt;\"/>"},
        {"no service element", "<Request Request=\"&lt;Message/&gt;\" Response=\"&lt;Message/&gt;\"/>"},
        {"no response",
         "<Request Request=\"&lt;Message&gt;&lt;G&gt;&lt;C/&gt;&lt;/G&gt;&lt;/Message&gt;\"/>"},
    };
    for (const auto& c : cases) {
        const LogCapture log(READER_LOGGER);
        EXPECT_EQ(read("<ContentRestoreData Restore=\"true\">" + c.exchange + "</ContentRestoreData>"),
                  nullptr)
            << c.what;
        // Exactly one entry is expected, so the failure may not be logged again on its way out.
        EXPECT_EQ(log.atLevel("SEVERE").size(), 1U) << c.what;
    }
}

} // namespace
