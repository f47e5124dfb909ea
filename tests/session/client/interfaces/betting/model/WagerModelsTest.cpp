/*
 * Pins down the starting state of the betting models, how they hold their bet lists and the texts
 * they give for the log. The models are built directly, without any XML, so these tests tell what
 * a caller sees before a value is set. Amounts start as NaN, and lists may be unset, empty or
 * shared with the caller depending on the type.
 */
#include "session/client/interfaces/betting/model/AdditionalBet.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"
#include "session/client/interfaces/betting/model/BetLimitModel.h"
#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/game/model/PrimaryWagerModel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace client::interfaces::betting::model;
using client::interfaces::game::model::PrimaryWagerModel;

namespace {

TEST(WagerModels, ANewBetIsUnsentAndUnsettled) {
    const BetModel bet;
    EXPECT_FALSE(bet.accepted() || bet.sentToServer() || bet.canceled() || bet.handled());
    EXPECT_EQ(bet.BetDecisionId(), "");
    // NaN marks an amount that is not known yet, which a stake or win of 0 could not express.
    EXPECT_TRUE(std::isnan(bet.stake()));
    EXPECT_TRUE(std::isnan(bet.win()));
    EXPECT_FALSE(bet.betId());
}

// The list is unset until the first addBet, so readers must check bets() before walking it. The
// entries are the same objects that were passed in, not copies.
TEST(WagerModels, AddBetCreatesTheListAndKeepsOrder) {
    MakeBetModel wager;
    EXPECT_FALSE(wager.bets());
    const auto first = std::make_shared<BetModel>();
    const auto second = std::make_shared<BetModel>();
    wager.addBet(first);
    wager.addBet(second);
    ASSERT_TRUE(wager.bets());
    EXPECT_EQ(wager.bets()->at(0), first);
    EXPECT_EQ(wager.bets()->at(1), second);
}

// In contrast to MakeBetModel, this request starts with an empty list instead of none.
TEST(WagerModels, ANewWagerRequestHasAnEmptyBetListThatASetListReplaces) {
    PrimaryWagerModel request;
    ASSERT_TRUE(request.bets());
    EXPECT_TRUE(request.bets()->empty());
    EXPECT_FALSE(request.freespin());
    EXPECT_FALSE(request.params());

    const auto list = std::make_shared<PrimaryWagerModel::BetList>();
    request.bets(list);
    request.addBet(std::make_shared<BetModel>());
    // The bet was added through the request but shows up in the caller's list, so the setter
    // shares the list and later changes on either side are seen by both.
    EXPECT_EQ(list->size(), 1U);
}

TEST(WagerModels, LimitsAndChipsGiveTheirLogTexts) {
    AdditionalBet base;
    base.Min(1);
    base.Max(50);
    // The space before the comma and the one at the end belong to the text.
    EXPECT_EQ(base.toString(), "min=1 ,max=50 ");
    EXPECT_TRUE(std::isnan(AdditionalBet().Max()));

    auto chip = std::make_shared<ChipModel>();
    chip->name("c1");
    chip->value(0.5);
    chip->color("red");
    EXPECT_EQ(chip->toString(), "Chip: c1, value: 0.5, color: red");

    BetLimitModel limits;
    // Unset lists are named as null in the text, so toString can be called on a model that has not
    // been filled.
    EXPECT_NE(limits.toString().find("chip values is null"), std::string::npos);
    EXPECT_NE(limits.toString().find("additional bets is null"), std::string::npos);
    limits.ChipValues(BetLimitModel::ChipList{chip});
    limits.AdditionalBets(BetLimitModel::AdditionalBetMap{{"BASE", std::make_shared<AdditionalBet>(base)}});
    EXPECT_NE(limits.toString().find("Chip: c1, value: 0.5, color: red"), std::string::npos);
    EXPECT_NE(limits.toString().find("BASE: min=1 ,max=50 "), std::string::npos);
}

} // namespace
