/*
 * Feeds protocol XML through the parser and the deserializer and checks the typed records that
 * come out, along with the log entries written on the way. Many tests read against the full
 * protocol schema through one small helper; others parse a little schema of their own to reach
 * cases such as bases that form a cycle or types that have no class. Failures differ in reach:
 * some skip a single element, some drop the enclosing record, and some give nothing for the whole
 * read. A log capture must exist before the read whose entries it checks.
 */
#include "comm/client/serialization/XMLSerialization/XMLDeserializer.h"

#include "comm/client/interfaces/models/CardSuit.h"
#include "comm/client/interfaces/models/CheckDecision.h"
#include "comm/client/interfaces/models/CreditsData.h"
#include "comm/client/interfaces/models/ErrorCardElement.h"
#include "comm/client/interfaces/models/FinalDecision.h"
#include "comm/client/interfaces/models/GameData.h"
#include "comm/client/interfaces/models/GamePlayers.h"
#include "comm/client/interfaces/models/Help.h"
#include "comm/client/interfaces/models/InitData.h"
#include "comm/client/interfaces/models/KeyExchangeData.h"
#include "comm/client/interfaces/models/Parameter.h"
#include "comm/client/interfaces/models/PrimaryWager.h"
#include "comm/client/interfaces/models/SetGameConfiguration.h"
#include "comm/client/interfaces/models/ShowMessage.h"
#include "comm/client/interfaces/models/TableData.h"
#include "comm/client/interfaces/models/TableStatsSummary.h"
#include "comm/client/serialization/XMLSerialization/SerializationSupport.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationUtil.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

using namespace client::interfaces::models;
using namespace client::serialization::xmlserialization;
using namespace client::serialization::xmlserialization::testing;
using logging::Level;

namespace {

// Null comes back in two cases: the deserializer returned nothing, or it returned a record of a
// type other than T, because the dynamic cast gives null for both. Each call builds its own
// controller, so nothing that a controller might keep carries over from one read to the next.
template <typename T> std::shared_ptr<T> read(const std::string& xml) {
    auto object =
        XMLSerializationController().deserializeObject(protocolShema(), platform::xml::XmlParser::parse(xml));
    return std::dynamic_pointer_cast<T>(object);
}

} // namespace

TEST(XMLDeserializerTest, KeyExchangeAnswerFillsItsTextsAndCommandAttributes) {
    auto record = read<KeyExchangeData>(
        R"(<KeyExchangeData Status="KEY" P="ff01" G="2" PublicKey="abc" CommandId="12" CommandType="Response"/>)");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Status, "KEY");
    EXPECT_EQ(record->P, "ff01");
    EXPECT_EQ(record->G, "2");
    EXPECT_EQ(record->PublicKey, "abc");
    EXPECT_EQ(record->CommandId, 12);
    EXPECT_EQ(record->CommandType, "Response");
    // CommandRetry is not in the XML, so it stays 0. The value alone cannot be told from a "0"
    // that was sent, which is why the presence flag is checked beside it. The PrimaryWager read
    // further down sends CommandRetry="0" and expects the flag to be true.
    EXPECT_EQ(record->CommandRetry, 0);
    EXPECT_FALSE(record->CommandRetrySpecified);
}

