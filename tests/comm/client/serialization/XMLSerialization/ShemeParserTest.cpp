/*
 * Compiles small inline schemas and checks the entries that come out: names, occurrence bounds,
 * class references, shared child lists, namespaces, and the null result with its warnings on
 * failure. The tests reach entries as plain pointers through the schema, by name or as children of
 * another entry, and keep the schema alive while they use them. Several expectations differ on
 * purpose from what the XSD standard prescribes, so they describe this parser and not XSD in
 * general.
 */
#include "comm/client/serialization/XMLSerialization/ShemeParser.h"

#include "comm/client/serialization/XMLSerialization/RecordRegistry.h"
#include "comm/client/serialization/XMLSerialization/SerializationSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace client::serialization::xmlserialization;
using namespace client::serialization::xmlserialization::testing;
using client::interfaces::serialization::IXSDElement;

namespace {

constexpr const char* PACKAGE = "test.records";

// The file name given here becomes the schema's name, and the package becomes the prefix of its
// class references, as in test.records.Slot. A failed compile returns null.
std::shared_ptr<XSDShema> compile(const std::string& content) {
    return ShemeParser().parseShema("test.xsd", xsdDocument(xsdWith(content)), PACKAGE);
}

// Lists direct children in their order; attributes are children too and appear beside the
// elements.
std::vector<std::string> childNames(const IXSDElement& entry) {
    std::vector<std::string> names;
    for (const IXSDElement* child : entry.Children()) {
        names.push_back(child->Name());
    }
    return names;
}

} // namespace

TEST(ShemeParserTest, ReadsOccurrenceBounds) {
    // Many turns unbounded into the largest 32-bit value. Zero has its maximum of 0 raised to 1
    // while its minimum of 2 is kept, so the minimum may exceed the maximum. Plain shows the
    // defaults of 0 and 1, where XSD itself has a default minimum of 1, and Junk shows that
    // unreadable numbers fall back to the same defaults.
    auto shema = compile(R"(<xs:complexType name="T"><xs:sequence>
        <xs:element name="Many" type="xs:string" maxOccurs="unbounded"/>
        <xs:element name="Zero" type="xs:string" maxOccurs="0" minOccurs="2"/>
        <xs:element name="Plain" type="xs:string"/>
        <xs:element name="Junk" type="xs:string" maxOccurs="lots" minOccurs="x"/>
    </xs:sequence></xs:complexType>)");
    ASSERT_NE(shema, nullptr);
    const IXSDElement* type = shema->getElementByName("T");
    struct Case {
        const char* name;
        std::int32_t min;
        std::int32_t max;
    };
    for (const Case& c : {Case{"Many", 0, std::numeric_limits<std::int32_t>::max()}, Case{"Zero", 2, 1},
                          Case{"Plain", 0, 1}, Case{"Junk", 0, 1}}) {
        const IXSDElement* entry = type->getChildByName(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->MinOccurs(), c.min) << c.name;
        EXPECT_EQ(entry->MaxOccurs(), c.max) << c.name;
        EXPECT_EQ(entry->ClassRef(), RecordRegistry::TEXT) << c.name;
    }
}

TEST(ShemeParserTest, SequenceBoundsAreDroppedSoItsElementsStaySingle) {
    auto shema = compile(R"(<xs:complexType name="Slot">
        <xs:sequence maxOccurs="unbounded">
            <xs:element name="Reels" type="xs:string" maxOccurs="1"/>
            <xs:element name="Lines" type="xs:int" maxOccurs="1"/>
        </xs:sequence>
    </xs:complexType>)");
    const IXSDElement* slot = shema->getElementByName("Slot");
    EXPECT_EQ(childNames(*slot), (std::vector<std::string>{"Reels", "Lines"}));
    // Were the unbounded of the sequence passed down, this would be the largest 32-bit value, and
    // Reels would count as a list.
    EXPECT_EQ(slot->getChildByName("Reels")->MaxOccurs(), 1);
    EXPECT_EQ(slot->getChildByName("Lines")->ClassRef(), RecordRegistry::INTEGER);
    EXPECT_EQ(slot->ClassRef(), "test.records.Slot");
}

