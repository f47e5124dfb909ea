/*
 * Checks which bets a filter admits, how stepping moves between them, and how the stake is
 * computed and compared with the money at hand. BetSelection keeps the admitted flags and the
 * kiosk mode, while the current bet lives in the ConfigModel passed to its methods. The tests
 * configure the first through selection() and take the second from fiveBets() or build a small
 * one. A filter names positions among the bets, not amounts.
 */
#include "slotgame/common/logic/BetSelection.h"

#include "gui/client/interfaces/gui/model/GlobalConfigModel.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionError.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <gtest/gtest.h>

#include <optional>

namespace common::logic {
namespace {

using client::interfaces::gui::model::GlobalConfigModel;
using ConfigModel = BetSelection::ConfigModel;

// A base configuration with five possible bets of 0.1 to 0.5 and 10 to 20 lines.
ConfigModel fiveBets() {
    ConfigModel config;
    config.PossibleBets = std::make_shared<std::vector<double>>(std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5});
    config.MinNumberOfPaylines = 10;
    config.MaxNumberOfPaylines = 20;
    return config;
}

BetSelection selection(const std::optional<std::string>& possibleBets, bool kioskMode = false) {
    GlobalConfigModel parameters;
    parameters.possibleBets = possibleBets;
    parameters.kioskMode = kioskMode;
    BetSelection bets;
    // The count has to match the five bets of fiveBets(), because the admitted indices are used on
    // that list. The parameters end with this function while the returned selection lives on, so
    // configure must take what it needs during the call.
    bets.configure(5, &parameters);
    return bets;
}

// Turns the flags into a list of indices in ascending order, so its front and back are the lowest
// and highest admitted bet.
std::vector<std::int32_t> admitted(const BetSelection& bets) {
    std::vector<std::int32_t> indices;
    for (std::size_t i = 0; i < bets.betValid().size(); ++i) {
        if (bets.betValid()[i]) {
            indices.push_back(static_cast<std::int32_t>(i));
        }
    }
    return indices;
}

TEST(BetSelection, TheFilterAdmitsTheIndicesItNamesWithinTheBets) {
    // An absent and an empty filter both admit every bet. In "4.9||-1" the fraction is cut off to
    // give 4, the empty field reads as 0 and -1 is dropped, which leaves 0 and 4.
    const std::vector<std::pair<std::optional<std::string>, std::vector<std::int32_t>>> cases{
        {std::nullopt, {0, 1, 2, 3, 4}},
        {"", {0, 1, 2, 3, 4}},
        {"1|3", {1, 3}},
        // 7 lies outside the five bets; a field that is no number reads as 0.
        {"7|x|2", {0, 2}},
        {"4.9||-1", {0, 4}},
    };
    for (const auto& [filter, expected] : cases) {
        const BetSelection bets = selection(filter);
        EXPECT_EQ(admitted(bets), expected) << filter.value_or("(absent)");
        EXPECT_EQ(bets.minValidBetIndex(), expected.front());
        EXPECT_EQ(bets.maxValidBetIndex(), expected.back());
    }
}

TEST(BetSelection, AFilterThatAdmitsNoBetIsAnError) {
    // Valid indices run from 0 to 4, so 9, 5 and -2 all fall outside and nothing is left. The
    // error comes from configure, inside selection().
    for (const char* filter : {"9", "5|-2"}) {
        try {
            selection(filter);
            ADD_FAILURE() << filter;
        } catch (const online::mvc::client::interfaces::actions::ActionError& error) {
            EXPECT_STREQ(error.what(), "No valid bets found!");
        }
    }
}

struct StepCase {
    const char* name;
    std::optional<std::string> filter;
    bool kiosk;
    std::int32_t from;
    bool up;
    std::int32_t expected;
};

TEST(BetSelection, StepsGoToTheNextAdmittedBetAndWrapOnlyInKioskMode) {
    // With "1|3" a step up from 1 lands on 3, skipping the bet at 2. At an end the index stays
    // where it is, or in kiosk mode goes round to the other end of the admitted bets, which need
    // not be 0 or 4.
    const std::vector<StepCase> cases{
        {"up from the lowest admitted", "1|3", false, 1, true, 3},
        {"up from the highest stays", "1|3", false, 3, true, 3},
        {"up from the highest wraps in kiosk mode", "1|3", true, 3, true, 1},
        {"down from the highest", "1|3", false, 3, false, 1},
        {"down from the lowest stays", "1|3", false, 1, false, 1},
        {"down from the lowest wraps in kiosk mode", "1|3", true, 1, false, 3},
        {"kiosk, no filter: down from 1", std::nullopt, true, 1, false, 0},
        {"kiosk, no filter: down from 0 wraps", std::nullopt, true, 0, false, 4},
        {"kiosk, no filter: up from 4 wraps", std::nullopt, true, 4, true, 0},
        {"no kiosk: down from 0 stays", std::nullopt, false, 0, false, 0},
        {"no kiosk: up from 4 stays", std::nullopt, false, 4, true, 4},
    };
    for (const auto& c : cases) {
        const BetSelection bets = selection(c.filter, c.kiosk);
        ConfigModel config = fiveBets();
        BetSelection::setBetIndex(config, c.from);
        c.up ? bets.betUp(config) : bets.betDown(config);
        EXPECT_EQ(config.BetIndex, c.expected) << c.name;
        // The amount has to move together with the index: index 3 goes with a bet of 0.4.
        EXPECT_DOUBLE_EQ(config.Bet, (*config.PossibleBets)[static_cast<std::size_t>(c.expected)]) << c.name;
    }
}

TEST(BetSelection, TheDefaultIsTheLowestAdmittedBetOnAllLinesAndIsAnnouncedAmongTheAdmitted) {
    const BetSelection bets = selection("1|3");
    const models::Denomination denomination(100);
    ConfigModel config = fiveBets();
    bets.setDefaultBet(config);
    EXPECT_EQ(config.BetIndex, 1);
    EXPECT_EQ(config.BetLinesSelected, 20);
    auto first = bets.announcement(config, denomination);
    // The announced index counts admitted bets only. Of the bets 1 and 3, the default at 1 is
    // number 0 and the highest number is 1, although the configuration itself holds index 1.
    EXPECT_EQ(first->index, 0);
    EXPECT_EQ(first->maxIndex, 1);
    // The bet at index 1 is 0.2, which makes 20 points at 100 points per unit. The 20 selected
    // lines do not multiply it here.
    EXPECT_DOUBLE_EQ(first->stakeInPoints, 20);
    EXPECT_EQ(first->lines, 20);
    EXPECT_EQ(first->minLines, 10);
    EXPECT_EQ(first->maxLines, 20);
    bets.betUp(config);
    EXPECT_EQ(bets.announcement(config, denomination)->index, 1);
}

TEST(BetSelection, TheStakeIsCountedInWholePoints) {
    const models::Denomination denomination(100);
    // The bet is rounded to whole points before the lines multiply it: 0.125 gives 12.5 points and
    // becomes 13. Per payline that is 13 * 20 = 260 points, where rounding at the end would give
    // 250. The money is computed back from the points, so 13 points are 0.13.
    const std::vector<std::tuple<double, const char*, std::int32_t, double, double>> cases{
        {0.1, "BET_PER_GAME", 20, 10, 0.1},
        {0.125, "BET_PER_GAME", 20, 13, 0.13},
        {0.125, "BET_PER_PAYLINE", 20, 260, 2.6},
    };
    for (const auto& [chip, type, lines, points, money] : cases) {
        ConfigModel config;
        config.Bet = chip;
        config.BetType = type;
        config.BetLinesSelected = lines;
        EXPECT_DOUBLE_EQ(BetSelection::stakeInPoints(config, denomination), points) << chip << type;
        EXPECT_DOUBLE_EQ(BetSelection::stakeInMoney(config, denomination), money) << chip << type;
    }
}

TEST(BetSelection, TheMoneyCheckWantsTheStakeExceptInPortalFreeSpins) {
    const models::Denomination denomination(100);
    ConfigModel config;
    config.Bet = 0.5;
    // Money equal to the stake is enough, and one cent less is not. The last argument marks portal
    // free spins, which pass even when the money falls short.
    EXPECT_TRUE(BetSelection::checkMoney(config, denomination, 0.5, false));
    EXPECT_FALSE(BetSelection::checkMoney(config, denomination, 0.49, false));
    EXPECT_TRUE(BetSelection::checkMoney(config, denomination, 0.49, true));
}

} // namespace
} // namespace common::logic