TEST(XMLDeserializerTest, InitDataReadsItsAvatarAndItsRestoreData) {
    LogCapture log;
    auto record = read<InitData>(R"(<InitData ContentSessionStatus="OK" LoginSessionStatus="OK" CommandId="3">
        <Avatar PredefinedAvatarId="4" PredefinedAvatarImageUrl="a.png"/>
        <RestoreData ContentId="7" ContentSessionId="s"/>
    </InitData>)");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ContentSessionStatus, "OK");
    // An attribute that was not sent reads as an empty text. This is no fault of the message, so
    // it must not be logged either: the capture is expected to be empty at the end.
    EXPECT_EQ(record->ServerVersion, "");
    ASSERT_NE(record->Avatar, nullptr);
    EXPECT_EQ(record->Avatar->PredefinedAvatarId, 4);
    EXPECT_TRUE(record->Avatar->PredefinedAvatarIdSpecified);
    EXPECT_EQ(record->Avatar->PredefinedAvatarImageUrl, "a.png");
    // RestoreData may repeat, so even one occurrence arrives as a list, here of size one. The
    // optional and the size are asserted first because the lines after them dereference both.
    ASSERT_TRUE(record->RestoreData.has_value());
    ASSERT_EQ(record->RestoreData->size(), 1u);
    EXPECT_EQ((*record->RestoreData)[0]->ContentId, 7);
    EXPECT_EQ((*record->RestoreData)[0]->ContentSessionId, "s");
    EXPECT_TRUE(log.lines().empty());
}

TEST(XMLDeserializerTest, GameConfigurationReadsNestedCommandsValuesAndPresence) {
    // The document mixes the forms in which a value can arrive: attributes, the text of a child
    // element, nested records, and repeated elements that are collected into a list.
    auto record = read<SetGameConfiguration>(R"(<SetGameConfiguration CommandId="9" CommandType="Response">
        <Parameter Type="Int" Value="5" Name="lines"/>
        <Parameter Type="String" Value="x"/>
        <BetLimit MaxBet="10" Currency="EUR"/>
        <GamePlayers CommandId="0"><Player Id="1"/></GamePlayers>
        <TableData Name="t" OMStatus="ONLINE"/>
        <GameData GameId="g1" LastGame="true" Shuffle="True" DecisionPhaseRemainingTime="30">
            <GameResult>won</GameResult>
            <LastErrorCard Value="ACE" Suit="X" Order="2" Orientation="VERTICAL" HandId="h" ErrorType="MOVED"/>
        </GameData>
        <TableStatsSummary GameId="g1"><PlayersStats TotalPlayers="3"/></TableStatsSummary>
        <Denomination>5</Denomination>
    </SetGameConfiguration>)");
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->Parameter.has_value());
    ASSERT_EQ(record->Parameter->size(), 2u);
    EXPECT_EQ((*record->Parameter)[0]->Name, "lines");
    EXPECT_EQ((*record->Parameter)[1]->Value, "x");
    EXPECT_EQ((*record->Parameter)[1]->Name, "");

    ASSERT_NE(record->BetLimit, nullptr);
    // Only MaxBet and Currency are sent. MinBet is therefore 0 with its flag false, while MaxBet
    // is 10 with its flag true; code that treats 0 as a real limit has to look at the flag first.
    EXPECT_EQ(record->BetLimit->MinBet, 0);
    EXPECT_FALSE(record->BetLimit->MinBetSpecified);
    EXPECT_EQ(record->BetLimit->MaxBet, 10);
    EXPECT_TRUE(record->BetLimit->MaxBetSpecified);

    ASSERT_NE(record->GamePlayers, nullptr);
    ASSERT_TRUE(record->GamePlayers->Player.has_value());
    ASSERT_EQ(record->GamePlayers->Player->size(), 1u);
    EXPECT_EQ((*record->GamePlayers->Player)[0]->Id, "1");
    ASSERT_NE(record->TableStatsSummary, nullptr);
    EXPECT_EQ(record->TableStatsSummary->GameId, "g1");
    EXPECT_EQ(record->TableStatsSummary->PlayersStats->TotalPlayers, 3);

    ASSERT_NE(record->TableData, nullptr);
    // SysRecStatus is not sent, yet the member is an object with an empty CurrentType, not a null
    // pointer. An absent enumeration is thus recognised here by its empty text, whereas a nested
    // record that could not be read, such as BetLimit in the undeclared child test, is null.
    ASSERT_NE(record->TableData->SysRecStatus, nullptr);
    EXPECT_EQ(record->TableData->SysRecStatus->CurrentType, "");
    EXPECT_EQ(record->TableData->OMStatus->CurrentType, "ONLINE");

    const auto& game = record->GameData;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GameResult, "won");
    // Only the exact text "true" counts as true. LastGame="true" passes, while Shuffle="True"
    // gives false because case matters.
    EXPECT_TRUE(game->LastGame);
    EXPECT_FALSE(game->Shuffle);
    EXPECT_EQ(game->DecisionPhaseRemainingTime, 30);
    EXPECT_TRUE(game->DecisionPhaseRemainingTimeSpecified);
    EXPECT_EQ(game->BettingTimerRemainingTime, 0);
    EXPECT_FALSE(game->BettingTimerRemainingTimeSpecified);
    const auto& card = game->LastErrorCard;
    ASSERT_NE(card, nullptr);
    // Value, Suit and Orientation are enumeration objects and are compared through CurrentType.
    // HandId and ErrorType are plain texts and are compared directly.
    EXPECT_EQ(card->Value->CurrentType, "ACE");
    EXPECT_EQ(card->Suit->CurrentType, "X");
    EXPECT_EQ(card->Order, 2);
    EXPECT_EQ(card->Orientation->CurrentType, "VERTICAL");
    EXPECT_EQ(card->HandId, "h");
    EXPECT_EQ(card->ErrorType, "MOVED");

    EXPECT_EQ(record->Denomination, 5);
}

