/*
 * Compares the log text of a table position, first with its defaults and then filled, where the
 * second text is taken through a reference to the base class. That only works while toString stays
 * virtual and overridden here.
 */
#include "session/client/interfaces/general/model/TableStatsSummaryModel.h"

#include <gtest/gtest.h>

using client::interfaces::general::model::GenericParamsModel;
using client::interfaces::general::model::TableStatsPositionElementModel;

TEST(TableStatsPositionElementModelTest, TextFormNamesEveryFieldAlsoThroughItsBase) {
    TableStatsPositionElementModel position;
    EXPECT_EQ(position.toString(),
              "[TableStatsPositionElementModel]: Id=, BetCount=0, BetAmount=NaN, BatAmountType=");

    position.Id = "P1";
    position.BetCount = 3;
    position.BetAmount = 12.5;
    position.BetAmountTypeProp = "CASH";
    // Log lines reach it as a record with generic parameters.
    const GenericParamsModel& asRecord = position;
    EXPECT_EQ(asRecord.toString(),
              "[TableStatsPositionElementModel]: Id=P1, BetCount=3, BetAmount=12.5, BatAmountType=CASH");
}
