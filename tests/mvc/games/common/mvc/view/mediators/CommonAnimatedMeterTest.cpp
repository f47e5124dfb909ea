/*
 * Drives an animated credit or win meter through its actions and checks each text it shows and the
 * time it shows it. The fixture pairs a TypedMeter with a recording text element, and runFrames()
 * moves a manual clock and sends the frame events that let a count advance. SET shows a value
 * directly, while ANIMATE starts a count from the remembered value to a new target. Two
 * parameterized suites cover where counts end and how values are formatted in cash and in credits.
 */
#include "mvc/games/common/mvc/view/mediators/CommonAnimatedMeter.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "platform/display/DisplayEvents.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>
#include <ostream>

namespace games::common::mvc::view::mediators {
namespace {

using actions::CommonActionsCreator;
using models::CommonMeterModel;

// A meter made for one type, as the slot layers derive theirs.
class TypedMeter : public CommonAnimatedMeter {
public:
    // The type decides which models the meter accepts: a credit meter ignores a model whose Type
    // is the win meter's.
    explicit TypedMeter(const std::string& type) { setType(type); }
};

// What the meter showed and when, in milliseconds since the count started.
struct Shown {
    std::string text;
    double at;
    // Exact comparison of the times is sound here because the clock moves in whole milliseconds,
    // which a double holds exactly.
    bool operator==(const Shown&) const = default;
};

// Lets a failed comparison print entries such as 200@401 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.text << "@" << shown.at;
}

class CommonAnimatedMeterTest : public ::testing::Test {
protected:
    std::shared_ptr<CommonMeterModel> meterModel(const std::string& type, double value) {
        auto model = std::make_shared<CommonMeterModel>();
        model->Type = type;
        model->Value = value;
        return model;
    }
    // Also fills `element`, normally the fixture's own member, so that a test can read what the
    // meter wrote. A fresh element starts with an empty record.
    std::shared_ptr<TypedMeter> meter(const std::string& type,
                                      std::shared_ptr<testing::TextElement>& element) {
        element = std::make_shared<testing::TextElement>();
        auto made = std::make_shared<TypedMeter>(type);
        made->setGuiInstance(element);
        return made;
    }
    void act(CommonAnimatedMeter& target, const std::string& actionId,
             const platform::ObjectPtr& model = nullptr) {
        target.handleAction(actionId, model, nullptr);
    }
    // Runs 1 ms frames for the given time and gives each new text with its time since `start`.
    std::vector<Shown> runFrames(testing::TextElement& element, double ms) {
        std::vector<Shown> seen;
        const double start = scheduler.now();
        // Texts recorded before this call are skipped, so only what the frames themselves cause is
        // returned.
        auto shownBefore = element.shown.size();
        for (double t = 0; t < ms; ++t) {
            // The clock has to move before the frame event goes out, so that a handler reading the
            // time sees the new frame's time. A wait of more than 400 ms therefore ends on the
            // frame at 401.
            scheduler.advance(1);
            element.dispatchEvent(
                std::make_shared<platform::events::Event>(platform::display::DisplayEvents::ENTER_FRAME));
            // The index moves on with the record, so each text gets the time of the frame that
            // wrote it, even if one frame writes several.
            for (; shownBefore < element.shown.size(); ++shownBefore) {
                seen.push_back({element.shown[shownBefore], scheduler.now() - start});
            }
        }
        return seen;
    }
    static std::vector<std::string> texts(const std::vector<Shown>& seen) {
        std::vector<std::string> result;
        for (const auto& shown : seen) {
            result.push_back(shown.text);
        }
        return result;
    }