// Every list of the configuration has its record: a game start's configuration is read whole,
// and no class is reported missing.
TEST(XMLDeserializerTest, GameConfigurationReadsEveryListWithoutAMissingClass) {
    LogCapture log;
    auto record = read<SetGameConfiguration>(R"(<SetGameConfiguration CommandId="9" CommandType="Response">
        <BetLimit MinBet="0.1" Currency="EUR">
            <ChipValues><ChipValue Name="c1" Value="0.5" Color="red"/><ChipValue Value="2"/></ChipValues>
            <AdditionalBets><AdditionalBet Name="BASE" Min="0.2" Max="20"/></AdditionalBets>
        </BetLimit>
        <GamePlayers><Player Id="p1" Username="ann" SittingPlayer="true">
            <Avatar PredefinedAvatarId="3"><AvatarPart PartId="8"/></Avatar>
        </Player></GamePlayers>
        <GameRules><GameRule Type="lines" Value="10"/></GameRules>
        <Positions><Position Id="1" Type="MAIN" BackBetting="true" BetCount="2" BetAmount="1.5"/></Positions>
        <TableStatsSummary GameId="g1">
            <Position Id="2" Status="OPEN"/>
            <PlayersStats TotalPlayers="4"><PlayersStat Name="won" Value="3"/></PlayersStats>
        </TableStatsSummary>
        <Announcement Id="5" Type="POP_UP" Style="INFO" Text="hello"/>
        <ConfiguredStreams><ConfiguredStream Name="s" Width="640" Height="480" ServerUrl="u"/></ConfiguredStreams>
        <ContentRestoreData Restore="true"><Request Request="q" Response="a"/></ContentRestoreData>
        <Denomination>100</Denomination>
        <Paytable><PaytableItem Name="seven" Coin="1" Payout="50"/></Paytable>
    </SetGameConfiguration>)");
    ASSERT_NE(record, nullptr);
    // Just these two messages are ruled out, so other entries would not fail the test. They are
    // searched for as parts of a line because the line also carries the level and the name of the
    // class or element.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("Could not find class"), std::string::npos) << line;
        EXPECT_EQ(line.find("will not be added"), std::string::npos) << line;
    }

    const auto& chips = record->BetLimit->ChipValues->ChipValue;
    ASSERT_TRUE(chips.has_value());
    ASSERT_EQ(chips->size(), 2u);
    EXPECT_EQ((*chips)[0]->Name, "c1");
    // Plain equality is enough for the fractions compared in this test: 0.5 and 1.5 have exact
    // binary forms, so no rounding can creep in between the text and the expected number.
    EXPECT_EQ((*chips)[0]->Value, 0.5);
    EXPECT_EQ((*chips)[0]->Color, "red");
    EXPECT_EQ((*chips)[1]->Value, 2);
    EXPECT_EQ((*chips)[1]->Name, "");
    const auto& bet = (*record->BetLimit->AdditionalBets->AdditionalBet)[0];
    EXPECT_EQ(bet->Name, "BASE");
    EXPECT_EQ(bet->Max, 20);

    const auto& player = (*record->GamePlayers->Player)[0];
    EXPECT_EQ(player->Username, "ann");
    EXPECT_TRUE(player->SittingPlayer);
    ASSERT_NE(player->Avatar, nullptr);
    EXPECT_EQ(player->Avatar->PredefinedAvatarId, 3);
    EXPECT_EQ((*player->Avatar->AvatarPart)[0]->PartId, 8);

    EXPECT_EQ((*record->GameRules->GameRule)[0]->Value, "10");
    const auto& position = (*record->Positions->Position)[0];
    EXPECT_EQ(position->Type, "MAIN");
    EXPECT_TRUE(position->BackBetting);
    EXPECT_EQ(position->BetCount, 2);
    EXPECT_EQ(position->BetAmount, 1.5);
    // Two parents in this document have a Position child. This one, with Id 2 and a Status,
    // belongs to TableStatsSummary; the one with Id 1 belongs to Positions. Each must land in the
    // list of its own parent.
    EXPECT_EQ((*record->TableStatsSummary->Position)[0]->Status, "OPEN");
    EXPECT_EQ((*record->TableStatsSummary->PlayersStats->PlayersStat)[0]->Value, "3");
    const auto& announcement = (*record->Announcement)[0];
    EXPECT_EQ(announcement->Id, 5);
    EXPECT_EQ(announcement->Text, "hello");
    const auto& stream = (*record->ConfiguredStreams->ConfiguredStream)[0];
    EXPECT_EQ(stream->Width, 640);
    // Height was sent, so its flag is true. Type was left out of the same element and reads as an
    // empty text.
    EXPECT_TRUE(stream->HeightSpecified);
    EXPECT_EQ(stream->Type, "");
    EXPECT_EQ((*record->ContentRestoreData->Request)[0]->Response, "a");
    EXPECT_EQ(record->Denomination, 100);
    const auto& paytable = (*record->Paytable->PaytableItem)[0];
    EXPECT_EQ(paytable->Name, "seven");
    EXPECT_EQ(paytable->Payout, 50);
}

