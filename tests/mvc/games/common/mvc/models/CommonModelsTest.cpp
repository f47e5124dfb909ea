/*
 * Checks the state history kept by the game state model and the text form of the meter model, both
 * as plain objects without any factory.
 */
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"

#include <gtest/gtest.h>

namespace games::common::mvc::models {
namespace {

TEST(CommonGameStateModelTest, KeepsThePreviousStateOnEveryWrite) {
    CommonGameStateModel model;
    EXPECT_EQ(model.GameState(), "CommonGameStateModel.GameEnded");
    EXPECT_EQ(model.PreviousState(), "CommonGameStateModel.GameEnded");
    model.setGameState(CommonGameStateModel::GAME_IDLE);
    // Writing the same state again is not ignored: it moves the current state into the previous
    // one, so both are now idle and the ended state is gone.
    model.setGameState(CommonGameStateModel::GAME_IDLE);
    EXPECT_EQ(model.GameState(), CommonGameStateModel::GAME_IDLE);
    EXPECT_EQ(model.PreviousState(), CommonGameStateModel::GAME_IDLE);
    model.setGameState(CommonGameStateModel::PRIMARY_GAME_ESCROW);
    EXPECT_EQ(model.PreviousState(), CommonGameStateModel::GAME_IDLE);
}

TEST(CommonMeterModelTest, TextFormShowsUnsetFields) {
    CommonMeterModel meter;
    // Unset texts read as null and an unset value as NaN. The double space after "value" is part
    // of the format.
    EXPECT_EQ(meter.toString(), "CommonMeterModel : type = null, value  = NaN, currency = null");
    meter.Type = CommonMeterModel::WIN_METER;
    meter.Value = 2.5;
    meter.Currency = "EUR";
    EXPECT_EQ(meter.toString(),
              "CommonMeterModel : type = CommonMeterModel.WinMeter, value  = 2.5, currency = EUR");
}

} // namespace
} // namespace games::common::mvc::models