    // A reference to a scheduler that outlives the single test, so its time need not start at
    // zero; runFrames() measures from its own start for that reason.
    platform::loop::ManualScheduler& scheduler = client::testing::testScheduler();
    std::shared_ptr<testing::TextElement> element;
};

TEST_F(CommonAnimatedMeterTest, CreditCountStepsToItsTargetWithTheWaitsOfWhatRemains) {
    auto credit = meter(CommonMeterModel::CREDIT_METER, element);
    // Gives the count its starting value of 100; without it the count would start from 0.
    act(*credit, CommonActionsCreator::SET_METER_ACTION, meterModel(CommonMeterModel::CREDIT_METER, 100));
    act(*credit, CommonActionsCreator::ANIMATE_METER_ACTION,
        meterModel(CommonMeterModel::CREDIT_METER, 350.5));

    // After a step made with 10 or more to go the next waits over 10 ms, with 1 to 10 over
    // 20 ms, with less than 1 over 60 ms; the first waits over 400 ms.
    std::vector<Shown> expected;
    // The first wait has to exceed 400 ms, and with 1 ms frames the first one to do so is at 401.
    // In the same way waits over 10, 20 and 60 ms become gaps of 11, 21 and 61.
    double at = 401;
    auto step = [&](const std::string& text, double gapAfter) {
        expected.push_back({text, at});
        at += gapAfter;
    };
    // The step size follows what is left: 250.5 and 150.5 to go take 100, 50.5 down to 20.5 take
    // 10, and 10.5 takes 1. The step to 341 was still made with more than 10 to go, so it keeps
    // the short gap of 11.
    for (const char* text : {"200", "300", "310", "320", "330", "340", "341"}) {
        step(text, 11);
    }
    // These steps are made with 9.5 down to 1.5 to go. The first falls at 401 + 7 * 11 = 478.
    for (int value = 342; value <= 350; ++value) {
        step(std::to_string(value), 21);
    }
    // Only 0.5 is left, so the steps are tenths. They run from 478 + 9 * 21 = 667 to 667 + 4 * 61
    // = 911, well inside the 1200 ms played.
    for (const char* text : {"350.1", "350.2", "350.3", "350.4", "350.5"}) {
        step(text, 61);
    }
    EXPECT_EQ(runFrames(*element, 1200), expected);
    // The getter gives a whole 350 although the count ended on 350.5.
    EXPECT_EQ(credit->CreditValue(), 350);
    EXPECT_EQ(credit->Difference(), 0);
}

TEST_F(CommonAnimatedMeterTest, WinCountsDownToZeroBesideTheCreditCount) {
    auto win = meter(CommonMeterModel::WIN_METER, element);
    act(*win, CommonActionsCreator::SET_METER_ACTION, meterModel(CommonMeterModel::WIN_METER, 350.5));
    act(*win, CommonActionsCreator::ANIMATE_METER_ACTION, meterModel(CommonMeterModel::WIN_METER, 0));

    const auto shown = texts(runFrames(*element, 1200));
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
              (std::vector<std::string>{"250.5", "150.5", "50.5", "40.5", "30.5"}));
    EXPECT_EQ(shown.back(), "0");
    // Three steps of 100 lead to 50.5, four of 10 to 10.5, ten of 1 to 0.5 and five of 0.1 to 0,
    // which makes 22.
    EXPECT_EQ(shown.size(), 22u);
    // Switching the display mode draws the remembered value again, which shows whether the meter
    // remembers the target or the win it counted down from.
    act(*win, CommonActionsCreator::USE_CURRENCY_ACTION);
    EXPECT_EQ(element->shown.back(), "0") << "the counted-down win is not shown again";
}

TEST_F(CommonAnimatedMeterTest, SmallCreditCountStepsByTenthsAfterTheFirstWait) {
    auto credit = meter(CommonMeterModel::CREDIT_METER, element);
    // No value was set before, so the count starts from 0. With less than 1 to go from the outset,
    // each step is 0.1 and each later gap 61 ms.
    act(*credit, CommonActionsCreator::ANIMATE_METER_ACTION, meterModel(CommonMeterModel::CREDIT_METER, 0.3));
    EXPECT_EQ(runFrames(*element, 600), (std::vector<Shown>{{"0.1", 401}, {"0.2", 462}, {"0.3", 523}}));
}

// Counts whose last step would overshoot, or that go the other way, end exactly on their target.
struct EndCase {
    const char* name;
    const char* type;
    bool credits;
    // Set before the count as its starting value. Like `target` it is in money even when `credits`
    // is true, while the expected texts are then in credits: 3.5 at 0.01 reads 350.
    double remembered;
    double target;
    // Only the opening texts, compared as a prefix; the steps between them and `last` are left
    // unchecked apart from their sign.
    std::vector<std::string> firstShown;
    std::string last;
};

// Listings show a case by its name.
void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class CommonAnimatedMeterEndTest : public CommonAnimatedMeterTest,
                                   public ::testing::WithParamInterface<EndCase> {};

