/*
 * Feeds XML texts to the shared serialization util and checks the typed records that come back.
 * The helpers build the input: outcome wraps attributes and content in a complete Slot document,
 * escaped turns its markup into entities, and read passes the text to readSlot. The cases cover
 * full and missing values, content the schema does not declare, doubly escaped documents, and
 * texts that give a null result with a logged line. The last test goes the other way too, writing
 * a record out and reading it again.
 */
#include "slotcommon/games/slot/common/protocol/SlotSerializationUtil.h"

#include "foundation/client/LogCapture.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/JokerRoundList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineClassWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaylineWonComboList.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/PaytableConfiguration.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Slot.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"
#include "slotcommon/games/slot/common/protocol/SlotProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace games::slot::common::protocol {
namespace {

using namespace logic::imp::xmlmodels;

// The capture in the test of unreadable texts listens under this name, so it has to match the
// logger that the util writes to, letter for letter.
constexpr const char* LOGGER = "net.Lumora.online.games.slot.common.protocol.SlotSerializationUtil";

std::shared_ptr<Slot> read(const std::string& text) {
    return SlotProtocol::xmlSerializationUtil()->readSlot(text);
}

// Each document built here carries the same three base attributes, so tests can rely on TotalWin
// 2.5 and the stops 3|7|12. The first literal ends in a blank, which keeps the added attributes
// apart from TotalWin.
std::string outcome(const std::string& attributes, const std::string& content) {
    return R"(<Slot><SlotGameOutcome SlotGameId="base" ReelStopPositions="3|7|12" TotalWin="2.5" )" +
           attributes + ">" + content + "</SlotGameOutcome></Slot>";
}

// Replaces angle brackets and double quotes only, so "<Slot/>" becomes "&lt;Slot/&gt;". An
// ampersand passes unchanged, which means text that already holds entities would not gain a second
// level.
std::string escaped(std::string text) {
    std::string result;
    for (char c : text) {
        result += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    }
    return result;
}

TEST(SlotSerializationUtilTest, AnOutcomeReadsIntoTypedRecords) {
    auto slot = read(outcome(R"(NumberOfFreeSpins="8")",
                             R"(<PaylineWonComboList NumOfPaylineWonCombos="1">)"
                             R"(<PaylineWonCombo WonComboId="w1" WonAmount="2.5" PaylineId="4"/>)"
                             R"(</PaylineWonComboList>)"));
    ASSERT_TRUE(slot && slot->SlotGameOutcome);
    EXPECT_FALSE(slot->PaytableConfiguration);
    const auto& result = *slot->SlotGameOutcome;
    EXPECT_EQ(result.ReelStopPositions, "3|7|12");
    // 2.5 has an exact binary form, so plain equality is enough here; a value such as 0.1 would
    // make the check depend on how the text is rounded.
    EXPECT_EQ(result.TotalWin, 2.5);
    EXPECT_EQ(result.NumberOfFreeSpins, 8);
    EXPECT_TRUE(result.NumberOfFreeSpinsSpecified);
    ASSERT_TRUE(result.PaylineWonComboList && result.PaylineWonComboList->PaylineWonCombo);
    const auto& win = *result.PaylineWonComboList->PaylineWonCombo->at(0);
    EXPECT_EQ(win.WonComboId, "w1");
    EXPECT_EQ(win.WonAmount, 2.5);
    EXPECT_EQ(win.PaylineId, "4");
    EXPECT_FALSE(result.BasicScatterWonComboList);
}

// A missing number reads as 0, just like a written 0. For an optional one such as
// NumberOfFreeSpins, the Specified field is what tells the two apart.
TEST(SlotSerializationUtilTest, OmittedValuesReadAsZeroFalseOrEmpty) {
    auto slot = read(R"(<Slot><SlotGameOutcome/></Slot>)");
    ASSERT_TRUE(slot && slot->SlotGameOutcome);
    EXPECT_EQ(slot->SlotGameOutcome->NumberOfFreeSpins, 0);
    EXPECT_FALSE(slot->SlotGameOutcome->NumberOfFreeSpinsSpecified);
    EXPECT_EQ(slot->SlotGameOutcome->TotalWin, 0);
    EXPECT_EQ(slot->SlotGameOutcome->SlotGameId, "");
}

TEST(SlotSerializationUtilTest, AFlagIsTrueOnlyForTheTextTrue) {
    struct Case {
        const char* attribute;
        bool value;
        bool specified;
    };
    // The value and its marker are independent: the text "1" leaves the flag false yet marks it as
    // specified, whereas leaving the attribute out clears both.
    for (const Case& c : {Case{R"(isFromLeft="1")", false, true}, Case{R"(isFromLeft="true")", true, true},
                          Case{"", false, false}}) {
        auto slot = read(outcome("", std::string(R"(<PaylineWonComboList><PaylineWonCombo PaylineId="0" )") +
                                         c.attribute + "/></PaylineWonComboList>"));
        ASSERT_TRUE(slot && slot->SlotGameOutcome && slot->SlotGameOutcome->PaylineWonComboList)
            << c.attribute;
        const auto& win = *slot->SlotGameOutcome->PaylineWonComboList->PaylineWonCombo->at(0);
        EXPECT_EQ(win.isFromLeft, c.value) << c.attribute;
        EXPECT_EQ(win.isFromLeftSpecified, c.specified) << c.attribute;
    }
}

TEST(SlotSerializationUtilTest, AnUndeclaredChildDropsTheElementThatHoldsIt) {
    // Here the element holding the unknown child is the root itself, so nothing remains and the
    // result is null.
    EXPECT_FALSE(read(R"(<Slot><Surprise/></Slot>)"));

    auto slot = read(outcome("", R"(<PaylineWonComboList NumOfPaylineWonCombos="2">)"
                                 R"(<PaylineWonCombo PaylineId="1"><Surprise/></PaylineWonCombo>)"
                                 R"(<PaylineWonCombo PaylineId="2"/>)"
                                 R"(</PaylineWonComboList>)"));
    ASSERT_TRUE(slot && slot->SlotGameOutcome && slot->SlotGameOutcome->PaylineWonComboList);
    const auto& list = *slot->SlotGameOutcome->PaylineWonComboList;
    ASSERT_TRUE(list.PaylineWonCombo);
    // The first combo holds the unknown child and is dropped, while its sibling with PaylineId 2
    // survives and moves to index 0.
    ASSERT_EQ(list.PaylineWonCombo->size(), 1u);
    EXPECT_EQ(list.PaylineWonCombo->at(0)->PaylineId, "2");
    // The count comes from the attribute and is not worked out from the elements, so it stays 2
    // although one combo is left. Code that walks the list must use the list's own size.
    EXPECT_EQ(list.NumOfPaylineWonCombos, 2);
}

TEST(SlotSerializationUtilTest, CountsAreReadUnderTheNamesTheServerWrites) {
    // The final "a" in NumOfJokerRoundListElementa belongs to the attribute name on the wire.
    // Correcting the spelling in the record or the schema would make the count read as 0.
    auto slot = read(outcome("", R"(<JokerRoundList NumOfJokerRoundListElementa="3"/>)"
                                 R"(<PaylineClassWonComboList NumOfPaylineWonCombos="4"/>)"));
    ASSERT_TRUE(slot && slot->SlotGameOutcome);
    ASSERT_TRUE(slot->SlotGameOutcome->JokerRoundList && slot->SlotGameOutcome->PaylineClassWonComboList);
    EXPECT_EQ(slot->SlotGameOutcome->JokerRoundList->NumOfJokerRoundListElementa, 3);
    // With no child elements the list member is null rather than empty, so it needs a check before
    // use.
    EXPECT_FALSE(slot->SlotGameOutcome->JokerRoundList->JokerRoundListElement);
    EXPECT_EQ(slot->SlotGameOutcome->PaylineClassWonComboList->NumOfPaylineWonCombos, 4);

    // An unknown attribute is milder than an unknown child: the element is kept and only the
    // expected count stays at its default of 0.
    auto misnamed = read(outcome("", R"(<JokerRoundList NumOfJokerRoundListElements="3"/>)"));
    ASSERT_TRUE(misnamed && misnamed->SlotGameOutcome && misnamed->SlotGameOutcome->JokerRoundList);
    EXPECT_EQ(misnamed->SlotGameOutcome->JokerRoundList->NumOfJokerRoundListElementa, 0);
}

TEST(SlotSerializationUtilTest, ADocumentEscapedOnceMoreReadsLikeThePlainOne) {
    const std::string plain = outcome(R"(NumberOfFreeSpins="2")", "");
    auto slot = read(escaped(plain));
    ASSERT_TRUE(slot && slot->SlotGameOutcome);
    EXPECT_EQ(slot->SlotGameOutcome->ReelStopPositions, "3|7|12");
    EXPECT_EQ(slot->SlotGameOutcome->NumberOfFreeSpins, 2);

    // An empty root still gives a Slot object, with both of its parts null. That differs from the
    // null result for a text that cannot be read.
    auto empty = read(escaped("<Slot/>"));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->SlotGameOutcome);
    EXPECT_FALSE(empty->PaytableConfiguration);
}

