/*
 * Checks access to record members by name through field tables. Each record class answers fields()
 * with a static table that binds names to member pointers, and get, set and append work through
 * the fields found there. The tests cover the order of the table, conversion between value kinds,
 * lists that come into being with their first item, and refusal of wrong values or records. A
 * refused write must leave the record as it was.
 */
#include "platform/reflect/Record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform::reflect;

namespace {

class Limit : public Record {
public:
    std::optional<std::string> Currency;
    const FieldTable& fields() const override {
        // Built on the first call and then shared by all instances, so Field pointers taken from
        // it stay valid after a record is gone.
        static const FieldTable table =
            FieldTable::Builder<Limit>().field("Currency", &Limit::Currency).build();
        return table;
    }
};

class Base : public Record {
public:
    std::int32_t Id = 0;
    std::int32_t Retry = 0;
    bool RetrySpecified = false;
    const FieldTable& fields() const override {
        // optionalField ties Retry to its presence flag and also lists the flag as a field of its
        // own, right after Retry.
        static const FieldTable table = FieldTable::Builder<Base>()
                                            .field("Id", &Base::Id)
                                            .optionalField("Retry", &Base::Retry, &Base::RetrySpecified)
                                            .build();
        return table;
    }
};

class Derived : public Base {
public:
    std::optional<std::string> Name;
    double Amount = std::numeric_limits<double>::quiet_NaN();
    std::uint32_t Count = 0;
    bool Flag = false;
    std::optional<DateTime> When;
    std::shared_ptr<Limit> Limits;
    std::optional<std::vector<std::shared_ptr<Limit>>> Items;
    std::optional<std::vector<std::string>> Words;

    const FieldTable& fields() const override {
        // This override replaces the table of Base, so the inherited fields must be named again
        // here, and first, to keep base fields ahead of the derived ones.
        static const FieldTable table = FieldTable::Builder<Derived>()
                                            .field("Id", &Derived::Id)
                                            .optionalField("Retry", &Derived::Retry, &Derived::RetrySpecified)
                                            .field("Name", &Derived::Name)
                                            .field("Amount", &Derived::Amount)
                                            .field("Count", &Derived::Count)
                                            .field("Flag", &Derived::Flag)
                                            .field("When", &Derived::When)
                                            .field("Limits", &Derived::Limits)
                                            .field("Items", &Derived::Items)
                                            .field("Words", &Derived::Words)
                                            .build();
        return table;
    }
};

std::vector<std::string> names(const FieldTable& table) {
    std::vector<std::string> result;
    for (const Field* field : table.fields()) {
        result.push_back(field->name());
    }
    return result;
}

} // namespace

TEST(RecordTest, ListsFieldsInDeclarationOrderWithBaseFieldsAndPresenceFlags) {
    Derived record;
    EXPECT_EQ(names(record.fields()),
              (std::vector<std::string>{"Id", "Retry", "RetrySpecified", "Name", "Amount", "Count", "Flag",
                                        "When", "Limits", "Items", "Words"}));
    const Field* retry = record.fields().find("Retry");
    ASSERT_NE(retry, nullptr);
    ASSERT_NE(retry->presenceFlag(), nullptr);
    EXPECT_EQ(retry->presenceFlag()->name(), "RetrySpecified");
    EXPECT_EQ(record.fields().find("Id")->presenceFlag(), nullptr);
    EXPECT_FALSE(record.hasField("Missing"));
    // An unknown name gives an empty optional. A known field without a value gives a filled
    // optional holding none, so callers can tell the two apart.
    EXPECT_EQ(record.get("Missing"), std::nullopt);
    EXPECT_FALSE(record.set("Missing", std::string("x")));
}

