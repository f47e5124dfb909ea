/*
 * Covers adding, finding, sharing and printing the entries of a parameter list that mixes bare
 * values with named ones. Bare and named entries share one index sequence, and lookup by name
 * passes over the bare ones.
 */
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <gtest/gtest.h>

using client::interfaces::general::model::GenericParamsModel;
using client::interfaces::util::model::NamedParameter;

namespace {

std::shared_ptr<platform::Text> text(const std::string& value) {
    return std::make_shared<platform::Text>(value);
}

// Both lookups must cope with a list that was never created and answer null.
TEST(GenericParamsModel, AModelWithoutListFindsNothing) {
    const GenericParamsModel model;
    EXPECT_FALSE(model.params());
    EXPECT_EQ(model.GetParameter(0), nullptr);
    EXPECT_EQ(model.GetNamedParameter("Slot"), nullptr);
}

TEST(GenericParamsModel, KeepsEntriesInOrderAndFindsTheFirstOfAName) {
    GenericParamsModel model;
    model.AddParameter(text("base"));
    model.AddNamedParameter("Slot", text("first"));
    model.AddNamedParameter("slot", text("other case"));
    model.AddNamedParameter("Slot", text("second"));

    ASSERT_EQ(model.params()->items().size(), 4U);
    // The list is base, Slot, slot, Slot. The lookup is case-sensitive and stops at the first hit,
    // so it gives the entry at index 1 and never reaches "second".
    const auto found = model.GetNamedParameter("Slot");
    ASSERT_TRUE(found);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Text>(found->value())->value(), "first");
    EXPECT_EQ(model.GetParameter(1), found);
    // An index outside 0 to 3 gives null at either end instead of failing.
    EXPECT_EQ(model.GetParameter(-1), nullptr);
    EXPECT_EQ(model.GetParameter(4), nullptr);
    EXPECT_EQ(model.GetNamedParameter("base"), nullptr) << "bare entries have no name";
}

TEST(GenericParamsModel, SharesTheListItIsGiven) {
    GenericParamsModel caller;
    caller.AddNamedParameter("PlayRealMode", std::make_shared<platform::Flag>(false));
    GenericParamsModel request;
    // The list is shared, not copied: the entry that the caller adds afterwards counts in the
    // request too, giving 2.
    request.params(caller.params());
    caller.AddParameter(text("later"));
    EXPECT_EQ(request.params()->items().size(), 2U);
}

TEST(GenericParamsModel, ListsEveryEntryInItsLogText) {
    GenericParamsModel model;
    model.AddParameter(std::make_shared<platform::Number>(0.25));
    model.AddNamedParameter("gambleInput", text("RED"));
    // Entries are written without a separator, so "0.25" of entry 0 runs straight into the "1:"
    // that starts the next one.
    EXPECT_EQ(model.toString(),
              "GenericParamsModel parameters:\n0: 0.251: Named parameter key=gambleInput, value=RED");
}

} // namespace
