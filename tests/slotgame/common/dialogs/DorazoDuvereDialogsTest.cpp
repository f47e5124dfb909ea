/*
 * Runs the game's dialogs against a message box double and checks the request that each call hands
 * over: its texts, level, options, rotation and callback. The fixture sets up a manual clock and a
 * table of texts before it builds the dialogs, and levelOnScreen says which popup is already up. A
 * call on the dialogs ends in showMessage, which records the request in asked and, when it is
 * accepted, in shown, where the tests read it. The returned bool tells whether the dialog came up.
 */
#include "slotgame/common/dialogs/DorazoDuvereDialogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/GuiServicesDouble.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/client/interfaces/gui/WinFormEvent.h"
#include "platform/display/Sprite.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "slotgame/common/localization/GamesTextsDouble.h"

namespace common::dialogs {
namespace {

using ::client::interfaces::enums::MessageTypes;
using ::client::interfaces::enums::OptionTypes;
using ::client::interfaces::gui::ConfigFormModelPtr;
using ::client::interfaces::gui::MessageLevelsEnum;

// The one message box as the dialogs meet it: a request below the level on screen is refused,
// any other replaces what is shown.
class MessageBoxDouble : public ::client::testing::GuiServicesDouble {
public:
    // The request is recorded before the level check, so asked also holds refused requests. An
    // empty asked therefore means that the dialogs gave up by themselves and never reached the
    // box.
    int showMessage(const ConfigFormModelPtr& request) override {
        asked.push_back(request);
        // Only a strictly lower level is refused. A level 9 request over another level 9 popup
        // gets through and replaces it.
        if (request->MessageLevel() < levelOnScreen) {
            return -2;
        }
        shown = request;
        levelOnScreen = request->MessageLevel();
        return 0;
    }
    int getLastMessageLevel() const override { return levelOnScreen; }

    // -1 stands for an empty screen. The double never goes back to it by itself, because no popup
    // is ever closed here, so a test that shows several dialogs sets it again between them.
    int levelOnScreen = -1;
    std::vector<ConfigFormModelPtr> asked;
    ConfigFormModelPtr shown;
};

struct DorazoDuvereDialogsTest : ::testing::Test {
    // The class name is static and outlives the fixture, so TearDown puts "null" back to keep one
    // test's game from reaching the next.
    void SetUp() override { params::MobileParameter::GAME_CLASS_Name = "Quintel"; }
    void TearDown() override { params::MobileParameter::GAME_CLASS_Name = "null"; }

