#include "foundation/client/util/CommandIdCounter.h"
#include "foundation/client/util/Utils.h"

#include <gtest/gtest.h>

#include <limits>

using namespace client::util;

TEST(CommandIdCounterTest, StartsAtOneAndWrapsToOneAfterTheLargestId) {
    CommandIdCounter counter;
    EXPECT_EQ(counter.next(), 1);
    EXPECT_EQ(counter.next(), 2);
    EXPECT_EQ(counter.next(), 3);

    CommandIdCounter nearEnd(std::numeric_limits<std::int32_t>::max() - 1);
    EXPECT_EQ(nearEnd.next(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(nearEnd.next(), 1);
    EXPECT_EQ(nearEnd.next(), 2);
}

TEST(CommandIdCounterTest, UtilsHandsOutRisingIdsAcrossCallers) {
    const auto first = Utils::commandId();
    EXPECT_GE(first, 1);
    EXPECT_EQ(Utils::commandId(), first + 1);
}