TEST(XMLDeserializerTest, StoredRequestsMapWithTheirParametersOnly) {
    auto wager =
        read<PrimaryWager>(R"(<PrimaryWager CommandId="20" CommandType="ComplexRequest" CommandRetry="0">
        <Bet BetId="1" Amount="2"/>
        <Parameter Type="Decimal" Value="0.5" Name="bet"/>
        <Parameter Type="Int" Value="3"/>
    </PrimaryWager>)");
    ASSERT_NE(wager, nullptr);
    ASSERT_TRUE(wager->Bet.has_value());
    ASSERT_EQ(wager->Bet->size(), 1u);
    EXPECT_EQ((*wager->Bet)[0]->BetId, "1");
    ASSERT_TRUE(wager->Parameter.has_value());
    EXPECT_EQ(wager->Parameter->size(), 2u);
    // The sent value is 0, the same as the default, so the flag is the only sign that the
    // attribute was there.
    EXPECT_TRUE(wager->CommandRetrySpecified);

    auto check =
        read<CheckDecision>(R"(<CheckDecision GameId="g"><Decision DecisionId="d"/></CheckDecision>)");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GameId, "g");
    // The Decision child leaves no entry and its list has no value, but the parent is still read
    // and keeps its GameId. An undeclared child would have cost the whole parent.
    EXPECT_FALSE(check->Decision.has_value());

    auto final = read<FinalDecision>(R"(<FinalDecision GameId="g" FinalDecisionId="f"/>)");
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->FinalDecisionId, "f");
}

