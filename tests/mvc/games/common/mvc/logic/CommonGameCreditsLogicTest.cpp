/*
 * Answers credits requests through the money service double and checks the meter actions that
 * follow. An accepted answer sets the bonusing meters it names, then credit, stake, win and credit
 * again, and finally the currency. Bonusing texts are parsed one by one, so a bad one is refused
 * with a warning without holding back the others. An answer that arrives while a primary game is
 * running changes nothing; the credits are requested again once the idle action is raised.
 */
#include "mvc/games/common/mvc/logic/CommonGameCreditsLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using testing::ActionLog;
using testing::ContentFixture;
using testing::NotingLogic;

// A meter action of the type, as the log notes it.
std::string setMeter(const std::string& rest) {
    // For example, setMeter("StakeMeter 0 EUR") gives the action id followed by "
    // CommonMeterModel.StakeMeter 0 EUR".
    return CommonActionsCreator::SET_METER_ACTION + " CommonMeterModel." + rest;
}

TEST(CommonGameCreditsLogicTest, AnAnswerSetsTheMetersInOrder) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> named;
        ActionLog expected;
    };
    // The credit meter is set both before and after stake and win, so the list holds it twice on
    // purpose; dropping either entry breaks the exact comparison.
    const ActionLog tail = {setMeter("CreditMeter 250 EUR"), setMeter("StakeMeter 0 EUR"),
                            setMeter("WinMeter 0 EUR"), setMeter("CreditMeter 250 EUR"),
                            CommonActionsCreator::SET_CURRENCY_ID_ACTION + " EUR"};
    // The bonusing meters come ahead of the common tail, in the order free credits, then bonus
    // bar. The free credits carry the currency of the answer, while the bonus bar has none and is
    // noted with null.
    ActionLog withBonusing = {setMeter("FreeCreditMeter 5 EUR"), setMeter("BonusBarMeter 40 null")};
    withBonusing.insert(withBonusing.end(), tail.begin(), tail.end());
    const std::vector<Case> cases = {
        {{}, tail},
        {{{"Freebet", "5"}, {"BonusPercent", "40"}}, withBonusing},
    };
    for (const auto& [named, expected] : cases) {
        ContentFixture game;
        game.note({CommonActionsCreator::SET_METER_ACTION, CommonActionsCreator::SET_CURRENCY_ID_ACTION});
        game.services->money->answerCredits(250, "EUR", named);
        EXPECT_EQ(NotingLogic::log, expected);
        // The host hears the credit twice.
        EXPECT_EQ(std::count(game.moneyInfo.begin(), game.moneyInfo.end(), "250 -1 -1 -1 -1 EUR"), 2);
    }
}

// The value the meter shows: the last one set on it, as the log notes it.
std::string shown(const std::string& meter) {
    // The trailing space ends the meter's name, so a meter whose name merely begins the same way
    // is not matched.
    const std::string entry = setMeter(meter + " ");
    std::string value = "none";
    for (const auto& line : NotingLogic::log) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        if (line.rfind(entry, 0) == 0) {
            // Takes the text up to the next space: "CreditMeter 260 EUR" yields "260". Later lines
            // overwrite earlier ones, so the last setting wins.
            value = line.substr(entry.size(), line.find(' ', entry.size()) - entry.size());
        }
    }
    return value;
}