TEST(RecordTest, ReadsAndWritesEachKindByName) {
    Derived record;
    EXPECT_TRUE(isNone(*record.get("Name")));
    // NaN is the member's initial value and comes back as a number, not as none.
    EXPECT_TRUE(std::isnan(std::get<double>(*record.get("Amount"))));

    EXPECT_TRUE(record.set("Name", std::string("abc")));
    EXPECT_TRUE(record.set("Id", std::int32_t{-4}));
    EXPECT_TRUE(record.set("RetrySpecified", true));
    EXPECT_TRUE(record.set("Amount", 2.5));
    EXPECT_TRUE(record.set("Count", std::uint32_t{7}));
    EXPECT_TRUE(record.set("Flag", true));
    EXPECT_TRUE(record.set("When", DateTime(std::chrono::milliseconds(1000))));
    auto limit = std::make_shared<Limit>();
    // The value must be passed as an ObjectPtr; the field turns it back into a Limit pointer.
    // Later checks compare pointers, so the record has to share this object rather than copy it.
    EXPECT_TRUE(record.set("Limits", platform::ObjectPtr(limit)));

    EXPECT_EQ(record.Name, "abc");
    EXPECT_EQ(record.Id, -4);
    EXPECT_TRUE(record.RetrySpecified);
    EXPECT_EQ(record.Amount, 2.5);
    EXPECT_EQ(record.Count, 7u);
    EXPECT_TRUE(record.Flag);
    EXPECT_EQ(record.When, DateTime(std::chrono::milliseconds(1000)));
    EXPECT_EQ(record.Limits, limit);
    EXPECT_EQ(std::get<std::string>(*record.get("Name")), "abc");
    EXPECT_EQ(std::get<platform::ObjectPtr>(*record.get("Limits")), limit);

    // Writing monostate empties an optional member.
    EXPECT_TRUE(record.set("Name", std::monostate{}));
    EXPECT_EQ(record.Name, std::nullopt);
}

TEST(RecordTest, ConvertsBetweenNumberKindsButRefusesOtherKinds) {
    Derived record;
    EXPECT_TRUE(record.set("Amount", std::int32_t{3}));
    EXPECT_EQ(record.Amount, 3.0);
    // An unsigned value wraps into a signed field: 4294967295 is 2^32 - 1, which becomes -1.
    EXPECT_TRUE(record.set("Id", std::uint32_t{4294967295u}));
    EXPECT_EQ(record.Id, -1);

    record.Name = "kept";
    EXPECT_FALSE(record.set("Name", std::int32_t{1}));
    // A fractional number is refused for an integer field instead of being cut to 1.
    EXPECT_FALSE(record.set("Id", 1.5));
    EXPECT_FALSE(record.set("Flag", std::string("true")));
    EXPECT_FALSE(record.set("Limits", platform::ObjectPtr(std::make_shared<platform::Text>("x"))));
    // Setting a list field to a single item is refused; single items go in through append.
    EXPECT_FALSE(record.set("Items", platform::ObjectPtr(std::make_shared<Limit>())));
    EXPECT_EQ(record.Name, "kept");
    EXPECT_EQ(record.Id, -1);
}

TEST(RecordTest, ListFieldIsCreatedWithItsFirstItemAndKeepsOrder) {
    Derived record;
    const Field* items = record.fields().find("Items");
    ASSERT_TRUE(items->isList());
    EXPECT_FALSE(items->isSet(record));
    EXPECT_EQ(items->items(record), std::nullopt);
    // A refused item must not leave an empty list behind, since an absent list and an empty one
    // are different states.
    EXPECT_FALSE(items->append(record, std::string("not a record")));
    EXPECT_FALSE(record.Items.has_value());

    auto first = std::make_shared<Limit>();
    auto second = std::make_shared<Limit>();
    EXPECT_TRUE(items->append(record, platform::ObjectPtr(first)));
    EXPECT_TRUE(items->append(record, platform::ObjectPtr(second)));
    ASSERT_TRUE(record.Items.has_value());
    EXPECT_EQ(*record.Items, (std::vector<std::shared_ptr<Limit>>{first, second}));
    EXPECT_TRUE(items->isSet(record));
    EXPECT_EQ(items->items(record)->size(), 2u);

    const Field* words = record.fields().find("Words");
    EXPECT_TRUE(words->append(record, std::string("a")));
    EXPECT_EQ(std::get<std::string>(words->items(record)->at(0)), "a");
}

TEST(RecordTest, FieldOfAnotherClassRefusesTheRecord) {
    Limit limit;
    // The temporary record dies at the end of this statement, but the field lives in the static
    // table and remains usable.
    const Field* name = Derived().fields().find("Name");
    // Limit has no such member, so the field has to check the record's class before it applies its
    // member pointer. Reading then gives none and writing gives false.
    EXPECT_FALSE(name->set(limit, std::string("x")));
    EXPECT_TRUE(isNone(name->get(limit)));
}

TEST(RecordTest, TextEnumerationHoldsAnyValueAsItsTextForm) {
    TextEnumerationRecord suit;
    EXPECT_EQ(suit.toText(), std::nullopt);
    suit.setFromText("X");
    EXPECT_EQ(suit.CurrentType, "X");
    EXPECT_EQ(suit.toText(), "X");
}
