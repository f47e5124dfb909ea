/*
 * Checks a line-based text description of the slot records against the compiled XML schema and
 * against the record classes in the registry. readDescription turns the text into Described
 * entries, and allMembers follows their bases through find. The first test compares the sets of
 * type names; the second walks the members of each record and looks them up in both places.
 */
#include "slotcommon/games/slot/common/logic/imp/xmlModels/Manifest.h"
#include "slotcommon/games/slot/common/protocol/SlotProtocol.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace games::slot::common::logic::imp::xmlmodels {
namespace {

using client::interfaces::serialization::IXSDElement;

struct Member {
    std::string form; // attr, elem or list
    std::string name;
    // True only for an optional attribute whose type is not text. Such a member takes two fields
    // in the record: the value itself and a second one with "Specified" added to its name.
    bool marked = false; // an optional number or flag with its presence marker
};

struct Described {
    std::string name;
    std::string base;
    bool enumeration = false;
    std::vector<Member> members;
};

// The types of the description as its lines state them, read apart from the generator.
std::vector<Described> readDescription() {
    std::ifstream file(VELBROOK_SLOT_RECORDS);
    std::vector<Described> types;
    std::string line;
    while (std::getline(file, line)) {
        // Without a '#', find gives npos and substr keeps the whole line. A line holding just a
        // comment or blanks then yields no word and is skipped.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) {
            continue;
        }
        // Indentation separates members from headings: an indented line belongs to the type pushed
        // last, so a heading has to come before its members.
        if (line[0] != ' ') {
            if (first == "record" || first == "enum") {
                Described type;
                words >> type.name;
                if (type.name.back() == ':') {
                    type.name.pop_back();
                }
                type.enumeration = first == "enum";
                std::string colon;
                // A base counts only after a colon standing as its own word: "record B : A" gives
                // name B and base A, while "record B:" gives name B and no base.
                if (words >> colon && colon == ":") {
                    words >> type.base;
                }
                types.push_back(type);
            }
            continue;
        }
        Member member;
        member.form = first;
        std::string type, optional;
        words >> member.name >> type >> optional;
        // A line without a fourth word leaves optional empty and so the member unmarked; "attr
        // Name text optional" is unmarked too, because of its type.
        member.marked = first == "attr" && optional == "optional" && type != "text";
        types.back().members.push_back(member);
    }
    return types;
}

const Described* find(const std::vector<Described>& types, const std::string& name) {
    for (const auto& type : types) {
        if (type.name == name) {
            return &type;
        }
    }
    return nullptr;
}

// Inherited members come first, gathered by recursion: for C based on B based on A the order is A,
// B, C. A named base must itself be described, since the entry found is dereferenced.
std::vector<Member> allMembers(const std::vector<Described>& types, const Described& type) {
    std::vector<Member> members;
    if (!type.base.empty()) {
        members = allMembers(types, *find(types, type.base));
    }
    members.insert(members.end(), type.members.begin(), type.members.end());
    return members;
}

TEST(SlotRecordsTest, TheSchemaCompilesIntoExactlyTheFiftyTwoRegistryTypes) {
    auto shema = protocol::SlotProtocol::xmlSerializationUtil()->shema();
    ASSERT_TRUE(shema) << "the embedded schema does not compile";
    EXPECT_EQ(shema->getName(), "SlotSerializationSchema");
    const auto types = readDescription();
    std::set<std::string> described;
    for (const auto& type : types) {
        described.insert(type.name);
    }
    std::set<std::string> compiled;
    for (const IXSDElement* entry : shema->getRootElement()->Children()) {
        compiled.insert(entry->Name());
        const auto* recordClass = entry->createClassRef();
        ASSERT_TRUE(recordClass) << entry->Name() << " has no record type in the registry";
        EXPECT_EQ(recordClass->name(), std::string(Manifest::PACKAGE) + "." + entry->Name());
    }
    EXPECT_EQ(described.size(), 52u);
    EXPECT_EQ(compiled, described);
    // The sets above would swallow a repeated element name, so the raw number of children is
    // compared as well.
    EXPECT_EQ(shema->getRootElement()->Children().size(), 52u);
}

TEST(SlotRecordsTest, EveryDescribedMemberIsInTheRecordAndInTheSchema) {
    auto shema = protocol::SlotProtocol::xmlSerializationUtil()->shema();
    ASSERT_TRUE(shema);
    const auto types = readDescription();
    for (const auto& type : types) {
        if (type.enumeration) {
            continue;
        }
        const auto* recordClass =
            Manifest::registry()->lookUp(std::string(Manifest::PACKAGE) + "." + type.name);
        ASSERT_TRUE(recordClass && recordClass->isRecord()) << type.name;
        auto record = std::dynamic_pointer_cast<platform::reflect::Record>(
            std::get<platform::ObjectPtr>(recordClass->createEmpty()));
        ASSERT_TRUE(record) << type.name;
        std::size_t expectedFields = 0;
        for (const auto& member : allMembers(types, type)) {
            EXPECT_TRUE(record->hasField(member.name)) << type.name << "." << member.name;
            EXPECT_EQ(record->hasField(member.name + "Specified"), member.marked)
                << type.name << "." << member.name;
            // A record with three members, one of them marked, must have four fields. The total
            // catches fields that the description does not mention, which the lookups by name
            // would miss.
            expectedFields += member.marked ? 2 : 1;
        }
        EXPECT_EQ(record->fields().fields().size(), expectedFields) << type.name << " has undescribed fields";

        const IXSDElement* entry = shema->getElementByName(type.name);
        ASSERT_TRUE(entry) << type.name;
        EXPECT_EQ(entry->Extends().value_or(""), type.base) << type.name;
        // Only the type's own members are looked up here, because the schema entry names its base
        // through Extends instead of repeating the inherited members.
        for (const auto& member : type.members) {
            const IXSDElement* child = entry->getChildByName(member.name);
            ASSERT_TRUE(child) << type.name << "." << member.name << " is not in the schema";
            EXPECT_EQ(child->IsAttribute(), member.form == "attr") << type.name << "." << member.name;
            EXPECT_EQ(child->MaxOccurs() > 1, member.form == "list") << type.name << "." << member.name;
        }
    }
}

} // namespace
} // namespace games::slot::common::logic::imp::xmlmodels
