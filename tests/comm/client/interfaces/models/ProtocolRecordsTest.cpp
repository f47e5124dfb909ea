/*
 * Checks that the protocol schema, the record classes and the registry that joins them agree. The
 * schema is compiled and sampled entry by entry, then walked as a whole against the records' field
 * tables. Further tests pin the values of new records, field order and name lookup. The last one
 * runs the full path from XML text through schema and registry to typed records, with the log
 * watched for warnings.
 */
#include "comm/client/interfaces/models/ProtocolRecords.h"

#include "comm/client/interfaces/models/CardEventType.h"
#include "comm/client/interfaces/models/CautionUser.h"
#include "comm/client/interfaces/models/InitData.h"
#include "comm/client/interfaces/models/PrimaryGameEndedResponse.h"
#include "comm/client/interfaces/models/PrimaryWager.h"
#include "comm/client/interfaces/models/PrimaryWagerResponse.h"
#include "comm/client/interfaces/models/RouletteResult.h"
#include "comm/client/interfaces/models/SecondaryGameEndedResponse.h"
#include "comm/client/interfaces/models/SetGameConfiguration.h"
#include "comm/client/interfaces/models/SysRecStatusType.h"
#include "comm/client/serialization/XMLSerialization/SchemaTypes.h"
#include "comm/client/serialization/XMLSerialization/SerializationSupport.h"
#include "comm/client/serialization/XMLSerialization/ShemeParser.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

using namespace client::interfaces::models;
using namespace client::serialization::xmlserialization;
using client::interfaces::serialization::IXSDElement;
namespace support = client::serialization::xmlserialization::testing;

