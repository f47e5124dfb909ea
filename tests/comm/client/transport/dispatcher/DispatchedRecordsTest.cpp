/*
 * Checks that the schema-driven reader and the reader generated from the record description turn
 * the same protocol XML into the same records. A fixed list of messages goes through a Dispatcher
 * whose services share one RecordSink, and the text dump it collects is compared with a golden
 * file or with the dump of a second run. The schema and the controller reach the dispatcher
 * through the shared settings holder, so they are installed before the messages are dispatched and
 * cleared afterwards. The last tests call the generated reader without a dispatcher, to show that
 * it can read a command it meets for the first time.
 */
#include "comm/client/interfaces/models/ProtocolRecords.h"
#include "comm/client/interfaces/models/ProtocolRecordsReader.h"
#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "comm/client/protocol/RestoreReplayScope.h"
#include "comm/client/serialization/XMLSerialization/RecordDump.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "comm/client/transport/dispatcher/Dispatcher.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Level.h"
#include "foundation/logging/Logger.h"
#include "platform/reflect/Record.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using client::interfaces::transport::msg::MessageHandlerInfo;
using client::interfaces::transport::msg::MessageHandlerInfoPtr;
using client::serialization::xmlserialization::XMLSerializationController;

namespace {

// A file that cannot be opened gives an empty string and no error; the golden comparison checks
// for that itself.
std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// Keeps what the dispatcher hands each service, in order.
class RecordSink : public client::interfaces::transport::msg::IMessageHandler {
public:
    MessageHandlerInfoPtr handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                                        const platform::ObjectPtr&) override {
        // No line break follows the name, so the dump goes on in the same line, as in "--
        // ShowMessage: ShowMessage". The restore test searches for exactly such beginnings.
        out << "-- " << command.localName() << ": ";
        client::serialization::xmlserialization::testing::RecordDump().writeObject(out, record, "");
        auto info = std::make_shared<MessageHandlerInfo>();
        info->handled(true);
        return info;
    }
    // Shared by all services and by dispatched(), which writes the case headers into it, so
    // headers and records stand in the order in which they arose.
    std::ostringstream out;
};

// Builds a wager answer with the given number of bets and one parameter more than asked for.
// wagerAnswer(1, 3) holds BetInfo and BetResult for B0, the Int parameters p0=0, p1=7 and p2=14,
// and then the String parameter SlotGameOutcome.
std::string wagerAnswer(int bets, int parameters) {
    std::string text = R"(<Message Guid="g-1"><GameServices><PrimaryWagerResponse GameId="G-1" )"
                       R"(CreditsAfterBet="99.5" TotalStake="0.5" TotalWin="40" SecondaryGame="true" )"
                       R"(Finished="false" Currency="EUR" GameState="GameCycleStates.SecondaryGameChoice" )"
                       R"(CommandId="41" CommandType="Response">)";
    // The info and the result of a bet carry the same BetId and stand next to each other, so the
    // elements of the two lists alternate and a reader cannot count on one unbroken run per list.
    for (int bet = 0; bet < bets; ++bet) {
        text += R"(<BetInfo BetId="B)" + std::to_string(bet) + R"(" Position="ALL" Status="OK"/>)";
        text += R"(<BetResult Position="ALL" BetId="B)" + std::to_string(bet) +
                R"(" Stake="0.5" BetResult="WON" BetType="BET_PER_GAME" Win="40"/>)";
    }
    for (int parameter = 0; parameter < parameters; ++parameter) {
        text += R"(<Parameter Type="Int" Value=")" + std::to_string(parameter * 7) + R"(" Name="p)" +
                std::to_string(parameter) + R"("/>)";
    }
    // The value is escaped markup: read correctly it is the text <SlotGameOutcome Win="40"/>, not
    // a nested element. It is added even when parameters is 0.
    text += R"(<Parameter Type="String" Value="&lt;SlotGameOutcome Win=&quot;40&quot;/&gt;" )"
            R"(Name="SlotGameOutcome"/></PrimaryWagerResponse></GameServices></Message>)";
    return text;
}

// The name becomes the "== " header in the dump and so is part of the golden file; renaming a case
// changes the expected text. Only the pointer is kept, so the name has to be a literal or live as
// long as the case.
struct Case {
    const char* name;
    std::string message;
};

