/*
 * Drives popup, wager and idle actions through a real action and logic registry and checks what
 * reaches the message box and what the round raises in return. A raised action runs its logic,
 * which calls showMessage on the gui double; the double records a copy and hands the original to a
 * real MessagesController and form. Pressing a button on that form leads back into the round as a
 * closed-popup action, read from the round's trail. The logic class slots and the stage in
 * VariableHolder are static state, so SetUp fills them before it builds the round, and TearDown
 * destroys the round before it touches them.
 */
#include "mvc/games/common/mvc/logic/CommonPopupShowLogic.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/gui/components/LockScreen.h"
#include "foundation/client/settings/VariableHolder.h"
#include "gui/client/GuiServicesDouble.h"
#include "gui/client/interfaces/gui/model/GlobalConfigModel.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "gui/services/gui/MessagesController.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/logic/CommonRealPlayLogic.h"
#include "mvc/games/common/mvc/logic/CommonRoundSupport.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"

#include <gtest/gtest.h>

#include <optional>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using online::mvc::client::interfaces::logic::LogicClass;
using Ids = std::vector<std::string>;

// The popups of one shared message box, as the GUI service shows them.
class MessageBoxGui : public client::testing::GuiServicesDouble {
public:
    // Records a request before the controller decides on it, so requests also counts refused
    // popups. Whether a popup is really on screen has to be read from the form.
    int showMessage(const client::interfaces::gui::ConfigFormModelPtr& request) override {
        // A copy without the callback, so that the record keeps no logic alive.
        auto seen = std::make_shared<client::interfaces::gui::ConfigFormModel>(*request);
        seen->setCallbackRef({});
        requests.push_back(seen);
        // Read from the original request, because the recorded copy has already lost its callback.
        withCallback += request->callbackRef() ? 1 : 0;
        return controller.showMessage(request, form);
    }
    // Gives the form only while a message is visible and the id is the one now on the form; the id
    // of a replaced popup yields null.
    std::shared_ptr<platform::display::DisplayObject> getMessageReference(int messageId) const override {
        return controller.VisibleMessageRef() && form->MessageId() == messageId ? form : nullptr;
    }
    std::shared_ptr<client::interfaces::gui::model::GlobalConfigModel> getGlobalParameters() const override {
        return global;
    }
    services::gui::MessagesController controller;
    // One form serves all popups in turn, so its buttons and level are those of the last popup the
    // controller accepted.
    std::shared_ptr<forms::winform::WinForm> form = std::make_shared<forms::winform::WinForm>();
    std::shared_ptr<client::interfaces::gui::model::GlobalConfigModel> global =
        std::make_shared<client::interfaces::gui::model::GlobalConfigModel>();
    std::vector<client::interfaces::gui::ConfigFormModelPtr> requests;
    int withCallback = 0;
};

// Counts its live instances, to show which ones a popup still holds.
class CountedPopupLogic : public CommonPopupShowLogic {
public:
    explicit CountedPopupLogic(online::mvc::client::interfaces::logic::ILogicFactory* factory)
        : CommonPopupShowLogic(factory) {
        ++alive;
    }
    ~CountedPopupLogic() override { --alive; }
    // Not reset between tests: an instance that outlives its test would raise the counts expected
    // by later ones.
    static inline int alive = 0;
};

