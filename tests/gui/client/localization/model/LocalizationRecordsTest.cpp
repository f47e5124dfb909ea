/*
 * Checks that localization XML becomes typed records by way of the app's own schema. The fixture
 * installs the records and compiles the schema; a test then hands XML text to map(), which parses
 * it, deserializes it against that schema and casts the result to the root record. From there the
 * tests walk the nested lists. An unknown enumeration text survives the mapping, while a wrong
 * root or an unknown child yields no record at all.
 */
#include "gui/client/localization/model/LocalizationRecords.h"

#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "gui/client/localization/model/Transl.h"
#include "platform/load/LocalFileReader.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

using namespace client::localization::model;

namespace {

// The schema that ships with the app, compiled as the service compiles it.
class LocalizationRecordsTest : public ::testing::Test {
protected:
    // Runs anew for each test, since gtest builds a fresh fixture every time. A fatal assertion
    // cannot stand in a constructor, so the first test checks shema in its own body.
    LocalizationRecordsTest() {
        LocalizationRecords::install();
        const auto schema = platform::load::LocalFileReader::read(std::string(VELBROOK_ASSETS) +
                                                                  "/Init/resources/localization.xsd");
        shema = controller.parseShema(platform::xml::XmlParser::parse(schema.data), "localization.xsd",
                                      LocalizationRecords::PACKAGE);
    }

    // Gives null in two cases: the controller returned nothing, or it returned an object that is
    // not a Transl.
    std::shared_ptr<Transl> map(const std::string& xml) {
        return std::dynamic_pointer_cast<Transl>(
            controller.deserializeObject(shema, platform::xml::XmlParser::parse(xml)));
    }

    client::serialization::xmlserialization::XMLSerializationController controller;
    std::shared_ptr<client::interfaces::serialization::IXSDShema> shema;
};

TEST_F(LocalizationRecordsTest, MapsAWholeFileOntoItsRecords) {
    ASSERT_NE(shema, nullptr);
    const auto file = map(R"(<Transl>
        <TransUnit Id="win">
            <Parameter Index="0" Description="amount"/>
            <Source>You won {0}</Source>
            <TextConfig FontName="Sans" ForegroundColor="16777215" BackgroundColor="0" FontStyle="Bold"
                        FontSize="28" FontAlign="Center" MaxWidth="400"/>
        </TransUnit>
        <SoundUnit Id="hello" SoundUrl="sounds/en/hello.ogg"/>
        <GraphicsUnit Id="logo" GraphicsUrl="art/en/logo.png" GraphicsClassName="Logo"/>
    </Transl>)");
    // The lines below dereference the record and its lists, so a failed mapping has to stop the
    // test here.
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->_TransUnit->size(), 1u);
    const auto& unit = *file->_TransUnit->front();
    EXPECT_EQ(unit._Id, "win");
    EXPECT_EQ(unit._Source, "You won {0}");
    ASSERT_EQ(unit._Parameter->size(), 1u);
    EXPECT_EQ(unit._Parameter->front()->_Index, 0);
    EXPECT_EQ(unit._Parameter->front()->_Description, "amount");
    const auto& config = *unit._TextConfig->front();
    EXPECT_EQ(config._FontName, "Sans");
    // The file writes colours in decimal: 16777215 is 0xFFFFFF, compared as an unsigned value.
    EXPECT_EQ(config._ForegroundColor, 16777215u);
    EXPECT_EQ(config._FontStyle->CurrentType, StyleTypes::Bold);
    EXPECT_EQ(config._FontSize, 28);
    EXPECT_EQ(config._FontAlign->CurrentType, AlignTypes::Center);
    EXPECT_EQ(config._MaxWidth, 400);
    EXPECT_EQ(file->_SoundUnit->front()->_SoundUrl, "sounds/en/hello.ogg");
    EXPECT_EQ(file->_GraphicsUnit->front()->_GraphicsClassName, "Logo");
}

TEST_F(LocalizationRecordsTest, LeavesListsAbsentForElementsTheFileDoesNotHave) {
    const auto file = map(R"(<Transl><TransUnit Id="a"><Source>A</Source></TransUnit></Transl>)");
    ASSERT_NE(file, nullptr);
    // A missing element leaves the list pointer itself null instead of pointing to an empty list,
    // so a reader must test the pointer before calling size() or front().
    EXPECT_FALSE(file->_SoundUnit);
    EXPECT_FALSE(file->_GraphicsUnit);
    EXPECT_FALSE(file->_TransUnit->front()->_Parameter);
    EXPECT_FALSE(file->_TransUnit->front()->_TextConfig);
}

TEST_F(LocalizationRecordsTest, KeepsAnEnumerationTextThatIsNoneOfItsConstants) {
    const auto file = map(R"(<Transl><TransUnit Id="a"><Source>A</Source>
        <TextConfig FontStyle="Shadowed"/></TransUnit></Transl>)");
    ASSERT_NE(file, nullptr);
    // CurrentType carries the raw text, so a reader cannot assume it is one of the StyleTypes
    // constants.
    EXPECT_EQ(file->_TransUnit->front()->_TextConfig->front()->_FontStyle->CurrentType, "Shadowed");
}

TEST_F(LocalizationRecordsTest, MapsNothingButATranslRoot) {
    // Calls the controller directly, because map() also gives null for a record of another type
    // and could not show that nothing was built.
    EXPECT_EQ(controller.deserializeObject(
                  shema, platform::xml::XmlParser::parse(
                             R"(<Texts><TransUnit Id="a"><Source>A</Source></TransUnit></Texts>)")),
              nullptr);
    // The root is right here, yet one Unknown child is enough to lose the whole file.
    EXPECT_EQ(map(R"(<Transl><Unknown/></Transl>)"), nullptr);
}

} // namespace