// Messages of every size class and every shape the reader meets: value kinds, presence flags,
// nested records, lists, value elements with text, items without a class, namespaces, and
// elements that cannot be read.
std::vector<Case> messages() {
    // The order matters. The golden file follows it, and the direct tests pick by index: 1 is the
    // wager answer with one bet, 4 and 5 are the two game configurations. A case put in before
    // them shifts these indexes.
    return {
        {"empty wager answer", R"(<Message><GameServices><PrimaryWagerResponse/></GameServices></Message>)"},
        {"wager answer, 1 bet", wagerAnswer(1, 3)},
        {"wager answer, 10 bets", wagerAnswer(10, 10)},
        {"wager answer, 100 bets", wagerAnswer(100, 40)},
        {"game configuration",
         R"(<Message><GameServices><SetGameConfiguration CommandId="9" CommandType="Response">
            <Parameter Type="Int" Value="5" Name="lines"/><Parameter Type="String" Value="x"/>
            <BetLimit MaxBet="10" Currency="EUR"/>
            <GamePlayers CommandId="0"><Player Id="1"/></GamePlayers>
            <TableData Name="t" OMStatus="ONLINE"/>
            <GameData GameId="g1" LastGame="true" Shuffle="True" DecisionPhaseRemainingTime="30">
                <GameResult>won</GameResult>
                <LastErrorCard Value="ACE" Suit="X" Order="2" Orientation="VERTICAL" HandId="h" ErrorType="MOVED"/>
            </GameData>
            <TableStatsSummary GameId="g1"><PlayersStats TotalPlayers="3"/></TableStatsSummary>
            <Help HelpUrl="first"/><Help HelpUrl="last"/>
            <Denomination>2.5e3</Denomination>
        </SetGameConfiguration></GameServices></Message>)"},
        {"game configuration with every list",
         R"(<Message><GameServices><SetGameConfiguration CommandId="10" CommandType="Response">
            <BetLimit MinBet="0.1" Currency="EUR">
                <ChipValues><ChipValue Name="c1" Value="0.5" Color="red"/><ChipValue Value="2"/></ChipValues>
                <AdditionalBets><AdditionalBet Name="BASE" Min="0.2" Max="20"/></AdditionalBets>
            </BetLimit>
            <GamePlayers><Player Id="p1" Username="ann" SittingPlayer="true">
                <Avatar PredefinedAvatarId="3"><AvatarPart PartId="8"/><AvatarPart/></Avatar>
            </Player><Player Id="p2"/></GamePlayers>
            <GameRules><GameRule Type="lines" Value="10"/></GameRules>
            <Positions><Position Id="1" Type="MAIN" BackBetting="true" BetCount="2" BetAmount="1.5"/></Positions>
            <TableStatsSummary GameId="g1"><Position Id="2" Status="OPEN"/>
                <PlayersStats TotalPlayers="4"><PlayersStat Name="won" Value="3"/></PlayersStats>
            </TableStatsSummary>
            <Announcement Id="5" Type="POP_UP" Style="INFO" Text="hello"/><Announcement Id="6"/>
            <ConfiguredStreams><ConfiguredStream Name="s" Width="640" Height="480"/></ConfiguredStreams>
            <ContentRestoreData Restore="true"><Request Request="q" Response="a"/></ContentRestoreData>
            <Denomination>100</Denomination>
            <Paytable><PaytableItem Name="seven" Coin="1" Payout="50"/></Paytable>
        </SetGameConfiguration></GameServices></Message>)"},
        {"init answer with an item without a class",
         R"(<Message><GeneralServices><InitData ContentSessionStatus="OK" LoginSessionStatus="OK" CommandId="3">
            <Avatar PredefinedAvatarId="4" PredefinedAvatarImageUrl="a.png"/>
            <RestoreData ContentId="7" ContentSessionId="s"/>
        </InitData><KeyExchangeData Status="KEY" P="ff01" G="2" PublicKey="abc" CommandId="12" CommandRetry=" -7 "
            CommandType="Response"/></GeneralServices></Message>)"},
        {"number and date texts",
         R"(<Message><GeneralServices><ShowMessage Type="12.9" Transparent="True"/><ShowMessage Type="4294967297"/>
            <CreditsData Amount="abc"/><CreditsData Amount=""/>
        </GeneralServices><DecisionServices><DecisionStart GameId="d" Interval="0x1f"
            Start="2024-05-01T12:30:00.250+02:00"/><DecisionStart Start="yesterday"/>
        </DecisionServices></Message>)"},
        {"namespaces", R"(<Message xmlns="urn:m" xmlns:m="urn:m"><GameServices>
            <PrimaryWagerResponse GameId="plain" m:Currency="EUR" m:CommandId="5">
                <m:Parameter m:Type="Int" Value="3" m:Name="n"/>
                <Parameter xmlns="urn:other" Type="Int" Value="4"/>
            </PrimaryWagerResponse></GameServices></Message>)"},
        {"unreadable commands", R"(<Message><GameServices>
            <SetGameConfiguration><BetLimit Currency="EUR"><Surprise/></BetLimit><Help HelpUrl="h"/></SetGameConfiguration>
            <KeyExchangeData Status="KEY"><Surprise/></KeyExchangeData>
            <KeyExchangeData Status="KEY">text</KeyExchangeData>
            <Unknown A="1"/>
        </GameServices></Message>)"},
    };
}