class CommonPopupShowLogicTest : public forms::winform::test::WinFormFixture {
protected:
    void SetUp() override {
        WinFormFixture::SetUp();
        client::settings::VariableHolder::getInstance().StageMC(stage);
        // Both slots must hold their classes before the round is built, because its constructor
        // calls defineLogics.
        CommonLogicCreator::SHOW_POPUP_LOGIC = LogicClass::of<CountedPopupLogic>("CountedPopupLogic");
        CommonLogicCreator::REAL_PLAY_LOGIC_Class =
            LogicClass::of<CommonRealPlayLogic>("CommonRealPlayLogic");
        // The round sits in an optional so that a test can destroy it early or build it again
        // around another gui.
        round.emplace(gui);
    }
    void TearDown() override {
        // The round goes first, while the slots and the stage are still set. If a test has already
        // reset it, this does nothing.
        round.reset();
        CommonLogicCreator::SHOW_POPUP_LOGIC = LogicClass::of<CommonPopupShowLogic>("CommonPopupShowLogic");
        client::settings::VariableHolder::getInstance().StageMC(nullptr);
        WinFormFixture::TearDown();
    }
    // Raises a popup request with the fixed message type 4, which is why the closed reports below
    // end in "type 4". Priority becomes the message level that decides between competing popups.
    void show(const std::string& title, int optionType, int priority = 0) {
        auto popup = std::make_shared<models::CommonPopupMessageModel>();
        popup->Title = title;
        popup->Body = title + " body";
        popup->Type = 4;
        popup->OptionType = optionType;
        popup->Priority = priority;
        round->raise(CommonActionsCreator::SHOW_POPUP_ACTION, popup);
    }
    // Clicks the first button with this id and stops there, so one call closes at most one popup.
    // A missing button is a non-fatal failure and the test runs on.
    void press(const std::string& buttonId) const {
        for (const auto& button : buttonsOf(*gui->form)) {
            if (button->id == buttonId) {
                click(button);
                return;
            }
        }
        ADD_FAILURE() << "no button " << buttonId;
    }