TEST_P(CommonAnimatedMeterEndTest, EndsOnItsTargetWithoutOvershoot) {
    const auto& c = GetParam();
    auto counted = meter(c.type, element);
    // Denomination and mode are in place before the count starts, so its steps are taken in
    // credits.
    if (c.credits) {
        act(*counted, CommonActionsCreator::SET_DENOMINATION_ACTION,
            std::make_shared<platform::Number>(0.01));
        act(*counted, CommonActionsCreator::USE_CREDITS_ACTION);
    }
    act(*counted, CommonActionsCreator::SET_METER_ACTION, meterModel(c.type, c.remembered));
    // The set-up actions may write texts too, so the count's own texts begin at this index.
    const auto before = element->shown.size();
    act(*counted, CommonActionsCreator::ANIMATE_METER_ACTION, meterModel(c.type, c.target));
    runFrames(*element, 3000);
    const std::vector<std::string> shown(element->shown.begin() + before, element->shown.end());
    // Stops the test here on an empty list, because back() below needs at least one text.
    ASSERT_FALSE(shown.empty());
    // The prefix is cut to the texts really shown, so a count that is too short fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(
        std::vector<std::string>(shown.begin(), shown.begin() + std::min(shown.size(), c.firstShown.size())),
        c.firstShown);
    EXPECT_EQ(shown.back(), c.last);
    for (const auto& text : shown) {
        EXPECT_NE(text.front(), '-') << "no step goes below zero";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mended, CommonAnimatedMeterEndTest,
    ::testing::Values(
        // Steps in credits: 250 credits go 100, 100, then tens, not in steps of 0.1 money.
        EndCase{"CreditsStepInCredits", CommonMeterModel::CREDIT_METER, true, 1, 3.5, {"200", "210"}, "350"},
        // 0.26 money would have been rounded to 0.3 and stopped on 130 credits.
        EndCase{
            "CreditsEndOnTheTarget", CommonMeterModel::CREDIT_METER, true, 1, 1.26, {"110", "111"}, "126"},
        // A lower target counts down to it instead of showing the old value plus 0.1.
        EndCase{"CreditCountsDown", CommonMeterModel::CREDIT_METER, false, 350, 100, {"250", "240"}, "100"},
        // A win under 0.05 would have stepped to -0.1.
        EndCase{"SmallWinEndsOnZero", CommonMeterModel::WIN_METER, false, 0.03, 0, {"0"}, "0"},
        EndCase{"NegativeWinShowsZero", CommonMeterModel::WIN_METER, false, -5, 0, {"0"}, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonAnimatedMeterTest, CountToTheRememberedCreditShowsItAtOnceAndStopsARunningCount) {
    auto credit = meter(CommonMeterModel::CREDIT_METER, element);
    act(*credit, CommonActionsCreator::ANIMATE_METER_ACTION, meterModel(CommonMeterModel::CREDIT_METER, 50));
    // The first call already remembers 50 as the credit, though its count is still waiting. The
    // second therefore finds nothing to count, shows 50 at once and ends the pending count.
    act(*credit, CommonActionsCreator::ANIMATE_METER_ACTION, meterModel(CommonMeterModel::CREDIT_METER, 50));
    EXPECT_EQ(element->shown, std::vector<std::string>{"50"});
    EXPECT_TRUE(runFrames(*element, 1000).empty());
}

TEST_F(CommonAnimatedMeterTest, SetDuringACountStopsItAndStays) {
    auto credit = meter(CommonMeterModel::CREDIT_METER, element);
    act(*credit, CommonActionsCreator::ANIMATE_METER_ACTION, meterModel(CommonMeterModel::CREDIT_METER, 500));
    // 405 ms is just past the first wait, so the count has made its first step at 401 and is
    // really running when the set arrives.
    runFrames(*element, 405);
    act(*credit, CommonActionsCreator::SET_METER_ACTION, meterModel(CommonMeterModel::CREDIT_METER, 7));
    EXPECT_TRUE(runFrames(*element, 1000).empty());
    EXPECT_EQ(element->shown.back(), "7");
}

TEST_F(CommonAnimatedMeterTest, EnableInterfaceShowsZeroAndKeepsTheRememberedValue) {
    auto credit = meter(CommonMeterModel::CREDIT_METER, element);
    act(*credit, CommonActionsCreator::SET_METER_ACTION, meterModel(CommonMeterModel::CREDIT_METER, 12.34));
    act(*credit, CommonActionsCreator::ENABLE_INTERFACE_ACTION);
    EXPECT_EQ(element->shown.back(), "0");
    // Redraws from the remembered 12.34, which proves that the 0 was only displayed and not
    // stored.
    act(*credit, CommonActionsCreator::USE_CURRENCY_ACTION);
    EXPECT_EQ(element->shown.back(), "12.3");
}

struct FormatCase {
    const char* name;
    bool credits;
    double denomination;
    double value;
    const char* shown;
};

// Listings show a case by its name.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

class CommonAnimatedMeterFormatTest : public CommonAnimatedMeterTest,
                                      public ::testing::WithParamInterface<FormatCase> {};

TEST_P(CommonAnimatedMeterFormatTest, ShowsTheValueInTheDisplayMode) {
    const auto& c = GetParam();
    auto credit = meter(CommonMeterModel::CREDIT_METER, element);
    act(*credit, CommonActionsCreator::SET_METER_ACTION, meterModel(CommonMeterModel::CREDIT_METER, c.value));
    act(*credit, CommonActionsCreator::SET_DENOMINATION_ACTION,
        std::make_shared<platform::Number>(c.denomination));
    // The mode action comes last and redraws the value, so the final text reflects both the
    // denomination and the mode.
    act(*credit,
        c.credits ? CommonActionsCreator::USE_CREDITS_ACTION : CommonActionsCreator::USE_CURRENCY_ACTION);
    EXPECT_EQ(element->shown.back(), c.shown);
}

// Cash is rounded to one place and a whole amount has no decimals; 12.25 is exact in binary, so it
// is a true tie and goes up to 12.3. Credits are value / denomination, rounded: 2.5 / 0.01 = 250.
// A denomination of 0 can't divide, so the value appears as it is, 12.34 and not 12.3.
INSTANTIATE_TEST_SUITE_P(Cases, CommonAnimatedMeterFormatTest,
                         ::testing::Values(FormatCase{"CashToOnePlace", false, 0.01, 12.34, "12.3"},
                                           FormatCase{"CashHalfUp", false, 0.01, 12.25, "12.3"},
                                           FormatCase{"CashWhole", false, 0.01, 1250, "1250"},
                                           FormatCase{"CreditsOfTheDenomination", true, 0.01, 2.5, "250"},
                                           FormatCase{"CreditsRounded", true, 0.01, 12.34, "1234"},
                                           FormatCase{"CreditsWithoutDenomination", true, 0, 12.34, "12.34"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonAnimatedMeterTest, IgnoresOtherMetersAndRefusesWrongModels) {
    client::testing::LogCapture log("net.lumora.online.games.common.mvc.view.mediators.CommonAnimatedMeter");
    auto credit = meter(CommonMeterModel::CREDIT_METER, element);
    // A model for another meter is dropped, while an object of the wrong class is logged as
    // SEVERE. Neither may write a text.
    act(*credit, CommonActionsCreator::SET_METER_ACTION, meterModel(CommonMeterModel::WIN_METER, 5));
    act(*credit, CommonActionsCreator::SET_METER_ACTION, std::make_shared<platform::Number>(5));
    EXPECT_TRUE(element->shown.empty());
    EXPECT_TRUE(log.contains("SEVERE Passed model is not CommonMeterModel!"));
}

TEST_F(CommonAnimatedMeterTest, WithoutATextElementIgnoresEveryAction) {
    client::testing::LogCapture log("net.lumora.online.games.common.mvc.view.mediators.CommonAnimatedMeter");
    TypedMeter credit(CommonMeterModel::CREDIT_METER);
    credit.setGuiInstance(std::make_shared<platform::display::Sprite>());
    EXPECT_EQ(log.atLevel("WARNING"),
              std::vector<std::string>{"WARNING incorrect gui type received. gui = [object Sprite]"});
    // The refused sprite leaves the meter without an element, so even a matching model must not
    // change the remembered credit.
    credit.handleAction(CommonActionsCreator::SET_METER_ACTION, meterModel(CommonMeterModel::CREDIT_METER, 5),
                        nullptr);
    EXPECT_EQ(credit.CreditValue(), 0);
}

TEST_F(CommonAnimatedMeterTest, DestroyEndsTheCount) {
    auto credit = meter(CommonMeterModel::CREDIT_METER, element);
    act(*credit, CommonActionsCreator::ANIMATE_METER_ACTION, meterModel(CommonMeterModel::CREDIT_METER, 500));
    credit->destroy();
    // The element outlives the meter's destroy() and still receives frame events, so a listener
    // left behind would show up as a text.
    EXPECT_TRUE(runFrames(*element, 1000).empty());
}

} // namespace
} // namespace games::common::mvc::view::mediators