namespace {

// Class references in the compiled schema and most lookups in the registry carry this prefix
// before the type name.
const std::string PACKAGE = ProtocolRecords::PACKAGE;

// Reads the schema from the assets directory fixed at build time. A file that cannot be opened
// gives empty text here, so the failure shows only in the tests that parse it.
std::string schemaText() {
    std::ifstream file(std::string(VELBROOK_ASSETS) + "/dorazoduvere.xsd");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Keeps the order of the record's field table, which the test of base fields relies on.
std::vector<std::string> fieldNames(const platform::reflect::Record& record) {
    std::vector<std::string> names;
    for (const auto* field : record.fields().fields()) {
        names.push_back(field->name());
    }
    return names;
}

} // namespace

TEST(ProtocolShemaTest, CompilesWithoutWarningsAndHoldsTheExpectedEntries) {
    // Must exist before the parse, or warnings logged while compiling would be missed.
    support::LogCapture log;
    auto shema = ShemeParser().parseShema("dorazoduvere.xsd", support::xsdDocument(schemaText()), PACKAGE);
    // Stops the test here, since the lines that follow dereference the schema.
    ASSERT_NE(shema, nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    EXPECT_EQ(shema->getName(), "dorazoduvere.xsd");
    EXPECT_EQ(shema->TargetNamespace(), nullptr);

    const IXSDElement* keyExchange = shema->getElementByName("KeyExchangeData");
    ASSERT_NE(keyExchange, nullptr);
    // The class reference carries the package, while the base type in Extends is a bare schema
    // name.
    EXPECT_EQ(keyExchange->ClassRef(), PACKAGE + ".KeyExchangeData");
    EXPECT_EQ(keyExchange->Extends(), "CommandInfo");
    EXPECT_TRUE(keyExchange->getChildByName("Status")->IsRequired());

    const IXSDElement* commandInfo = shema->getElementByName("CommandInfo");
    struct Case {
        const char* name;
        bool isRequired;
    };
    // All four are attributes, but only the first two are required. The optional ones are those
    // that have a presence flag in the records.
    for (const Case& c : {Case{"CommandId", true}, Case{"CommandType", true}, Case{"CommandRetry", false},
                          Case{"BaseCommandId", false}}) {
        const IXSDElement* entry = commandInfo->getChildByName(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_TRUE(entry->IsAttribute()) << c.name;
        EXPECT_EQ(entry->IsRequired(), c.isRequired) << c.name;
    }
    EXPECT_FALSE(shema->getElementByName("Message")->getChildByName("Guid")->IsRequired());

    const IXSDElement* configuration = shema->getElementByName("SetGameConfiguration");
    const IXSDElement* parameter = configuration->getChildByName("Parameter");
    // An unlimited count is held as the largest int32, so code can compare it like any other
    // number. BetLimit, with 1, is a single element.
    EXPECT_EQ(parameter->MaxOccurs(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(parameter->ClassRef(), PACKAGE + ".Parameter");
    EXPECT_FALSE(parameter->IsAttribute());
    EXPECT_EQ(configuration->getChildByName("BetLimit")->MaxOccurs(), 1);
    // The schema's long keeps its own name as class reference but is read as Real, so such values
    // are held as double.
    EXPECT_EQ(configuration->getChildByName("Denomination")->ClassRef(), PACKAGE + ".long");
    EXPECT_EQ(configuration->getChildByName("Denomination")->createClassRef()->kind(),
              platform::reflect::ValueKind::Real);

    // The suit is an attribute and an enumeration at once: its class reference names the
    // enumeration class, not a text type.
    const IXSDElement* suit = shema->getElementByName("CardElement")->getChildByName("Suit");
    EXPECT_TRUE(suit->IsEnum());
    EXPECT_TRUE(suit->IsAttribute());
    EXPECT_FALSE(suit->IsRequired());
    EXPECT_EQ(suit->ClassRef(), PACKAGE + ".CardSuit");
    EXPECT_EQ(shema->getElementByName("ErrorCardElement")->Extends(), "PlacedCardElement");
}

// Every schema type that has a record agrees with it field by field: the schema's attributes
// and elements, bases included, are exactly the record's fields without the presence flags.
TEST(ProtocolShemaTest, EveryTypeAgreesWithItsRecord) {
    auto shema = support::protocolShema();
    ASSERT_NE(shema, nullptr);
    // The lookup runs from schema to registry, so a schema type without a class is noticed here.
    auto registry = ProtocolRecords::registry();
    int records = 0;
    int enumerations = 0;
    for (const IXSDElement* type : shema->getRootElement()->Children()) {
        const RecordClass* recordClass = registry->lookUp(*type->ClassRef());
        if (!recordClass) {
            // Only types whose name ends in Item may lack a record. The reverse does not hold:
            // ChipValueItem has one.
            EXPECT_TRUE(type->Name().ends_with("Item")) << type->Name() << " has no record";
            continue;
        }
        // Enumerations have no field table to compare, so they are counted and left.
        if (recordClass->isEnumeration()) {
            EXPECT_TRUE(type->IsEnum()) << type->Name();
            ++enumerations;
            continue;
        }
        ASSERT_TRUE(recordClass->isRecord()) << type->Name();
        ++records;
        // The empty value must hold an object; std::get throws if it holds another kind, and the
        // cast gives null for an object that is no record.
        auto record = std::dynamic_pointer_cast<platform::reflect::Record>(
            std::get<platform::ObjectPtr>(recordClass->createEmpty()));
        ASSERT_NE(record, nullptr) << type->Name();
        EXPECT_EQ(record->className(), type->Name());

        std::set<std::string> schemaNames;
        // Attributes are gathered through a helper because inherited ones count as well, such as
        // CommandId from CommandInfo.
        SchemaTypes::forEachAttribute(*shema, *type, [&](const IXSDElement& attribute) {
            schemaNames.insert(attribute.Name());
            const auto* field = record->fields().find(attribute.Name());
            // Inside the lambda a failed ASSERT leaves only this call, so the remaining attributes
            // are still checked.
            ASSERT_NE(field, nullptr) << type->Name() << "." << attribute.Name();
            const auto kind = attribute.createClassRef()->kind();
            const bool numberOrBoolean =
                kind != platform::reflect::ValueKind::Text && kind != platform::reflect::ValueKind::DateTime;
            // A flag is expected just for optional numbers and booleans. CommandRetry is optional
            // and has CommandRetrySpecified; CommandId is required and has none; Suit is optional
            // but an enumeration, so it has none either.
            const bool flagged = !attribute.IsRequired() && !attribute.IsEnum() && numberOrBoolean;
            EXPECT_EQ(field->presenceFlag() != nullptr, flagged) << type->Name() << "." << attribute.Name();
        });
        for (const IXSDElement* child : type->Children()) {
            // Attributes were handled by the walk above; this loop adds the child elements.
            if (!child->IsAttribute()) {
                schemaNames.insert(child->Name());
                const auto* field = record->fields().find(child->Name());
                ASSERT_NE(field, nullptr) << type->Name() << "." << child->Name();
                // Whatever may occur other than exactly once must be a list: Parameter with its
                // unlimited count is one, BetLimit with 1 is not.
                EXPECT_EQ(field->isList(), child->MaxOccurs() != 1) << type->Name() << "." << child->Name();
            }
        }
        std::set<std::string> recordNames;
        for (const auto* field : record->fields().fields()) {
            // Presence flags exist only in the records, so they are left out before the
            // comparison. A schema name with this ending would be lost here too.
            if (!field->name().ends_with("Specified")) {
                recordNames.insert(field->name());
            }
        }
        // Comparing whole sets also catches a record field that the schema does not know, which
        // the lookups above cannot see.
        EXPECT_EQ(schemaNames, recordNames) << type->Name();
    }
    // The exact totals catch a walk that skips types or finds none, in which case the checks above
    // would pass unseen. They must change along with the schema's types.
    EXPECT_EQ(enumerations, 29);
    EXPECT_EQ(records, 199);
}

TEST(ProtocolRecordsTest, NewRecordsHoldTheirEmptyValues) {
    SetGameConfiguration configuration;
    // The empty value depends on the field: NaN for Denomination, 0 for CommandId, no value for a
    // text or a list, and null for a single nested record. NaN never equals itself, hence isnan.
    EXPECT_TRUE(std::isnan(configuration.Denomination));
    EXPECT_EQ(configuration.CommandId, 0);
    EXPECT_EQ(configuration.CommandType, std::nullopt);
    EXPECT_FALSE(configuration.Parameter.has_value());
    EXPECT_EQ(configuration.BetLimit, nullptr);

    // Enumerations differ too: this one starts with a real value, while a new CardSuit has none
    // and gives no text.
    EXPECT_EQ(SysRecStatusType().CurrentType, SysRecStatusType::OFFLINE);
    EXPECT_EQ(CardSuit().toText(), std::nullopt);
    CardEventType event;
    event.CurrentType = CardEventType::SPLIT_REMOVED;
    EXPECT_EQ(event.toText(), "SPLIT_REMOVED");
}

TEST(ProtocolRecordsTest, DerivedCommandsListTheirBaseFieldsFirst) {
    // Each presence flag stands directly after the field it belongs to.
    const std::vector<std::string> commandBase = {"CommandId",     "CommandType",
                                                  "CommandRetry",  "CommandRetrySpecified",
                                                  "BaseCommandId", "BaseCommandIdSpecified"};
    // Puts the six base fields in front of a type's own. The comparison is by position, so a base
    // field after an own one fails.
    auto with = [&](std::vector<std::string> own) {
        std::vector<std::string> all = commandBase;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    EXPECT_EQ(fieldNames(CautionUser()), with({"From", "To", "User", "Type", "CautionId"}));
    EXPECT_EQ(fieldNames(RouletteResult()), with({"GameId", "Number"}));
}

TEST(ProtocolRecordsTest, RegistryKnowsRecordsByTypeNameOnly) {
    auto registry = ProtocolRecords::registry();
    EXPECT_EQ(registry->package(), PACKAGE);
    EXPECT_TRUE(registry->lookUp(PACKAGE + ".DecisionFromServer")->isRecord());
    EXPECT_TRUE(registry->lookUp(PACKAGE + ".CardSuit")->isEnumeration());
    // A bare name such as Decision is unknown although DecisionFromServer is registered: a lookup
    // needs the exact type name.
    EXPECT_EQ(registry->lookUp(PACKAGE + ".Decision"), nullptr);
    // The ending Item does not decide: this type has no record, while ChipValueItem in the next
    // line has one.
    EXPECT_EQ(registry->lookUp(PACKAGE + ".ChatMessageItem"), nullptr);
    EXPECT_TRUE(registry->lookUp(PACKAGE + ".ChipValueItem")->isRecord());
    // Simple types are found with the package prefix, as here, or without it, as int below. Record
    // names need the prefix, so the bare KeyExchangeData finds nothing.
    EXPECT_EQ(registry->lookUp(PACKAGE + ".long")->kind(), platform::reflect::ValueKind::Real);
    EXPECT_EQ(registry->lookUp("int")->kind(), platform::reflect::ValueKind::Integer);
    EXPECT_EQ(registry->lookUp("KeyExchangeData"), nullptr);
}

// What a game session reads from login to a played gamble and a restore: the restore data, the
// wager's bet infos and results, the gamble offers with their parameters and the stored wager
// request. Each item is read whole, and none is reported as a class the registry lacks.
TEST(ProtocolRecordsTest, TheListItemsOfAGameSessionAreReadWholeWithoutAWarning) {
    // Each case pairs a message with a function that picks text out of its first list item. A
    // wrong record type or a missing list gives empty text, which matches no expected value, so
    // the test fails without dereferencing null.
    const struct {
        const char* xml;
        std::function<std::string(const platform::ObjectPtr&)> firstItem;
    } cases[] = {
        {R"(<InitData CommandId="1"><RestoreData ContentId="7" ContentSessionId="s"/></InitData>)",
         [](const platform::ObjectPtr& object) {
             auto record = std::dynamic_pointer_cast<InitData>(object);
             // The list field is an optional of its own, absent when the message has no such
             // element, so it is tested before the first item is taken.
             return record && record->RestoreData ? (*record->RestoreData)[0]->ContentSessionId.value_or("")
                                                  : "";
         }},
        {R"(<PrimaryWagerResponse CommandId="2" GameId="G1"><BetInfo BetId="B1" Status="OK"/>)"
         R"(<BetResult BetId="B1" BetResult="WON" Win="1.5"/></PrimaryWagerResponse>)",
         [](const platform::ObjectPtr& object) {
             auto record = std::dynamic_pointer_cast<PrimaryWagerResponse>(object);
             // The answer joins a value from both lists, so "OK WON" appears only if BetInfo and
             // BetResult were each read.
             return record && record->BetInfo && record->BetResult
                        ? (*record->BetInfo)[0]->Status.value_or("") + " " +
                              (*record->BetResult)[0]->BetResult.value_or("")
                        : "";
         }},
        {R"(<PrimaryGameEndedResponse CommandId="3" GameId="G1"><SecondaryGameInfo SecondaryGameId="S1" )"
         R"(Type="RedBlackGamble"><Parameter Type="Decimal" Value="0.5" Name="gambleSave"/></SecondaryGameInfo>)"
         R"(</PrimaryGameEndedResponse>)",
         [](const platform::ObjectPtr& object) {
             auto record = std::dynamic_pointer_cast<PrimaryGameEndedResponse>(object);
             if (!record || !record->SecondaryGameInfo) {
                 // Spelled as std::string because all returns of this lambda must have the same
                 // type; a bare literal would be a character pointer.
                 return std::string();
             }
             const auto& info = (*record->SecondaryGameInfo)[0];
             // Goes one level deeper: the offer is a list item that holds a list of parameters
             // itself, so nested items must be read as records too.
             return info->Type.value_or("") + " " +
                    (info->Parameter ? (*info->Parameter)[0]->Name.value_or("") : "");
         }},
        {R"(<SecondaryGameEndedResponse CommandId="4" GameId="G1"><SecondaryGameInfo SecondaryGameId="S2"/>)"
         R"(</SecondaryGameEndedResponse>)",
         [](const platform::ObjectPtr& object) {
             auto record = std::dynamic_pointer_cast<SecondaryGameEndedResponse>(object);
             // The same element name as in the case before, but under another response type, which
             // has its own list field.
             return record && record->SecondaryGameInfo
                        ? (*record->SecondaryGameInfo)[0]->SecondaryGameId.value_or("")
                        : "";
         }},
        {R"(<PrimaryWager CommandId="5" GameId="G1"><Bet BetId="B2" Amount="0.5" Type="BET_PER_GAME"/>)"
         R"(</PrimaryWager>)",
         [](const platform::ObjectPtr& object) {
             auto record = std::dynamic_pointer_cast<PrimaryWager>(object);
             // This one is a request rather than a response, and it must be readable in the same
             // way.
             return record && record->Bet ? (*record->Bet)[0]->BetId.value_or("") : "";
         }},
    };
    // Matched to the cases by position, so a new case needs its text at the same index.
    const std::vector<std::string> expected = {"s", "OK WON", "RedBlackGamble gambleSave", "S2", "B2"};
    // Created before the schema is parsed and checked after the loop, so it covers both compiling
    // the schema and reading all messages.
    support::LogCapture log;
    auto shema = ShemeParser().parseShema("dorazoduvere.xsd", support::xsdDocument(schemaText()), PACKAGE);
    ASSERT_NE(shema, nullptr);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto record = XMLSerializationController().deserializeObject(
            shema, platform::xml::XmlParser::parse(cases[i].xml));
        EXPECT_EQ(cases[i].firstItem(record), expected[i]) << cases[i].xml;
    }
    // Values alone would not reveal a class missing from the registry for some other part of a
    // message; a warning in the log would.
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}