TEST(ShemeParserTest, TypeUsedTwiceGivesNamedEntriesSharingItsChildren) {
    // Holder stands before Item, so Item has to be compiled at the first reference, ahead of its
    // own place in the text.
    auto shema = compile(R"(
    <xs:complexType name="Holder"><xs:sequence>
        <xs:element name="First" type="Item" minOccurs="1"/>
        <xs:element name="Second" type="Item" maxOccurs="unbounded"/>
    </xs:sequence></xs:complexType>
    <xs:complexType name="Item"><xs:attribute name="Id" type="xs:int"/></xs:complexType>)");
    ASSERT_NE(shema, nullptr);
    const IXSDElement* holder = shema->getElementByName("Holder");
    const IXSDElement* first = holder->getChildByName("First");
    const IXSDElement* second = holder->getChildByName("Second");
    const IXSDElement* item = shema->getElementByName("Item");
    ASSERT_TRUE(first && second && item);
    EXPECT_EQ(item->Name(), "Item");
    EXPECT_EQ(first->MinOccurs(), 1);
    EXPECT_EQ(second->MaxOccurs(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(first->ClassRef(), "test.records.Item");
    // Compares addresses, not contents: First and Second have their own names and bounds but use
    // the very list of Item. A change to that list would show in all three.
    EXPECT_EQ(&first->Children(), &item->Children());
    EXPECT_EQ(&second->Children(), &item->Children());
    // First and Second carry the same class reference, yet the lookup must give the entry of the
    // type itself and not one of its uses.
    EXPECT_EQ(shema->getElementByClassName("test.records.Item"), item);
    // The forward reference compiled Item; at its own place it is only listed.
    EXPECT_EQ(childNames(*shema->getRootElement()), (std::vector<std::string>{"Holder", "Item"}));
    // The same object again: meeting Item at its own place must not compile a second entry.
    EXPECT_EQ(shema->getRootElement()->Children()[1], item);
}

TEST(ShemeParserTest, AttributesOfSimpleTypesAreEnumerationsAndNeverRequired) {
    auto shema = compile(R"(
    <xs:simpleType name="Suit"><xs:restriction base="xs:string">
        <xs:enumeration value="C"/><xs:enumeration value="S"/>
    </xs:restriction></xs:simpleType>
    <xs:complexType name="Card">
        <xs:attribute name="Suit" type="Suit" use="required"/>
        <xs:attribute name="Trump" type="Suit"/>
        <xs:attribute name="Label"/>
        <xs:attribute name="Note" use="optional"/>
        <xs:attribute name="Id" type="xs:int" use="required"/>
        <xs:attribute name="Inline"><xs:simpleType><xs:restriction base="xs:string"/></xs:simpleType></xs:attribute>
    </xs:complexType>)");
    ASSERT_NE(shema, nullptr);
    const IXSDElement* card = shema->getElementByName("Card");
    EXPECT_EQ(childNames(*card),
              (std::vector<std::string>{"Suit", "Trump", "Label", "Note", "Id", "Inline"}));
    struct Case {
        const char* name;
        const char* classRef;
        bool isEnum;
        bool isRequired;
    };
    // Suit is marked required but is not reported so, because its type is an enumeration. Label
    // has no use attribute and counts as required, although XSD would make it optional;
    // use="optional" turns that off for Note. Inline has its simple type written in place, and it
    // comes out as plain text, not as an enumeration.
    for (const Case& c :
         {Case{"Suit", "test.records.Suit", true, false}, Case{"Trump", "test.records.Suit", true, false},
          Case{"Label", RecordRegistry::TEXT, false, true}, Case{"Note", RecordRegistry::TEXT, false, false},
          Case{"Id", RecordRegistry::INTEGER, false, true},
          Case{"Inline", RecordRegistry::TEXT, false, true}}) {
        const IXSDElement* entry = card->getChildByName(c.name);
        EXPECT_TRUE(entry->IsAttribute()) << c.name;
        EXPECT_EQ(entry->ClassRef(), c.classRef) << c.name;
        EXPECT_EQ(entry->IsEnum(), c.isEnum) << c.name;
        EXPECT_EQ(entry->IsRequired(), c.isRequired) << c.name;
    }
    // The enumeration values C and S do not become child entries.
    EXPECT_TRUE(shema->getElementByName("Suit")->Children().empty());
}

TEST(ShemeParserTest, ExtensionNamesItsBaseAndKeepsOnlyItsOwnContent) {
    auto shema = compile(R"(
    <xs:complexType name="Base"><xs:attribute name="Id" type="xs:int"/></xs:complexType>
    <xs:complexType name="Derived"><xs:complexContent><xs:extension base="Base">
        <xs:sequence><xs:element name="Child" type="Base"/></xs:sequence>
        <xs:attribute name="Own" type="xs:string"/>
    </xs:extension></xs:complexContent></xs:complexType>
    <xs:complexType name="User"><xs:sequence><xs:element name="D" type="Derived"/></xs:sequence></xs:complexType>)");
    ASSERT_NE(shema, nullptr);
    const IXSDElement* derived = shema->getElementByName("Derived");
    EXPECT_EQ(derived->Extends(), "Base");
    // The inherited Id is missing from this list, so code that needs all fields of Derived must
    // follow Extends to Base.
    EXPECT_EQ(childNames(*derived), (std::vector<std::string>{"Child", "Own"}));
    EXPECT_EQ(shema->getElementByName("Base")->Extends(), std::nullopt);
    // The entry D is a use of Derived, and it takes over the base name along with the type.
    EXPECT_EQ(shema->getElementByName("User")->getChildByName("D")->Extends(), "Base");
}

TEST(ShemeParserTest, RecursiveTypeSharesTheChildrenBeingBuilt) {
    // Node refers to itself before its children are complete: Label comes after the reference to
    // Node.
    auto shema = compile(R"(<xs:complexType name="Node"><xs:sequence>
        <xs:element name="Child" type="Node" maxOccurs="unbounded"/>
        <xs:element name="Label" type="xs:string"/>
    </xs:sequence></xs:complexType>)");
    ASSERT_NE(shema, nullptr);
    const IXSDElement* node = shema->getElementByName("Node");
    const IXSDElement* child = node->getChildByName("Child");
    // Sharing the list under construction is what ends the recursion, since expanding Node anew
    // inside itself would never finish.
    EXPECT_EQ(&child->Children(), &node->Children());
    // Label is found two levels down although it was added after Child, which works because the
    // levels are one list and not a copy taken too early.
    EXPECT_EQ(child->getChildByName("Child")->getChildByName("Label")->ClassRef(), RecordRegistry::TEXT);
}

TEST(ShemeParserTest, AnnotationsAndUnreferencedElementsContributeNothing) {
    auto shema = compile(R"(
    <xs:annotation><xs:documentation>about</xs:documentation></xs:annotation>
    <xs:element name="Loose" type="xs:string"/>
    <xs:element name="Used"><xs:complexType><xs:attribute name="A"/></xs:complexType></xs:element>
    <xs:complexType name="T">
        <xs:annotation><xs:documentation>inside</xs:documentation></xs:annotation>
        <xs:sequence><xs:element ref="Used" maxOccurs="3"/>
        <xs:element name="Anonymous"><xs:complexType><xs:attribute name="B"/></xs:complexType></xs:element>
        </xs:sequence>
    </xs:complexType>)");
    ASSERT_NE(shema, nullptr);
    // The root lists complex types, not top-level elements: Used is compiled because T refers to
    // it, but it is not listed here, and Loose is not compiled at all.
    EXPECT_EQ(childNames(*shema->getRootElement()), (std::vector<std::string>{"T"}));
    const IXSDElement* type = shema->getElementByName("T");
    EXPECT_EQ(childNames(*type), (std::vector<std::string>{"Used", "Anonymous"}));
    // A referenced element with a type written in place gets a class named after the element, and
    // the bounds come from the place of the reference, here 3.
    EXPECT_EQ(type->getChildByName("Used")->ClassRef(), "test.records.Used");
    EXPECT_EQ(type->getChildByName("Used")->MaxOccurs(), 3);
    EXPECT_EQ(childNames(*type->getChildByName("Anonymous")), (std::vector<std::string>{"B"}));
    // An element declared inside a type can be reached through its parent only; the lookup by name
    // on the schema does not know it.
    EXPECT_EQ(shema->getElementByName("Anonymous"), nullptr);
    EXPECT_EQ(shema->getElementByName("Loose"), nullptr);
}

TEST(ShemeParserTest, FindsTheTargetNamespaceInTheSchemaText) {
    auto target = ShemeParser().parseShema(
        "t",
        xsdDocument(R"(<xs:schema targetNamespace="urn:game" xmlns:xs="http://www.w3.org/2001/XMLSchema" )"
                    R"(xmlns:g="urn:game" xmlns="urn:default"><xs:complexType name="T"/></xs:schema>)"),
        PACKAGE);
    ASSERT_NE(target, nullptr);
    // The text declares three namespaces but the default one, without a prefix, is not counted,
    // which leaves xs and g in the order they are written.
    ASSERT_EQ(target->Namespaces().size(), 2u);
    EXPECT_EQ(target->Namespaces()[0]->NamespaceFlag(), "xs");
    EXPECT_FALSE(target->Namespaces()[0]->IsTarget());
    EXPECT_EQ(target->Namespaces()[1]->NamespaceFlag(), "g");
    EXPECT_EQ(target->Namespaces()[1]->NamespaceURI(), "urn:game");
    EXPECT_EQ(target->Namespaces()[1]->OriginalNamespace().prefix, "g");
    // The target is the declared namespace whose URI equals targetNamespace, here the one with
    // prefix g.
    ASSERT_NE(target->TargetNamespace(), nullptr);
    EXPECT_EQ(target->TargetNamespace()->NamespaceURI(), "urn:game");

    auto plain = compile(R"(<xs:complexType name="T"/>)");
    EXPECT_EQ(plain->Namespaces().size(), 1u);
    // Without a targetNamespace attribute there is no target, though xs is still listed.
    EXPECT_EQ(plain->TargetNamespace(), nullptr);
    EXPECT_EQ(plain->getName(), "test.xsd");
}

TEST(ShemeParserTest, FailedCompilesGiveNoSchemaAndSayWhy) {
    // Each fragment breaks one rule, and the warning names the reference, type or name at fault.
    // In the last row an element and a complex type are both called Loop, and the element's type
    // leads back to its own name.
    struct Case {
        const char* what;
        const char* content;
        const char* warning;
    };
    const Case cases[] = {
        {"unknown reference",
         R"(<xs:complexType name="T"><xs:sequence><xs:element ref="Missing"/></xs:sequence></xs:complexType>)",
         "Cannot resolve the reference Missing"},
        {"foreign prefix",
         R"(<xs:complexType name="T"><xs:attribute name="A" type="other:Thing"/></xs:complexType>)",
         "Cannot resolve the type other:Thing"},
        {"name resolving to itself", R"(<xs:element name="Loop" type="Loop"/><xs:complexType name="Loop"/>
            <xs:complexType name="T"><xs:sequence><xs:element name="X" type="Loop"/></xs:sequence></xs:complexType>)",
         "The name Loop resolves to itself"},
    };
    for (const Case& c : cases) {
        // Made inside the loop, so a warning from an earlier row cannot satisfy the checks of this
        // one.
        LogCapture log;
        EXPECT_EQ(compile(c.content), nullptr) << c.what;
        // A failure logs two warnings: the exact cause, then a general one that the compile as a
        // whole has failed.
        EXPECT_TRUE(log.contains(logging::Level::WARNING, c.warning)) << c.what;
        EXPECT_TRUE(log.contains(logging::Level::WARNING, "shema was not parsed correctly")) << c.what;
    }
    LogCapture log;
    // A missing document is turned away before any parsing and has a warning of its own.
    EXPECT_EQ(ShemeParser().parseShema("x", std::nullopt, PACKAGE), nullptr);
    EXPECT_TRUE(log.contains(logging::Level::WARNING, "provided shema is null. Cannot continue."));
}

TEST(ShemeParserTest, ClassRefNamesAValueKindOrARegisteredClass) {
    auto shema = compile(R"(<xs:complexType name="T">
        <xs:attribute name="Flag" type="xs:boolean"/><xs:attribute name="When" type="xs:dateTime"/>
        <xs:attribute name="Count" type="xs:unsignedInt"/><xs:attribute name="Amount" type="xs:decimal"/>
        <xs:attribute name="Link" type="xs:anyURI"/><xs:attribute name="Big" type="xs:long"/>
    </xs:complexType>)");
    const IXSDElement* type = shema->getElementByName("T");
    // Built-in types map to value kinds, several to a broader one: decimal becomes Real, and
    // anyURI becomes Text.
    EXPECT_TRUE(type->getChildByName("Flag")->createClassRef()->isBoolean());
    EXPECT_EQ(type->getChildByName("When")->createClassRef()->kind(), platform::reflect::ValueKind::DateTime);
    EXPECT_EQ(type->getChildByName("Count")->createClassRef()->kind(),
              platform::reflect::ValueKind::UnsignedInteger);
    EXPECT_EQ(type->getChildByName("Amount")->createClassRef()->kind(), platform::reflect::ValueKind::Real);
    EXPECT_EQ(type->getChildByName("Link")->createClassRef()->kind(), platform::reflect::ValueKind::Text);

    LogCapture log;
    // xs:long has no value kind here, so its local name is taken for a class of the package. The
    // schema still compiles; the failure shows up when the class is asked for, as null and a
    // warning.
    EXPECT_EQ(type->getChildByName("Big")->ClassRef(), "test.records.long");
    EXPECT_EQ(type->getChildByName("Big")->createClassRef(), nullptr);
    EXPECT_TRUE(log.contains(logging::Level::WARNING, "Could not find class: test.records.long"));
}