std::shared_ptr<client::interfaces::serialization::IXSDShema>
protocolSchema(XMLSerializationController& controller) {
    return controller.parseShema(
        platform::xml::XmlParser::parse(fileText(std::string(VELBROOK_ASSETS) + "/dorazoduvere.xsd")),
        "dorazoduvere.xsd", client::interfaces::models::ProtocolRecords::PACKAGE);
}

// The schema-driven reader's per-element lines are off, as in a running game, so that the
// generated reader stands in for it where it can; the level is put back afterwards.
class QuietReads {
public:
    // Only lines below WARNING are cut. Warnings still have to come through, since the restore
    // test asserts that there are none, and that would prove nothing with the logger fully silent.
    QuietReads() { _logger->setLevel(&logging::Level::WARNING); }
    ~QuietReads() { _logger->setLevel(_level); }
    QuietReads(const QuietReads&) = delete;
    QuietReads& operator=(const QuietReads&) = delete;

private:
    // Has to be declared before _level, whose initializer asks this logger for its level. Both
    // initializers run before the constructor body, so the level is saved before it is changed.
    std::shared_ptr<logging::Logger> _logger =
        logging::Logger::getLogger("net.Lumora.online.client.serialization.XMLSerialization.XMLDeserializer");
    const logging::Level* _level = _logger->getLevel();
};

// The records the dispatcher hands on for each message, read by the schema alone or, where it
// matches, by the reader generated from the record description.
std::string dispatched(const std::vector<Case>& cases, bool generatedReader) {
    auto controller = std::make_shared<XMLSerializationController>();
    if (!generatedReader) {
        // Null takes the generated reader away. Without this call the controller keeps the one it
        // was built with, which is the case for generatedReader == true.
        controller->readDirectlyWith(nullptr);
    }
    auto& settings = client::settings::VariableHolder::getInstance();
    settings.CommunicationShema(protocolSchema(*controller));
    settings.SerializationController(controller);
    auto sink = std::make_shared<RecordSink>();
    client::transport::dispatcher::Dispatcher dispatcher;
    // These are the service elements that occur in the messages. The false asks for one call per
    // command instead of one per service element, so the sink gets each command with its own
    // record. A service left out here would add nothing to the dump but would not fail by itself.
    for (const char* service : {"GameServices", "GeneralServices", "DecisionServices"}) {
        dispatcher.registerService(service, sink, false);
    }
    QuietReads quiet;
    for (const Case& c : cases) {
        // Written before the dispatch, so a message that yields no record still leaves its header,
        // and a later difference can be put down to the right case.
        sink->out << "== " << c.name << "\n";
        dispatcher.DispatchMessage(c.message);
    }
    // The settings holder is shared, so a later test in the same process would otherwise find this
    // schema and get typed records it does not expect.
    settings.SerializationController(nullptr);
    settings.CommunicationShema(nullptr);
    return sink->out.str();
}

// The records as the reader gave them when it still read every attribute through a text copy
// and walked each type's bases per element; a faster reader must give every field the same.
// The messages are read twice, so that the generated reader meets each item element after the
// schema-driven reader has reported its class missing, and reads the second round.
std::vector<Case> messagesTwice() {
    std::vector<Case> cases = messages();
    // A second call, because inserting a vector's own range into itself is undefined. The ten
    // messages become twenty cases; names repeat, so in a failure the line number tells the rounds
    // apart.
    const std::vector<Case> again = messages();
    cases.insert(cases.end(), again.begin(), again.end());
    return cases;
}

// The parameter is handed to dispatched() as generatedReader. Both values are held against the
// same golden file, which is what ties the two readers together.
class DispatchedRecords : public testing::TestWithParam<bool> {};