// SlotGameOutcome is a single member and not a list, so a repeated element replaces the earlier
// one without the read failing.
TEST(SlotSerializationUtilTest, OfTwoOutcomesTheSecondStands) {
    auto slot =
        read(R"(<Slot><SlotGameOutcome SlotGameId="first"/><SlotGameOutcome SlotGameId="second"/></Slot>)");
    ASSERT_TRUE(slot && slot->SlotGameOutcome);
    EXPECT_EQ(slot->SlotGameOutcome->SlotGameId, "second");
}

// The element is a declared type, but readSlot accepts a document only when Slot is its root.
TEST(SlotSerializationUtilTest, ARootOtherThanSlotGivesNothing) {
    EXPECT_FALSE(read(R"(<SlotGameOutcome SlotGameId="base"/>)"));
}

TEST(SlotSerializationUtilTest, UnreadableTextGivesNothingWithASevereLine) {
    // Seventy nested elements inside the root, each properly closed, so the text is well formed
    // and differs from the broken ones by its depth.
    std::string deep = "<Slot>";
    for (int level = 0; level < 70; ++level) {
        deep += "<a>";
    }
    for (int level = 0; level < 70; ++level) {
        deep += "</a>";
    }
    deep += "</Slot>";
    // The attribute value alone fills MAX_TEXT_BYTES, so the markup around it takes the whole text
    // over that size. The escaped copy in the loop is longer still.
    const std::string large = "<Slot><SlotGameOutcome SlotGameId=\"" +
                              std::string(SlotSerializationUtil::MAX_TEXT_BYTES, 'x') + "\"/></Slot>";
    for (const std::string& text : {std::string("<Slot><SlotGameOutcome></Slot>"), std::string("not xml <"),
                                    escaped("<Slot><Slot>"), deep, large, escaped(large)}) {
        // A new capture for each text keeps the count at one per read, and it must exist before
        // the read to catch the line. The messages show only the first 40 characters, as the large
        // texts would flood the output.
        client::testing::LogCapture capture(LOGGER);
        EXPECT_FALSE(read(text)) << text.substr(0, 40);
        EXPECT_EQ(capture.atLevel("SEVERE").size(), 1u) << text.substr(0, 40);
    }
}

} // namespace
} // namespace games::slot::common::protocol

