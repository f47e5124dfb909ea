/*
 * Holds the generated ManifestReader to the results of the schema-driven reader, which serves as
 * the reference. Each document is parsed once and given to both, and the records are compared as
 * text dumps. The generated reader may decline a document, and the slot serializer must then still
 * give the reference result. A second group of tests changes the schema text and expects the
 * generated reader to refuse any schema that differs from what it was built for.
 */
#include "slotcommon/games/slot/common/logic/imp/xmlModels/ManifestReader.h"

#include "comm/client/serialization/XMLSerialization/RecordDump.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "platform/xml/XmlParser.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Manifest.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/protocol/SlotProtocol.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace games::slot::common::logic::imp::xmlmodels {
namespace {

using client::serialization::xmlserialization::XMLSerializationController;

// Turns a record into text, because comparing the pointers themselves would tell whether two
// records are the same object and not whether they hold the same values.
std::string dumped(const platform::ObjectPtr& object) {
    return client::serialization::xmlserialization::testing::RecordDump(true).text(object);
}

// A schema compiled over the registry of the slot records, which the slot serializer adds.
std::shared_ptr<client::interfaces::serialization::IXSDShema> compiled(const std::string& schemaText) {
    // Called for its side effect, with the result dropped: it adds the slot records to the
    // registry and so has to run before the schema is parsed.
    protocol::SlotProtocol::xmlSerializationUtil();
    return XMLSerializationController().parseShema(platform::xml::XmlParser::parse(schemaText),
                                                   "SlotSerializationSchema", Manifest::PACKAGE);
}

// The record the schema-driven reader gives for the document element.
platform::ObjectPtr mapped(const platform::xml::Node& element) {
    // Compiled on the first call and kept, so all documents are read with one and the same schema.
    static const auto shema = compiled(std::string(Manifest::schemaText()));
    return XMLSerializationController().deserializeObject(shema, element);
}

// One test case: the text to read and whether the generated reader is expected to take it.
struct Document {
    const char* name;
    std::string text;
    bool readDirectly; // false: the generated reader leaves it to the schema-driven one
};

// GoogleTest finds this overload by argument lookup and prints the short name in messages instead
// of the content of the struct.
void PrintTo(const Document& document, std::ostream* out) {
    *out << document.name;
}

// Wraps won combos or other content in an outcome under the Slot root; empty content gives an
// outcome with attributes alone.
std::string outcome(const std::string& content) {
    return R"(<Slot><SlotGameOutcome SlotGameId="base" ReelStopPositions="3|17|12|4|29" TotalWin="7.5">)" +
           content + "</SlotGameOutcome></Slot>";
}

std::string configuration(const std::string& variation) {
    return R"(<Slot><PaytableConfiguration BaseGameId="base">)" + variation +
           "</PaytableConfiguration></Slot>";
}

// Mixes full and sparse elements: the second symbol has no IsWild and the second reel has nothing
// but its id, so both readers must agree on what a missing attribute leaves in the record.
const std::string VARIATION =
    R"(<SlotGameConfiguration SlotGameId="base" SlotGameVariation="Base" NumberOfReels="5" ReelWindowsHeight="3" )"
    R"(SameAsBaseGame="false" SymbolsSameAsBase="true">)"
    R"(<SymbolList NumOfSymbols="2"><Symbol SymbolId="0" SymbolName="S0" IsWild="true" IsScatter="false"/>)"
    R"(<Symbol SymbolId="10" SymbolName="S10" IsScatter="true"/></SymbolList>)"
    R"(<PaylineList NumberOfPaylines="1" MinNumberOfPaylines="1" MaxNumberOfPaylines="20">)"
    R"(<Payline PaylineId="0" ReelFloorList="1|1|1|1|1"/></PaylineList>)"
    R"(<ReelSetList NumberOfReels="2"><ReelSetConfiguration ReelId="0" ReelSize="3" ReelConfiguration="1|65535|2" )"
    R"(TypeOfSpinAnimation="BLURRED"/><ReelSetConfiguration ReelId="1"/></ReelSetList>)"
    R"(<WinComboList NumOfWinCombos="1"><WinCombo WinComboId="w3" WinComboType="Payline" )"
    R"(WinComboTrigger="3|3|3|65535|65535" Multiplier="2.5"/></WinComboList>)"
    R"(<CustomParameterList NumOfParameters="1"><CustomParameters Name="freeSpins_0" Value="0|0"/>)"
    R"(</CustomParameterList></SlotGameConfiguration>)";

// Contains irregular input that the generated reader still has to take: an amount of x, an amount
// given twice, an empty JokerSymbols element and an unknown attribute. The test asks for the same
// result from both readers, whatever that result is.
const std::string WINS =
    R"(<PaylineWonComboList NumOfPaylineWonCombos="3">)"
    R"(<PaylineWonCombo WonComboId="p7" WonAmount="2" PaylineId="0" isFromLeft="true" NumOfJokerSymbols="2">)"
    R"(<JokerSymbols>9</JokerSymbols><JokerSymbols/></PaylineWonCombo>)"
    R"(<PaylineWonCombo WonComboId="p3" WonAmount="x" PaylineId="4" isFromLeft="1"/>)"
    R"(<PaylineWonCombo WonComboId="p9" WonAmount="1" WonAmount="5" PaylineId="12"/>)"
    R"(</PaylineWonComboList>)"
    R"(<BasicScatterWonComboList NumOfBasicScatterWonCombos="1">)"
    R"(<BasicScatterWonCombo WonComboId="s1" WonAmount="3" NumOfSymbols="2" Unknown="kept out">)"
    R"(<Symbol SymbolId="10" ReelId="0" ReelFloor="1"/><Symbol SymbolId="10" ReelId="2" ReelFloor="0"/>)"
    R"(</BasicScatterWonCombo></BasicScatterWonComboList>)"
    R"(<CustomParameterList NumOfParameters="1"><CustomParameters Name="BagPrizes" Value="1|2|5"/>)"
    R"(</CustomParameterList>)";

class ManifestReaderTest : public testing::TestWithParam<Document> {};

// Checks two things for each document: that the generated reader takes or declines it as stated,
// and that the serializer's result equals the reference either way.
TEST_P(ManifestReaderTest, GivesTheRecordsTheSchemaDrivenReaderGives) {
    const Document& document = GetParam();
    platform::xml::Node element = platform::xml::XmlParser::parse(document.text);
    // An empty optional means that the reader declined the document, which is different from
    // having read it.
    const std::optional<platform::ObjectPtr> direct = ManifestReader::read(element);
    ASSERT_EQ(direct.has_value(), document.readDirectly);
    // Computed for declined documents too, since the serializer check at the end needs it.
    const platform::ObjectPtr expected = mapped(element);
    if (direct) {
        EXPECT_EQ(dumped(*direct), dumped(expected));
    }
    // The cast gives null when the root is a record other than Slot, so readSlot must then give
    // what dumps like null.
    EXPECT_EQ(dumped(protocol::SlotProtocol::xmlSerializationUtil()->readSlot(document.text)),
              dumped(std::dynamic_pointer_cast<Slot>(expected)));
}

// The last argument names each case after its document, so these names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, ManifestReaderTest,
    testing::Values(
        Document{"AnOutcomeWithWinsJokersAndCustomParameters", outcome(WINS), true},
        Document{"AnOutcomeWithoutContent", outcome(""), true},
        Document{"TwoOutcomesOfWhichTheSecondStands",
                 R"(<Slot><SlotGameOutcome TotalWin="1"/>)"
                 R"(<SlotGameOutcome TotalWin="2"/></Slot>)",
                 true},
        Document{"AConfigurationOfTwoVariations", configuration(VARIATION + VARIATION), true},
        Document{"ARecordOtherThanSlotAtTheRoot", VARIATION, true},
        // The generated reader compares child names as written, so a prefix leaves the
        // document to the schema-driven reader, which reads the local names.
        Document{"PrefixedNamesThatNoDeclarationBinds",
                 R"(<a:Slot><a:SlotGameOutcome TotalWin="1"/></a:Slot>)", false},
        Document{
            "AnUndeclaredChildInOneWonCombo",
            outcome(R"(<PaylineWonComboList NumOfPaylineWonCombos="2"><PaylineWonCombo WonComboId="a">)"
                    R"(<Stray/></PaylineWonCombo><PaylineWonCombo WonComboId="b"/></PaylineWonComboList>)"),
            false},
        Document{"AnUndeclaredChildUnderSlot", R"(<Slot><Stray/></Slot>)", false},
        Document{"TextInARecordElement", R"(<Slot><SlotGameOutcome>7</SlotGameOutcome></Slot>)", false},
        Document{"AnElementWhereAValueIsDeclared",
                 outcome(R"(<PaylineWonComboList><PaylineWonCombo><JokerSymbols><b/></JokerSymbols>)"
                         R"(</PaylineWonCombo></PaylineWonComboList>)"),
                 false},
        Document{"AnElementOfAnUnknownRoot", R"(<Stray TotalWin="1"/>)", false}),
    [](const testing::TestParamInfo<Document>& info) { return std::string(info.param.name); });