TEST_P(DispatchedRecords, EveryMessageGivesTheRecordsTheFieldByFieldReaderGave) {
    const std::string actual = dispatched(messagesTwice(), GetParam());
    const std::string path = std::string(VELBROOK_TEST_DATA) + "/golden/records/dispatched.txt";
    const char* update = std::getenv("VELBROOK_UPDATE_GOLDEN");
    // Only the schema-only run may write the golden file, and only when the variable is exactly
    // "1", so the generated reader is measured against the schema's output and not against its
    // own. A run that writes then compares the text with itself.
    if (update && std::string(update) == "1" && !GetParam()) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before it is read back below.
        std::ofstream(path) << actual;
    }
    const std::string expected = fileText(path);
    // Stops with the path when the file is missing, instead of reporting every record as surplus.
    ASSERT_FALSE(expected.empty()) << "no golden records " << path;
    // Compared case by case, so that a failure names the message that reads differently.
    std::istringstream expectedLines(expected), actualLines(actual);
    std::string expectedLine, actualLine, currentCase;
    int line = 0;
    while (std::getline(expectedLines, expectedLine)) {
        ++line;
        // With start position 0, rfind only matches at the beginning of the line, so this is a
        // prefix test. The header is remembered before the comparison, so a difference in the
        // header itself is already reported under the new case.
        if (expectedLine.rfind("== ", 0) == 0) {
            currentCase = expectedLine;
        }
        // Both checks end the test at the first difference. After one missing line all later ones
        // would be shifted, and their failures would say nothing new.
        ASSERT_TRUE(std::getline(actualLines, actualLine)) << currentCase << ": records end at line " << line;
        ASSERT_EQ(actualLine, expectedLine) << currentCase << ", line " << line;
    }
    // The loop is driven by the expected lines alone, so surplus records at the end would go
    // unseen without this check.
    EXPECT_FALSE(std::getline(actualLines, actualLine))
        << "more records than the golden ones: " << actualLine;
}

// The false run is listed first, so during an update the golden file is already rewritten when the
// generated reader is compared with it.
INSTANTIATE_TEST_SUITE_P(Readers, DispatchedRecords, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // These names become the last part of the test names and can be used
                             // in a filter; they must be unique and free of spaces.
                             return info.param ? "GeneratedWhereItMatches" : "SchemaOnly";
                         });

// A stored answer replayed to restore a round carries the restore mark in each of its commands,
// which no command type declares. Handed in by the replay, each reader gives it the record of the
// same answer unmarked, with nothing to warn about, and the service still sees the mark.
TEST(DispatchedRecordsRestore, AReplayedAnswerGivesTheRecordOfTheAnswerWithoutItsMark) {
    const std::string mark = "<Restore>True</Restore>";
    // Puts the mark in as first or last child of the wager answer. For the first child it finds
    // the opening tag, then the next '>', and inserts one position after it, so the mark stands
    // before the first BetInfo. This needs a tag whose attributes hold no raw '>'. The text is
    // taken by value, so answer stays unmarked.
    auto marked = [&](std::string text, bool first) {
        const auto at = first ? text.find('>', text.find("<PrimaryWagerResponse")) + 1
                              : text.find("</PrimaryWagerResponse>");
        return text.insert(at, mark);
    };
    const std::string answer = wagerAnswer(2, 3);
    const std::string message =
        R"(<Message><GeneralServices><ShowMessage Type="4" Transparent="true" CommandId="6" CommandType="Request">)";
    const std::string messageEnd = "</ShowMessage></GeneralServices></Message>";
    // The names match those in replayed one by one, and the wager answer is listed twice because
    // it is replayed in two forms. Equal headers let the two dumps be compared as whole strings.
    const std::vector<Case> plain = {
        {"wager answer", answer}, {"wager answer", answer}, {"server message", message + messageEnd}};
    const std::vector<Case> replayed = {{"wager answer", marked(answer, false)},
                                        {"wager answer", marked(answer, true)},
                                        {"server message", message + mark + messageEnd}};
    for (const bool generatedReader : {false, true}) {
        const std::string expected = dispatched(plain, generatedReader);
        // Makes sure that real records were dumped. If both runs dropped their commands, the dumps
        // would hold only headers and still be equal.
        for (const char* record :
             {"-- PrimaryWagerResponse: PrimaryWagerResponse", "-- ShowMessage: ShowMessage"}) {
            ASSERT_NE(expected.find(record), std::string::npos) << expected;
        }
        // Opened after the plain run, so it hears only the replayed one. The replay scope also
        // starts here, which leaves the expected records read outside a replay; both end with each
        // turn of the loop.
        client::testing::LogCapture log("net.Lumora.online.client.serialization");
        const client::protocol::RestoreReplayScope replaying;
        EXPECT_EQ(dispatched(replayed, generatedReader), expected) << "generated reader " << generatedReader;
        EXPECT_EQ(log.atLevel("WARNING"), std::vector<std::string>{})
            << "generated reader " << generatedReader;
    }

    // Looks at the command element itself, since the record is meant to show no trace of the mark.
    class MarkSink : public client::interfaces::transport::msg::IMessageHandler {
    public:
        MessageHandlerInfoPtr handleMessage(const platform::xml::Node& command, const platform::ObjectPtr&,
                                            const platform::ObjectPtr&) override {
            marks.push_back(command.elements("Restore").size());
            auto info = std::make_shared<MessageHandlerInfo>();
            info->handled(true);
            return info;
        }
        std::vector<std::size_t> marks;
    };
    auto sink = std::make_shared<MarkSink>();
    client::transport::dispatcher::Dispatcher dispatcher;
    dispatcher.registerService("GameServices", sink, false);
    // The scopes of the loop have ended, so this dispatch needs its own. No schema is installed
    // any more either, as dispatched() clears the settings, and the element is all that is looked
    // at.
    const client::protocol::RestoreReplayScope replaying;
    dispatcher.DispatchMessage(replayed[0].message);
    EXPECT_EQ(sink->marks, std::vector<std::size_t>{1});
}