    // Members are built in this order and destroyed in reverse. The scheduler has to exist before
    // current refers to it and has to outlive it, and dialogs comes last because it takes
    // stageClip and box.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler current{scheduler};
    // The marks %0, %1 and so on are filled by position. The take win texts are left out on
    // purpose of this table: their lookup finds nothing, which lets the test of that offer see the
    // built-in defaults.
    std::shared_ptr<testing::GamesTextsDouble> texts = testing::GamesTextsDouble::install({
        {"realityCheckDialogHeading", "Reality check"},
        {"realityCheckDialogText", "Played %0. Won %1, staked %2, result %3."},
        {"timeHoursMin", "%0 h %1 min"},
        {"moneyAmountEuro", "%0 EUR"},
        {"betRejectedHeading", "Bet rejected"},
        {"generalBetRejectedText", "The bet was rejected: %0"},
        {"insufficientFundsBetRejectedText", "Not enough credit."},
        {"noMoreFreeSpinsBetRejectedText", "No free spins left."},
        {"responsibleGamingOverLimitHeading", "Limit reached"},
        {"responsibleGamingOverLimitText", "You are over your limit."},
        {"freeSpinDialogTitle", "Free spins"},
        {"freeSpinDialogBody", "Your free spins start now."},
        {"checkRealPlayTitle", "Real play"},
        {"checkRealPlayBody", "You have won %0 games."},
    });
    std::shared_ptr<platform::display::Sprite> stageClip = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<MessageBoxDouble> box = std::make_shared<MessageBoxDouble>();
    // One hundred points make one unit of money, so an amount of 250 is shown as 2.5 EUR.
    models::Denomination cent{100};
    DorazoDuvereDialogs dialogs{stageClip, box, std::make_shared<models::Denomination>(100)};
};

TEST_F(DorazoDuvereDialogsTest, BetFailedNoticeTakesItsTextsFromTheStatus) {
    struct Case {
        const char* status;
        const char* title;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"RESPONSIBLE_GAMING_FAIL", "Limit reached", "You are over your limit."},
        {"INSUFFICIENT_FUNDS", "Bet rejected", "Not enough credit."},
        {"NO_MORE_FREESPINS", "Bet rejected", "No free spins left."},
        {"GAME_ID_MISMATCH", "Bet rejected", "The bet was rejected: GAME_ID_MISMATCH"},
        // The status is the server's text and the box reads markup: it shows as it came.
        {"<font size='90'>X</font> & Y", "Bet rejected",
         "The bet was rejected: &lt;font size=&apos;90&apos;&gt;X&lt;/font&gt; &amp; Y"},
    };
    for (const auto& c : cases) {
        // The notice of the previous case left the level at 9; each case starts from an empty
        // screen again.
        box->levelOnScreen = -1;
        ASSERT_TRUE(dialogs.doBetFailedDialog(c.status)) << c.status;
        const auto& request = box->shown;
        EXPECT_EQ(request->Title(), c.title) << c.status;
        EXPECT_EQ(request->Message(), c.message) << c.status;
        EXPECT_EQ(request->MessageLevel(), 9) << c.status;
        EXPECT_EQ(request->OptionType(), OptionTypes::DEFAULT_OPTION) << c.status;
        EXPECT_EQ(request->MessageType(), MessageTypes::QUESTION_MESSAGE) << c.status;
        EXPECT_EQ(request->parentMC(), stageClip) << c.status;
        EXPECT_EQ(request->PosX(), -1) << c.status;
        // No rotation is expected for the class name set in SetUp. With "Vorrick" the last test
        // expects 90 from the other dialogs.
        EXPECT_EQ(request->Rotate(), 0) << c.status;
    }
}

TEST_F(DorazoDuvereDialogsTest, BetFailedNoticeReplacesEveryPopupButAFatalError) {
    // The level is set anew on each pass, so an accepted notice does not influence the next one.
    // The last value is the notice's own level: a second failed bet replaces the first notice.
    for (int level :
         {MessageLevelsEnum::GAME_MESSAGE, MessageLevelsEnum::NOTIFICATION, MessageLevelsEnum::ERROR,
          MessageLevelsEnum::SERVER_ERROR, DorazoDuvereDialogs::BET_FAILED_LEVEL}) {
        box->levelOnScreen = level;
        EXPECT_TRUE(dialogs.doBetFailedDialog("ERROR")) << level;
    }
    auto fatal = std::make_shared<::client::interfaces::gui::ConfigFormModel>("Fatal", "The app must close.");
    fatal->setMessageLevel(MessageLevelsEnum::FATAL_ERROR);
    // The loop left a level behind. With the screen empty, the box accepts the fatal message
    // whatever its level, and both shown and levelOnScreen then describe it.
    box->levelOnScreen = -1;
    box->showMessage(fatal);
    // The fatal message itself was recorded as well. After clearing, asked stays empty only if the
    // dialogs see the level on screen and decline without sending a request.
    box->asked.clear();
    EXPECT_FALSE(dialogs.doBetFailedDialog("ERROR"));
    EXPECT_TRUE(box->asked.empty());
    EXPECT_EQ(box->shown, fatal);
}

TEST_F(DorazoDuvereDialogsTest, OffersAndTheRealityCheckComeOnlyOnAnEmptyScreen) {
    GameStatistic statistic;
    // The offers are wrapped as callables so that one loop can put them all through the same
    // checks. The lambdas hold statistic by reference, so it has to live as long as the list. Each
    // passes an empty callback, which must not stop the dialog from being shown.
    const std::vector<std::pair<const char*, std::function<bool()>>> offers = {
        {"reality check", [&] { return dialogs.doRealityCheckDialog(statistic, cent, {}); }},
        {"real play", [&] { return dialogs.doRealPlayDialog(5, {}); }},
        {"take win", [&] { return dialogs.doTakeWinForRealPlayDialog(600, 500, cent, {}); }},
    };
    for (const auto& [what, offer] : offers) {
        // GAME_MESSAGE is the offers' own level, and the box would accept an equal one. The
        // refusal at this level therefore has to come from the dialogs, which want the screen
        // empty.
        for (int level : {MessageLevelsEnum::GAME_MESSAGE, MessageLevelsEnum::SERVER_ERROR}) {
            box->levelOnScreen = level;
            box->asked.clear();
            EXPECT_FALSE(offer()) << what << " over level " << level;
            EXPECT_TRUE(box->asked.empty()) << what;
        }
        box->levelOnScreen = -1;
        EXPECT_TRUE(offer()) << what;
        EXPECT_EQ(box->shown->MessageLevel(), MessageLevelsEnum::GAME_MESSAGE) << what;
        EXPECT_EQ(box->shown->OptionType(), OptionTypes::YES_NO_OPTION) << what;
    }
}

TEST_F(DorazoDuvereDialogsTest, RealityCheckReportsTimeAndMoneyOfTheStatistics) {
    struct Case {
        double minutes;
        double staked;
        double won;
        const char* message;
    };
    // In the first case 135 minutes split into 2 h 15 min, and the result is won minus staked: 250
    // - 1000 = -750 points, shown as -7.5 EUR. The second case stays below one hour and has no
    // stake, so hours and stake must appear as 0.
    const std::vector<Case> cases = {
        {135, 1000, 250, "Played 2 h 15 min. Won 2.5 EUR, staked 10 EUR, result -7.5 EUR."},
        {59, 0, 1250, "Played 0 h 59 min. Won 12.5 EUR, staked 0 EUR, result 12.5 EUR."},
    };
    for (const auto& c : cases) {
        GameStatistic statistic;
        // The counter has to be started before the clock moves, or the minutes stay 0. The
        // scheduler's clock runs on from case to case, but each fresh counter measures from its
        // own start, so the second case reads 59 minutes and not 194.
        statistic.timerCounter.startTimer();
        scheduler.advance(c.minutes * GameTimeCounter::MINUTE_MS);
        statistic.betWin = BetWin(c.staked, c.won);
        box->levelOnScreen = -1;
        ASSERT_TRUE(dialogs.doRealityCheckDialog(statistic, cent, {}));
        EXPECT_EQ(box->shown->Title(), "Reality check");
        EXPECT_EQ(box->shown->Message(), c.message);
        EXPECT_EQ(box->shown->MessageType(), MessageTypes::QUESTION_MESSAGE);
    }
}

TEST_F(DorazoDuvereDialogsTest, TakeWinOfferHasItsOwnDefaultsAndButtonLabels) {
    // The first amount is the net win and the second the part to take: 650 points give 6.5 EUR and
    // 500 give 5 EUR. With none of these texts in the table, title, message and buttons come from
    // the defaults.
    ASSERT_TRUE(dialogs.doTakeWinForRealPlayDialog(650, 500, cent, {}));
    EXPECT_EQ(box->shown->Title(), "Take Win for Real Play");
    EXPECT_EQ(box->shown->Message(),
              "You have got a net win of 6.5 EUR.\nWould you like to register and take 5 "
              "EUR of your win for real money play?");
    EXPECT_EQ(box->shown->ButtonTexts(), (std::vector<std::string>{"Take Win", "Continue Play"}));

    // The double looks into its map at each request, so a text added after installation already
    // counts for the next dialog.
    texts->texts["buttonTakeWin"] = "Register";
    // The first offer is still on screen, and an offer is refused over any popup.
    box->levelOnScreen = -1;
    ASSERT_TRUE(dialogs.doTakeWinForRealPlayDialog(650, 500, cent, {}));
    EXPECT_EQ(box->shown->ButtonTexts().front(), "Register");
}

TEST_F(DorazoDuvereDialogsTest, FreeSpinAndRealPlayDialogsTurnWithTheGameAndPassTheAnswerOn) {
    // The dialogs were built while another class name was set. The rotation of 90 below shows that
    // the name is read when a dialog is opened.
    params::MobileParameter::GAME_CLASS_Name = "Vorrick";
    std::vector<std::string> answers;
    ASSERT_TRUE(
        dialogs.doRealPlayDialog(15, [&](const ::client::interfaces::gui::FormCallbackArgument& argument) {
            // The argument may hold another alternative, for which get_if gives null, or an event
            // pointer that is itself null. Both are recorded as "none", while an event without a
            // button name is recorded as an empty string.
            const auto* event = std::get_if<::client::interfaces::gui::WinFormEventPtr>(&argument);
            answers.push_back(event && *event ? (*event)->PressedButtonName().value_or("") : "none");
        }));
    EXPECT_EQ(box->shown->Message(), "You have won 15 games.");
    EXPECT_EQ(box->shown->Rotate(), 90);
    // The double never calls back, so the test plays the box's part: it builds the closing event
    // and passes it to the callback stored in the request.
    auto closed = std::make_shared<::client::interfaces::gui::WinFormEvent>(
        ::client::interfaces::gui::WinFormEvent::FORM_CLOSED);
    closed->setPressedButtonName("yes");
    box->shown->callbackRef()(closed);
    EXPECT_EQ(answers, std::vector<std::string>{"yes"});

    // Unlike the offers, this dialog does not need an empty screen. It may replace a popup of
    // GAME_MESSAGE level, and the box's comparison of levels decides.
    box->levelOnScreen = MessageLevelsEnum::NOTIFICATION;
    EXPECT_FALSE(dialogs.doFreeSpinDialog({})) << "the box refuses it under a higher popup";
    box->levelOnScreen = MessageLevelsEnum::GAME_MESSAGE;
    ASSERT_TRUE(dialogs.doFreeSpinDialog({}));
    EXPECT_EQ(box->shown->Title(), "Free spins");
    EXPECT_EQ(box->shown->MessageType(), MessageTypes::INFORMATION_MESSAGE);
    EXPECT_EQ(box->shown->OptionType(), OptionTypes::DEFAULT_OPTION);
    EXPECT_EQ(box->shown->Rotate(), 90);
}

} // namespace
} // namespace common::dialogs