// A document that declares a namespace is never handed to the generated reader, which takes
// every name as written.
TEST(ManifestReaderNamespaces, ADeclaredNamespaceIsReadByTheSchema) {
    // Two attributes share the local name TotalWin, and one of them is bound to another namespace.
    // Telling them apart takes namespace handling, not names as written.
    const std::string text =
        R"(<Slot xmlns:s="urn:other"><SlotGameOutcome s:TotalWin="9" TotalWin="2"/></Slot>)";
    // Goes through the serializer and not through ManifestReader::read, because the choice between
    // the readers is what is being tested.
    const auto read = protocol::SlotProtocol::xmlSerializationUtil()->readSlot(text);
    EXPECT_EQ(dumped(read), dumped(mapped(platform::xml::XmlParser::parse(text))));
}

// One edit of the schema text: the passage to look for and what takes its place.
struct SchemaChange {
    const char* name;
    std::string from;
    std::string to;
};

void PrintTo(const SchemaChange& change, std::ostream* out) {
    *out << change.name;
}

// Has a name of its own because GoogleTest wants all tests of a suite to share one fixture class,
// and the plain test below uses the default one.
class ManifestReaderSchemaTest : public testing::TestWithParam<SchemaChange> {};

// The counterpart to the changed schemas: without it, a matches that refused everything would pass
// all of those cases.
TEST(ManifestReaderSchema, TheEmbeddedSchemaIsReadDirectly) {
    EXPECT_TRUE(ManifestReader::matches(*compiled(std::string(Manifest::schemaText()))));
    // Checks that the serializer has in fact chosen direct reading, which matches alone does not
    // show.
    EXPECT_TRUE(protocol::SlotProtocol::xmlSerializationUtil()->readsDirectly());
}