// The meters show 5 free credits and a bonus bar at 40 when the answer of the case comes. Only a
// plain decimal within the meter's range moves it; any other text is refused with a WARNING and the
// meter keeps what it showed, while the credit, stake and win meters are set all the same.
TEST(CommonGameCreditsLogicTest, ABonusingTextMovesItsMeterOnlyWhenItIsAPlainDecimalInRange) {
    // The accepted rows cover both inclusive ends of the bonus range, 0 and 100, and an exponent:
    // "1e2" is shown as 100. The refused rows include 100.5 just above the range, -0.1 just below
    // it, and 1e400, which is too large for a double.
    const struct {
        const char* freebet;
        const char* bonusPercent;
        const char* freeShown;
        const char* bonusShown;
    } cases[] = {
        {"12.5", "60", "12.5", "60"}, {"0", "100", "0", "100"},       {"1e2", "0.5", "100", "0.5"},
        {"inf", "nan", "5", "40"},    {"Infinity", "NaN", "5", "40"}, {"0x10", "0x1A", "5", "40"},
        {"7abc", "forty", "5", "40"}, {" 7", "", "5", "40"},          {"1e400", "100.5", "5", "40"},
        {"-3", "-0.1", "5", "40"},
    };
    for (const auto& c : cases) {
        ContentFixture game;
        game.note({CommonActionsCreator::SET_METER_ACTION});
        // This first answer gives the baseline of 5 and 40. It is sent before the capture opens,
        // so the warnings counted below belong to the second answer alone.
        game.services->money->answerCredits(250, "EUR", {{"Freebet", "5"}, {"BonusPercent", "40"}});
        const ::client::testing::LogCapture log(
            "net.lumora.online.games.common.mvc.logic.CommonGameCreditsLogic");
        game.services->money->answerCredits(260, "EUR",
                                            {{"Freebet", c.freebet}, {"BonusPercent", c.bonusPercent}});
        EXPECT_EQ(shown("FreeCreditMeter"), c.freeShown) << c.freebet;
        EXPECT_EQ(shown("BonusBarMeter"), c.bonusShown) << c.bonusPercent;
        EXPECT_EQ(shown("CreditMeter"), "260");
        // Refusal is read off the expected value, so an accepted row must not use 5 for the free
        // credits or 40 for the bonus bar; it would be taken for a refused one.
        const bool freeRefused = std::string(c.freeShown) == "5";
        const bool bonusRefused = std::string(c.bonusShown) == "40";
        EXPECT_EQ(log.contains("WARNING Freebet is no number from 0 to 9007199254740991: \"" +
                               std::string(c.freebet) + "\""),
                  freeRefused)
            << c.freebet;
        EXPECT_EQ(log.contains("WARNING BonusPercent is no number from 0 to 100: \"" +
                               std::string(c.bonusPercent) + "\""),
                  bonusRefused)
            << c.bonusPercent;
        // The flags add up as 0 or 1: the row "-3", "-0.1" expects two warnings, the row "12.5",
        // "60" none. This also catches a warning with some other text.
        EXPECT_EQ(log.atLevel("WARNING").size(), std::size_t{freeRefused} + std::size_t{bonusRefused});
    }
}

TEST(CommonGameCreditsLogicTest, TheCreditsActionAsksTheMoneyService) {
    ContentFixture game;
    game.factories.actionsFactory->invokeAction(CommonActionsCreator::GET_GAME_CREDITS_ACTION, nullptr);
    EXPECT_EQ(game.services->money->creditsRequests, 1);
}

TEST(CommonGameCreditsLogicTest, AnAnswerDuringARoundLeavesTheMetersAndTheCreditsAreFetchedAtIdle) {
    ContentFixture game({.withGameState = true});
    game.note({CommonActionsCreator::SET_METER_ACTION});
    // The logic sees the state through the holder, so it must be set before the answer is sent.
    testing::StateHolderLogic::state = models::CommonGameStateModel::PRIMARY_GAME_STARTED;
    game.services->money->answerCredits(250, "EUR");
    EXPECT_TRUE(NotingLogic::log.empty());
    EXPECT_TRUE(game.moneyInfo.empty());
    testing::StateHolderLogic::state = models::CommonGameStateModel::GAME_IDLE;
    // The state is already idle when the action is raised, and the missed answer leads to exactly
    // one new request.
    game.factories.actionsFactory->invokeAction(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
    EXPECT_EQ(game.services->money->creditsRequests, 1);
    game.services->money->answerCredits(260, "EUR");
    // Without bonusing names the credit meter comes first, so the front line shows that the fresh
    // 260 was used and the missed 250 was not.
    EXPECT_EQ(NotingLogic::log.front(), setMeter("CreditMeter 260 EUR"));
    // Only the round that missed an answer asks again.
    game.factories.actionsFactory->invokeAction(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
    EXPECT_EQ(game.services->money->creditsRequests, 1);
}

} // namespace
} // namespace games::common::mvc::logic