// A wager answer's bet infos and results have records, so the generated reader reads it from
// the first message on and gives what the schema gives.
TEST(DispatchedRecordsDirect, TheWagerAnswerIsReadDirectlyFromTheFirstMessage) {
    XMLSerializationController controller;
    const auto shema = protocolSchema(controller);
    const auto root = platform::xml::XmlParser::parse(messages()[1].message);
    // The first step leads to GameServices, the second to its PrimaryWagerResponse.
    const platform::xml::Node command = root.elements()[0].elements()[0];
    client::serialization::xmlserialization::direct::SchemaDirectReading reading(
        client::interfaces::models::ProtocolRecordsReader::reader(), shema);
    // Read before the schema-driven reader touches the command, so nothing that reader finds out
    // can help here.
    const std::optional<platform::ObjectPtr> direct = reading.read(command);
    // Both are needed: the optional may be empty, and a present one may still hold a null record.
    ASSERT_TRUE(direct && *direct);
    QuietReads quiet;
    const platform::ObjectPtr bySchema = controller.deserializeObject(shema, command);
    // The records are compared as text, so a failure shows which fields differ.
    std::ostringstream schemaDump, directDump;
    client::serialization::xmlserialization::testing::RecordDump().writeObject(schemaDump, bySchema, "");
    client::serialization::xmlserialization::testing::RecordDump().writeObject(directDump, *direct, "");
    EXPECT_EQ(directDump.str(), schemaDump.str());
}

// The game configuration holds no item without a record class, so the generated reader reads it
// from the first message on, every list included, and gives what the schema gives.
TEST(DispatchedRecordsDirect, TheGameConfigurationIsReadDirectlyFromTheFirstMessage) {
    XMLSerializationController bySchemaOnly;
    // Leaves deserializeObject to the schema alone, so that the two sides of the comparison come
    // from different readers.
    bySchemaOnly.readDirectlyWith(nullptr);
    const auto shema = protocolSchema(bySchemaOnly);
    for (const std::size_t index : {std::size_t{4}, std::size_t{5}}) {
        const auto root = platform::xml::XmlParser::parse(messages()[index].message);
        const platform::xml::Node command = root.elements()[0].elements()[0];
        // Guards the two indexes: if the list of messages is reordered, the test stops here
        // instead of checking another command.
        ASSERT_EQ(command.localName(), "SetGameConfiguration");
        // Made anew for each message, so the second configuration is also the first one its
        // reading object meets.
        client::serialization::xmlserialization::direct::SchemaDirectReading reading(
            client::interfaces::models::ProtocolRecordsReader::reader(), shema);
        const std::optional<platform::ObjectPtr> direct = reading.read(command);
        ASSERT_TRUE(direct && *direct) << messages()[index].name;
        const platform::ObjectPtr bySchema = bySchemaOnly.deserializeObject(shema, command);
        std::ostringstream schemaDump, directDump;
        client::serialization::xmlserialization::testing::RecordDump().writeObject(schemaDump, bySchema, "");
        client::serialization::xmlserialization::testing::RecordDump().writeObject(directDump, *direct, "");
        EXPECT_EQ(directDump.str(), schemaDump.str()) << messages()[index].name;
    }
}

} // namespace