    // Picks the closed-popup entries out of the trail, in the order raised, and strips the action
    // id with the space after it, leaving for example "ok type 4". The entry must have text after
    // the id, since substr one past the end of a bare id would throw.
    Ids closedReports() const {
        Ids closed;
        for (const auto& id : round->raised->ids) {
            if (id.rfind(CommonActionsCreator::POPUP_CLOSED_ACTION, 0) == 0) {
                closed.push_back(id.substr(CommonActionsCreator::POPUP_CLOSED_ACTION.size() + 1));
            }
        }
        return closed;
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> stage =
        std::make_shared<platform::display::DisplayObjectContainer>();
    std::shared_ptr<MessageBoxGui> gui = std::make_shared<MessageBoxGui>();
    std::optional<testing::CommonRound> round;
};

TEST_F(CommonPopupShowLogicTest, ShowsTheRequestAsAFormOfTheGuiService) {
    auto popup = std::make_shared<models::CommonPopupMessageModel>();
    popup->Title = "Title";
    popup->Body = "Body";
    popup->Type = 3;
    popup->OptionType = -1;
    popup->Priority = 2;
    popup->ShownDuration = 5;
    popup->isModal = true;
    popup->Stage = round->raised->stage;
    popup->ScreenLock = client::gui::components::LockScreen::create(640, 1136);
    round->raise(CommonActionsCreator::SHOW_POPUP_ACTION, popup);

    // A fatal check, because the next line indexes the first request.
    ASSERT_EQ(gui->requests.size(), 1u);
    const auto& form = *gui->requests[0];
    EXPECT_EQ(form.Title(), "Title");
    EXPECT_EQ(form.Message(), "Body");
    EXPECT_EQ(form.Background(), nullptr);
    EXPECT_EQ(form.MessageType(), 3);
    EXPECT_EQ(form.OptionType(), -1);
    EXPECT_EQ(form.parentMC(), round->raised->stage);
    // The recorded form cannot show its callback, so the counter proves that the request came with
    // one.
    EXPECT_EQ(gui->withCallback, 1);
    EXPECT_EQ(form.MessageLevel(), 2);
    EXPECT_FALSE(form.hideText());
    EXPECT_FALSE(form.Transparent());
    EXPECT_EQ(form.PosX(), -1);
    EXPECT_EQ(form.PosY(), -1);
    EXPECT_TRUE(form.ButtonTexts().empty());
    EXPECT_EQ(form.Rotate(), 0);
    EXPECT_EQ(form.ScreenLocker(), popup->ScreenLock);
    // The logic stays alive through the request that the box keeps for the visible popup.
    EXPECT_EQ(CountedPopupLogic::alive, 1);
}

// The message box hands its callback the pressed button only for yes/no; the report carries it
// for every set of buttons.
TEST_F(CommonPopupShowLogicTest, ReportsThePressedButtonForEveryOptionType) {
    // Each option type brings its own set of buttons; 9 is listed twice to cover both of its
    // answers.
    const std::vector<std::pair<int, std::string>> cases{
        {-1, "ok"}, {1, "no"}, {3, "cancel"}, {7, "reload"}, {9, "playForReal"}, {9, "continueDemo"}};
    Ids expected;
    for (const auto& [optionType, button] : cases) {
        show("Popup", optionType);
        press(button);
        expected.push_back(button + " type 4");
        EXPECT_EQ(CountedPopupLogic::alive, 1) << "the box still holds the closed popup's request";
    }
    EXPECT_EQ(closedReports(), expected);
}

// Traces the levels: 3 is visible, 1 is refused, and a second 3 replaces the first, so an equal
// level is enough to take over. Of the three popups only the last is closed by a button, which
// leaves a single report.
TEST_F(CommonPopupShowLogicTest, ARefusedOrReplacedPopupReleasesItsLogicAndIsNeverReported) {
    show("Notice", -1, 3);
    show("Lower", -1, 1);
    EXPECT_EQ(gui->requests.size(), 2u);
    EXPECT_EQ(CountedPopupLogic::alive, 1) << "the refused popup's logic went with its request";

    show("Replacement", 1, 3);
    EXPECT_EQ(CountedPopupLogic::alive, 1) << "the replaced popup's logic went with the old request";
    press("yes");
    EXPECT_EQ(closedReports(), (Ids{"yes type 4"}));
}

// The refusal of a wager has no level, so a visible notice keeps the screen; the round still
// hears of the refusal.
TEST_F(CommonPopupShowLogicTest, ARefusedWagerUnderAVisibleNoticeStillStopsTheRound) {
    show("Notice", -1, 3);
    // RoundStateLogic wagers the bet from oneBet, so the number passed here does not set the
    // stake.
    round->raise(CommonActionsCreator::MAKE_BET_ACTION, std::make_shared<platform::Number>(1));
    // The answer has to name the command that carried the wager, so the id is read only after the
    // bet was raised. B1 is the bet id that oneBet gives.
    round->receive("<PrimaryWagerResponse CommandId=\"" + round->lastCommandId() +
                   "\" CommandType=\"Response\" GameId=\"G1\"><BetInfo BetId=\"B1\" "
                   "Status=\"INSUFFICIENT_FUNDS\"/></PrimaryWagerResponse>");

    // The notice is the first request and the refusal the second. The form's level of 3 then shows
    // that the notice was not replaced.
    ASSERT_EQ(gui->requests.size(), 2u);
    EXPECT_EQ(gui->requests[1]->Message(), "INSUFFICIENT_FUNDS");
    EXPECT_EQ(gui->form->MessageLevel(), 3);
    EXPECT_EQ(round->state().rejected, 1);
}

// A popup can stay on the stage after its game has gone; closing it then raises nothing.
TEST_F(CommonPopupShowLogicTest, APopupClosedAfterItsGameHasGoneReportsNothing) {
    const client::testing::LogCapture log(
        "net.lumora.online.games.common.mvc.logic.CommonMessageBoxOverlayLogic");
    show("Notice", -1);
    // Only the round is destroyed. The fixture still holds the gui, so the form keeps its button
    // and can be pressed.
    round.reset();
    press("ok");
    // The trail went with the round, so the log is the only evidence left.
    EXPECT_TRUE(log.contains("FINE popup closed after its game had gone: ok"));
}

TEST_F(CommonPopupShowLogicTest, HidingAPopupDoesNothing) {
    show("Notice", -1);
    round->raise(CommonActionsCreator::HIDE_POPUP_ACTION, nullptr);
    EXPECT_TRUE(gui->form->isActive());
}

class CommonRealPlayLogicTest : public CommonPopupShowLogicTest {
protected:
    void SetUp() override {
        CommonPopupShowLogicTest::SetUp();
        // Needs the round's factory, so the base SetUp has to run first. Only the title gets a
        // text; the offer's body therefore shows "Item not found".
        texts = std::make_shared<testing::LocalizationDouble>(round->factory);
        texts->texts["checkRealPlayTitle"] = "Play for real?";
        content::support::MvcLocalization::setLocalizationService2(texts);
    }
    void TearDown() override {
        // The localization service is static and would otherwise still point to this test's double
        // in later tests.
        content::support::MvcLocalization::setLocalizationService2(nullptr);
        CommonPopupShowLogicTest::TearDown();
    }
    // Sets the limit before the startup action, so it is in place whenever the logic reads it.
    // Without the free play action the game counts as real play.
    void startGame(int offerRealPlayAfter, bool funPlay) {
        gui->global->offerRealPlayAfter = offerRealPlayAfter;
        round->raise(CommonActionsCreator::STARTUP_ACTION, nullptr);
        if (funPlay) {
            round->raise(CommonActionsCreator::FREE_PLAY_DETECTED_ACTION,
                         std::make_shared<platform::Text>("Demo play"));
        }
    }
    // The idle counts at which the offer was shown, over that many idles.
    std::vector<int> offersOver(int idles) {
        std::vector<int> offers;
        for (int idle = 1; idle <= idles; ++idle) {
            // A grown request count after the idle action means that this very idle brought the
            // offer; this relies on the popup being requested before raise returns.
            const auto shown = gui->requests.size();
            round->raise(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
            if (gui->requests.size() > shown) {
                offers.push_back(idle);
                // Closes the offer without leaving fun play, so that the next idle starts with no
                // popup open.
                press("continueDemo");
            }
        }
        return offers;
    }
    // Asks the registry for the live logic; the reference cast throws std::bad_cast if its slot
    // holds another class.
    int gamesPlayed() const {
        return dynamic_cast<CommonRealPlayLogic&>(
                   *round->logics->getLogicInstance(CommonLogicCreator::REAL_PLAY_LOGIC_ID))
            .gamesPlayed();
    }

    std::shared_ptr<testing::LocalizationDouble> texts;
};

// With a limit of 3, seven idles bring offers at 3 and 6. The final count of 7 shows that an offer
// does not restart the counting.
TEST_F(CommonRealPlayLogicTest, OffersRealPlayAtEveryThirdIdleInFunPlay) {
    startGame(3, true);
    EXPECT_EQ(offersOver(7), (std::vector<int>{3, 6}));
    const auto& offer = *gui->requests.front();
    EXPECT_EQ(offer.OptionType(), 9);
    EXPECT_EQ(offer.MessageType(), 4);
    EXPECT_EQ(offer.MessageLevel(), 3);
    EXPECT_EQ(offer.parentMC(), round->raised->stage);
    EXPECT_EQ(offer.Title(), "Play for real?");
    EXPECT_EQ(offer.Message(), "Item not found");
    ASSERT_TRUE(offer.ScreenLocker());
    EXPECT_EQ(gamesPlayed(), 7);
}

TEST_F(CommonRealPlayLogicTest, NeverOffersInRealPlayOrWithoutACount) {
    // Real play with a valid limit, then fun play with a zero and a negative one. Six idles would
    // be enough for two offers at a limit of 3.
    for (const auto& [after, funPlay] :
         std::vector<std::pair<int, bool>>{{3, false}, {0, true}, {-2, true}}) {
        // Each case needs its own idle count and an empty request list. The round's destructor
        // leaves the popup and real play slots alone, so the classes from SetUp still serve the
        // new round.
        round.reset();
        gui = std::make_shared<MessageBoxGui>();
        round.emplace(gui);
        startGame(after, funPlay);
        EXPECT_TRUE(offersOver(6).empty()) << after;
        EXPECT_EQ(gamesPlayed(), 6);
    }
}

TEST_F(CommonRealPlayLogicTest, PlayForRealFromAnyPopupReloadsForRealPlay) {
    const client::testing::LogCapture log("net.Lumora.online.client.util.Utils");
    // A limit of 1 makes the first idle bring the offer.
    startGame(1, true);
    round->raise(CommonActionsCreator::GAME_IDLE_ACTION, nullptr);
    press("playForReal");
    show("Any popup", 9);
    press("continueDemo");
    show("Another popup", 9);
    press("playForReal");
    // One reload comes from the offer and one from the last popup; continueDemo in between adds
    // none.
    EXPECT_EQ(log.count("FINE reloadForRealPlay invoked"), 2u);
}

} // namespace
} // namespace games::common::mvc::logic