TEST(XMLDeserializerTest, CommandsNamedOtherwiseThanTheirRecordMapToNothing) {
    for (const char* xml : {R"(<Decision GameId="g"/>)", R"(<Messages/>)", R"(<FinalDecisionResponse/>)"}) {
        // The capture is created anew for each document, so every one of them has to write the
        // SEVERE entry itself. With one capture around the loop, the entry of the first document
        // would satisfy the check for the others too.
        LogCapture log;
        EXPECT_EQ(XMLSerializationController().deserializeObject(protocolShema(),
                                                                 platform::xml::XmlParser::parse(xml)),
                  nullptr)
            << xml;
        EXPECT_TRUE(log.contains(Level::SEVERE, "currentElement is null :(. Cannot continue. ")) << xml;
    }
}

TEST(XMLDeserializerTest, ValueTextsFollowTheProtocolRules) {
    struct Case {
        const char* attributes;
        std::int32_t type;
        bool transparent;
        bool transparentSpecified;
    };
    // The presence flag follows the attribute and not its value: "True" and "1" both read as
    // false, yet count as specified. For Type, "12.9" is cut to 12, "abc" becomes 0, spaces around
    // "-7" are ignored, and 4294967297 = 2^32 + 1 wraps to 1.
    for (const Case& c : {Case{R"(Type="12.9" Transparent="true")", 12, true, true},
                          Case{R"(Type="abc" Transparent="True")", 0, false, true},
                          Case{R"(Type=" -7 " Transparent="1")", -7, false, true},
                          Case{R"(Type="4294967297")", 1, false, false}}) {
        auto record = read<ShowMessage>(std::string("<ShowMessage ") + c.attributes + "/>");
        ASSERT_NE(record, nullptr) << c.attributes;
        EXPECT_EQ(record->Type, c.type) << c.attributes;
        EXPECT_EQ(record->Transparent, c.transparent) << c.attributes;
        EXPECT_EQ(record->TransparentSpecified, c.transparentSpecified) << c.attributes;
    }
    // Amount is a real number, so it keeps its fraction and has a way to show a bad text: "abc"
    // gives NaN, where the integer Type above gave 0. An empty text is still 0. NaN never equals
    // itself, hence the isnan check.
    EXPECT_EQ(read<CreditsData>(R"(<CreditsData Amount=""/>)")->Amount, 0);
    EXPECT_TRUE(std::isnan(read<CreditsData>(R"(<CreditsData Amount="abc"/>)")->Amount));
    EXPECT_EQ(read<CreditsData>(R"(<CreditsData Amount="12.25"/>)")->Amount, 12.25);
}

TEST(XMLDeserializerTest, ChildElementsOfValueKindsReadTheirText) {
    struct Case {
        const char* content;
        double denomination;
    };
    // The number is taken from the text inside the element and follows the same rules as an
    // attribute: an empty element reads as 0, and an exponent is accepted, so 2.5e3 gives 2500.
    for (const Case& c : {Case{"<Denomination>5</Denomination>", 5}, Case{"<Denomination/>", 0},
                          Case{"<Denomination>2.5e3</Denomination>", 2500}}) {
        auto record = read<SetGameConfiguration>(std::string("<SetGameConfiguration>") + c.content +
                                                 "</SetGameConfiguration>");
        ASSERT_NE(record, nullptr) << c.content;
        EXPECT_EQ(record->Denomination, c.denomination) << c.content;
    }
    // For a text kind, the same empty element gives an empty string.
    auto sysRec = read<GameData>(R"(<GameData><GameResult/></GameData>)");
    EXPECT_EQ(sysRec->GameResult, "");
}