TEST_P(ManifestReaderSchemaTest, ASchemaThatDiffersFromTheDescriptionIsLeftToTheSchemaDrivenReader) {
    std::string text(Manifest::schemaText());
    // Finds the first occurrence, and that one alone is replaced. A single differing place must be
    // enough for a refusal.
    const std::size_t at = text.find(GetParam().from);
    // Without this stop, a passage no longer present in the schema would make replace throw
    // instead of naming the failed condition.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().from.size(), GetParam().to);
    const auto shema = compiled(text);
    // The changed text must still compile, even with an unknown base type; the refusal has to come
    // from the comparison, and the next line dereferences the result.
    ASSERT_TRUE(shema);
    EXPECT_FALSE(ManifestReader::matches(*shema));
}

// Covers a different kind of difference in each case: an attribute's name, its type, how often an
// element may occur, an extra attribute and the base of a type.
INSTANTIATE_TEST_SUITE_P(
    Changes, ManifestReaderSchemaTest,
    testing::Values(
        SchemaChange{"AnAttributeRenamed", R"(name="WonComboId")", R"(name="WonComboKey")"},
        SchemaChange{"AnAttributeOfAnotherType", R"(name="NumberOfReels" type="xs:int")",
                     R"(name="NumberOfReels" type="xs:string")"},
        SchemaChange{"AListMadeSingle",
                     R"(name="PaylineWonCombo" type="PaylineWonCombo" minOccurs="0" maxOccurs="unbounded")",
                     R"(name="PaylineWonCombo" type="PaylineWonCombo" minOccurs="0")"},
        SchemaChange{"AnAttributeAdded",
                     R"(<xs:attribute name="isCenter" type="xs:boolean" use="optional"/>)",
                     R"(<xs:attribute name="isCenter" type="xs:boolean" use="optional"/>)"
                     R"(<xs:attribute name="Extra" type="xs:string"/>)"},
        SchemaChange{"ABaseDropped", R"(<xs:extension base="WonCombo">)",
                     R"(<xs:extension base="Nothing">)"}),
    [](const testing::TestParamInfo<SchemaChange>& info) { return std::string(info.param.name); });

} // namespace
} // namespace games::slot::common::logic::imp::xmlmodels