namespace games::slot::common::protocol {
namespace {

// The local game server writes its documents from these records with the same schema.
TEST(SlotSerializationUtilTest, AWrittenOutcomeReadsBackTheSame) {
    // isCenter is given and isFromLeft is left out, so the round trip covers both states of an
    // optional flag.
    auto slot =
        read(outcome(R"(NumberOfFreeSpins="3")",
                     R"(<PaylineWonComboList NumOfPaylineWonCombos="1">)"
                     R"(<PaylineWonCombo WonComboId="w1" WonAmount="2.5" PaylineId="4" isCenter="true"/>)"
                     R"(</PaylineWonComboList>)"));
    ASSERT_TRUE(slot);
    auto written = SlotProtocol::xmlSerializationUtil()->Serialize(slot);
    ASSERT_TRUE(written);
    auto again = read(written->toXmlString());
    ASSERT_TRUE(again && again->SlotGameOutcome && again->SlotGameOutcome->PaylineWonComboList);
    EXPECT_EQ(again->SlotGameOutcome->ReelStopPositions, "3|7|12");
    EXPECT_EQ(again->SlotGameOutcome->NumberOfFreeSpins, 3);
    const auto& win = *again->SlotGameOutcome->PaylineWonComboList->PaylineWonCombo->at(0);
    EXPECT_EQ(win.WonAmount, 2.5);
    EXPECT_TRUE(win.isCenter && win.isCenterSpecified);
    // An attribute that was absent must stay absent when written. Were it written as "false", the
    // second read would set its marker.
    EXPECT_FALSE(win.isFromLeftSpecified);
}

} // namespace
} // namespace games::slot::common::protocol