TEST(XMLDeserializerTest, UndeclaredChildDropsItsParentButNotItsSiblings) {
    LogCapture log;
    auto record = read<SetGameConfiguration>(R"(<SetGameConfiguration>
        <BetLimit Currency="EUR"><Surprise/></BetLimit>
        <Help HelpUrl="h"/>
    </SetGameConfiguration>)");
    ASSERT_NE(record, nullptr);
    // BetLimit is lost although its Currency is valid, because one child that the schema does not
    // declare makes the record unusable. The damage stops there: the outer record and the Help
    // element after it are read as usual.
    EXPECT_EQ(record->BetLimit, nullptr);
    ASSERT_NE(record->Help, nullptr);
    EXPECT_EQ(record->Help->HelpUrl, "h");
    auto warnings = log.lines();
    ASSERT_FALSE(warnings.empty());
    // The entry is checked in two pieces, leaving open how the parent is printed between them. The
    // child name appears with a leading underscore, "_Surprise", although the XML has none.
    EXPECT_NE(warnings[0].find("XML does not match with the shema. Parent = "), std::string::npos);
    EXPECT_NE(warnings[0].find(", Child = _Surprise: does not exists!"), std::string::npos);

    // Here the parent of the undeclared child is the root itself, so dropping the parent leaves
    // nothing to return.
    EXPECT_EQ(read<KeyExchangeData>(R"(<KeyExchangeData Status="KEY"><Surprise/></KeyExchangeData>)"),
              nullptr);
}

TEST(XMLDeserializerTest, RepeatedSingleChildKeepsTheLastAndListsKeepDocumentOrder) {
    auto record = read<SetGameConfiguration>(R"(<SetGameConfiguration>
        <Help HelpUrl="first"/><Help HelpUrl="last"/>
        <Parameter Value="1" Type="Int"/><Parameter Value="2" Type="Int"/><Parameter Value="3" Type="Int"/>
    </SetGameConfiguration>)");
    ASSERT_NE(record, nullptr);
    // Help is declared as a single element, so each occurrence replaces the one before it and
    // "last" remains. Parameter is a list, so its three occurrences are all kept, in document
    // order.
    EXPECT_EQ(record->Help->HelpUrl, "last");
    ASSERT_EQ(record->Parameter->size(), 3u);
    EXPECT_EQ((*record->Parameter)[0]->Value, "1");
    EXPECT_EQ((*record->Parameter)[2]->Value, "3");
}

TEST(XMLDeserializerTest, UnreadableElementsGiveNothingForTheWholeRead) {
    LogCapture log;
    // Text inside an element that should hold none is worse than an undeclared child. Even when it
    // sits in the nested Help, the outer record is not returned either, and both reads give null.
    EXPECT_EQ(read<KeyExchangeData>(R"(<KeyExchangeData Status="KEY">text</KeyExchangeData>)"), nullptr);
    EXPECT_EQ(read<SetGameConfiguration>(R"(<SetGameConfiguration><Help>text</Help></SetGameConfiguration>)"),
              nullptr);
    // One entry for each of the two failed reads: the failure inside Help is not logged again by
    // the record around it.
    EXPECT_EQ(log.lines().size(), 2u);
    // Without a schema nothing can be mapped, whatever the document holds. The call returns null
    // instead of throwing, and the reason is logged at FINE.
    EXPECT_EQ(
        XMLSerializationController().deserializeObject(nullptr, platform::xml::XmlParser::parse("<Init/>")),
        nullptr);
    EXPECT_TRUE(log.contains(Level::FINE, "given shema not provided"));
}

