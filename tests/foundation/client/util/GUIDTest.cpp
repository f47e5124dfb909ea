#include "foundation/client/util/GUID.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using client::util::GUID;

TEST(GUIDTest, CreatesDistinctUpperCaseIdsInGroupsOf8_4_4_4_12) {
    const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string id = GUID::create();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    // A hundred ids are made well within a few milliseconds; the counter keeps them apart.
    EXPECT_EQ(seen.size(), 100u);
}