TEST(XMLDeserializerTest, UnknownAttributeClassOrMissingFieldFailsTheRead) {
    auto controller = XMLSerializationController();
    // The schema declares things that the record classes do not match: an Extra attribute that
    // Parameter has no field for, and HelpUrl with the type xs:double. The XML documents below
    // obey the schema, so the failures come from the classes and not from the messages.
    auto shema = std::shared_ptr<const client::interfaces::serialization::IXSDShema>(controller.parseShema(
        xsdDocument(xsdWith(R"(<xs:complexType name="Parameter"><xs:attribute name="Extra" type="xs:string"/>
        </xs:complexType><xs:complexType name="Help"><xs:attribute name="HelpUrl" type="xs:double"/></xs:complexType>)")),
        "t", ProtocolRecords::PACKAGE));
    ASSERT_NE(shema, nullptr);
    // The capture starts after the schema has been parsed, so the count at the end covers the two
    // reads alone.
    LogCapture log;
    EXPECT_EQ(
        controller.deserializeObject(shema, platform::xml::XmlParser::parse(R"(<Parameter Extra="1"/>)")),
        nullptr);
    EXPECT_EQ(controller.deserializeObject(shema, platform::xml::XmlParser::parse(R"(<Help HelpUrl="1"/>)")),
              nullptr);
    // The type xs:double is looked up as if it were a record class, which is why the entry names
    // the package followed by "double".
    EXPECT_TRUE(log.contains(Level::WARNING,
                             "Could not find class: " + std::string(ProtocolRecords::PACKAGE) + ".double"));
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST(XMLSerializationUtilTest, ReadsADocumentSentAsEscapedTextLikeTheDocument) {
    std::ifstream file(std::string(VELBROOK_ASSETS) + "/dorazoduvere.xsd");
    std::stringstream xsd;
    xsd << file.rdbuf();
    XMLSerializationUtil util("dorazoduvere.xsd", xsd.str(), ProtocolRecords::PACKAGE);
    ASSERT_NE(util.shema(), nullptr);
    const std::string xml = R"(<CreditsData Amount="7.5" Currency="EUR"/>)";
    auto plain = std::dynamic_pointer_cast<CreditsData>(util.Deserialize(xml));
    // The whole document is sent as escaped text, with its angle brackets and quotes as entities.
    // It has to be recognised and unescaped before parsing, and must then give the same amount and
    // currency as the plain form.
    auto escaped = std::dynamic_pointer_cast<CreditsData>(
        util.Deserialize("&lt;CreditsData Amount=&quot;7.5&quot; Currency=&quot;EUR&quot;/&gt;"));
    ASSERT_TRUE(plain && escaped);
    EXPECT_EQ(plain->Amount, escaped->Amount);
    EXPECT_EQ(escaped->Currency, "EUR");
    // A document that is cut off and a text that is no XML at all both give null, so callers have
    // to check for null but need no exception handling for these inputs.
    EXPECT_EQ(util.Deserialize("<CreditsData"), nullptr);
    EXPECT_EQ(util.Deserialize("plain words"), nullptr);
}

TEST(XMLSerializationUtilTest, WithoutASchemaNothingIsMapped) {
    LogCapture log;
    // The schema text is cut off in its first tag. Construction must survive this and leave the
    // schema null; afterwards reading gives null and writing gives an empty optional.
    XMLSerializationUtil util("broken", "<xs:schema", ProtocolRecords::PACKAGE);
    EXPECT_EQ(util.shema(), nullptr);
    EXPECT_EQ(util.Deserialize(R"(<CreditsData Amount="1"/>)"), nullptr);
    EXPECT_EQ(util.Serialize(std::make_shared<CreditsData>()), std::nullopt);
    auto lines = log.lines(Level::FINE);
    // Only the start of the message is matched, among all captured entries, because the detail
    // that follows it depends on the parse error.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Error creating and parsing XSD schema: ") != std::string::npos;
    }));
}

TEST(XMLDeserializerTest, BasesThatExtendEachOtherAreReadOnce) {
    // Help extends Loop and Loop extends Help, so a walk up the bases that does not remember where
    // it has been would never end. Help must be visited once, keeping its own attribute readable.
    XMLSerializationController controller;
    auto shema = std::shared_ptr<const client::interfaces::serialization::IXSDShema>(
        controller.parseShema(xsdDocument(xsdWith(R"(
        <xs:complexType name="Help"><xs:complexContent><xs:extension base="Loop">
            <xs:attribute name="HelpUrl" type="xs:string"/>
        </xs:extension></xs:complexContent></xs:complexType>
        <xs:complexType name="Loop"><xs:complexContent><xs:extension base="Help"/></xs:complexContent>
        </xs:complexType>)")),
                              "t", ProtocolRecords::PACKAGE));
    ASSERT_NE(shema, nullptr);
    auto help = std::dynamic_pointer_cast<Help>(
        controller.deserializeObject(shema, platform::xml::XmlParser::parse(R"(<Help HelpUrl="u"/>)")));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->HelpUrl, "u");
    // Writing walks the same bases. The exact text shows that HelpUrl is written a single time and
    // not once for each pass through the cycle.
    auto written = controller.serializeObject(shema, help);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->toXmlString(), R"(<Help HelpUrl="u"/>)");
}

// A class the registry lacks is a fact of the schema, not of a message: it is reported the first
// time a schema meets it, and each entry's skipped element once, however many messages follow.
TEST(XMLDeserializerTest, AMissingClassIsReportedOncePerSchema) {
    // Two entries use the type GameInfoItem, which has no class: a list in InitData and a single
    // element in SetGameConfiguration. Together they show that the class is reported once, while
    // each entry reports its own skipped element.
    const std::string xsd = xsdWith(R"(
        <xs:complexType name="InitData"><xs:sequence>
            <xs:element name="RestoreData" type="GameInfoItem" minOccurs="0" maxOccurs="unbounded"/>
        </xs:sequence></xs:complexType>
        <xs:complexType name="SetGameConfiguration"><xs:sequence>
            <xs:element name="Restore" type="GameInfoItem" minOccurs="0"/>
        </xs:sequence></xs:complexType>
        <xs:complexType name="GameInfoItem"><xs:attribute name="ContentId" type="xs:int"/></xs:complexType>)");
    const std::string missing =
        "WARNING Could not find class: " + std::string(ProtocolRecords::PACKAGE) + ".GameInfoItem";
    const std::string skippedList =
        "WARNING element will not be added because it could not be parsed: _RestoreData";
    const std::string skippedSingle =
        "WARNING element will not be added because it could not be parsed: _Restore";
    XMLSerializationController controller;
    // Both schemas go through the same controller, so any difference in what gets logged has to
    // come from the schema. The record itself must be read each time; only the element without a
    // class is left out.
    auto readWith = [&](const std::shared_ptr<client::interfaces::serialization::IXSDShema>& shema,
                        const std::string& xml) {
        EXPECT_NE(controller.deserializeObject(shema, platform::xml::XmlParser::parse(xml)), nullptr) << xml;
    };

    LogCapture log;
    auto shema = controller.parseShema(xsdDocument(xsd), "t", ProtocolRecords::PACKAGE);
    ASSERT_NE(shema, nullptr);
    for (int message = 0; message < 3; ++message) {
        readWith(shema, R"(<InitData><RestoreData ContentId="1"/><RestoreData/></InitData>)");
        readWith(shema, R"(<SetGameConfiguration><Restore ContentId="2"/></SetGameConfiguration>)");
    }
    // Six reads leave three warnings. The first InitData reports the class and its list, the first
    // SetGameConfiguration adds only its own element, and the later rounds add nothing. Comparing
    // the whole list also fixes the order and rules out any extra entry.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{missing, skippedList, skippedSingle}));

    // Parsing the same text again gives a schema with a memory of its own, so the class and the
    // list are reported once more. The first schema, read again after it, stays silent.
    auto another = controller.parseShema(xsdDocument(xsd), "t", ProtocolRecords::PACKAGE);
    readWith(another, R"(<InitData><RestoreData/></InitData>)");
    readWith(shema, R"(<InitData><RestoreData/></InitData>)");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{missing, skippedList, skippedSingle, missing, skippedList}));
    // At FINE each skipped element is still noted every time. One round skips two RestoreData and
    // one Restore, so three rounds make 9, and the two single reads afterwards bring the count to
    // 11.
    const auto fine = log.lines(Level::FINE);
    EXPECT_EQ(std::count(fine.begin(), fine.end(),
                         "FINE Class not present in library, will skip it and continue parsing"),
              11);
}
