/*
 * Runs the gamble view's mediator through whole gambles: an offer, a colour choice, a result and
 * the close. Tests send actions to the mediator, press its buttons, keys or page calls, move a
 * manual scheduler forward, and compare the action ids raised on a views factory double along with
 * the state of the clips. The fixture wires a real gamble clip on a stage to a panel whose primary
 * button is a double, so the collect handler can be inspected and called. An offer must come
 * before a choice or a result, and the art folder must be set before the clip is created. Sounds,
 * denomination, art folder and page bridge are global.
 */
#include "slotgame/components/gamble/GambleMediator.h"

#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "platform/app/FakePageBridge.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GoldenImage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/input/KeyInput.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/sound/SoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "reels/ui/ButtonController.h"
#include "slotgame/buttonstack/ButtonStack.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/GambleKey.h"
#include "slotgame/common/models/GambleOfferSupport.h"
#include "slotgame/common/models/KeyCommand.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"
#include "slotgame/components/gamble/GambleGui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace components::gamble {
namespace {

using A = common::actions::BrivaneActionCreator;
using common::models::GambleKey;
using common::models::GambleResult;
namespace game = client::interfaces::game::model;

// The panel's primary button as the collect proxy drives it.
class PrimaryButtonDouble : public buttonstack::IButton {
public:
    const ClickHandler& clickHandler() const override { return handler; }
    void setClickHandler(ClickHandler value) override { handler = std::move(value); }
    std::optional<std::string> label() const override { return text; }
    void setLabel(const std::optional<std::string>& value) override { text = value; }
    bool visible() const override { return shown; }
    void setVisible(bool value) override { shown = value; }
    bool enabled() const override { return on; }
    void setEnabled(bool value) override { on = value; }
    // Fixed at false, and the setter ignores its value; the tests here do not look at this state.
    bool active() const override { return false; }
    void setActive(bool) override {}

    ClickHandler handler;
    std::optional<std::string> text;
    bool shown = true;
    bool on = true;
};

// Names every sound that is started.
class RecordingSoundOutput : public platform::sound::SoundOutput {
public:
    std::optional<double> lengthOf(const std::string&) override { return 100; }
    platform::sound::SoundChannelPtr play(const platform::sound::Sound& sound, int, double) override {
        for (const char* name : {"gambleRoll", "gamleWin", "gambleLoose", "gambleSafe", "button"}) {
            // Compares addresses with the panel's sounds, looked up by the names exactly as spelt
            // in the list. A sound that matches none of the five is not recorded.
            if (&sound == common::view::GameSounds::get("panel", name).get()) {
                played.push_back(name);
            }
        }
        // No channel is handed back, so the code that starts a sound has to manage without one.
        return nullptr;
    }
    std::vector<std::string> played;
};

// The result of a step played on the colour; an empty card is left out of the answer.
std::shared_ptr<common::models::GambleResultModel> result(const std::string& outcome, const std::string& card,
                                                          double winAmount,
                                                          std::int32_t colour = GambleKey::RED) {
    // Builds a server answer as the model reads it: the outcome and the card travel as parameters
    // inside the XML text, while the amount is set on the answer itself. TotalWin in the text
    // stays 0 whatever winAmount is, so an amount on show can only come from winAmount.
    game::SecondaryWagerResponseModel answer;
    answer.winAmount(winAmount);
    const std::string cardParameter =
        card.empty() ? "" : "<CustomParameters Name=\"gambleDiceOutcome\" Value=\"" + card + "\"/>";
    answer.AddNamedParameter("SlotGameOutcome",
                             std::make_shared<platform::Text>(
                                 "<Slot><SlotGameOutcome SlotGameId=\"1\" ReelStopPositions=\"0\" "
                                 "TotalWin=\"0\"><CustomParameterList "
                                 "NumOfParameters=\"2\"><CustomParameters Name=\"gambleResult\" Value=\"" +
                                 outcome + "\"/>" + cardParameter +
                                 "</CustomParameterList></SlotGameOutcome></Slot>"));
    return std::make_shared<common::models::GambleResultModel>(answer, colour);
}

class GambleMediatorTest : public ::testing::Test {
protected:
    // Virtual so that a derived fixture can choose the folder. It is called from SetUp and not
    // from a constructor, where the override would not yet be in effect.
    virtual std::string artFolder() const { return std::string(VELBROOK_ASSETS) + "/art"; }
    void SetUp() override {
        // Has to come before the clip is created below, since creation is when the clip's children
        // are built from the art.
        common::view::GameArt::setFolder(artFolder());
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        platform::sound::SoundOutput::install(&sounds);
        // Amounts in the texts depend on this: with 100, a win of 3 is shown as "300".
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
        gui = GambleGui::create();
        // On the stage because the colour keys reach the mediator through it.
        stage->addChild(gui);
        mediator = std::make_unique<GambleMediator>();
        // The views double must be in place before the panel controller is set, as that action
        // already raises one.
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        auto controller = std::make_shared<buttonstack::PanelController>();
        controller->primaryButtonStack = stack;
        mediator->handleAction(A::SET_PANEL_CONTROLLER, controller, nullptr);
        // Drops the action raised while the panel was wired, so each test starts from an empty
        // list.
        views.raised.clear();
    }
    void TearDown() override {
        // The mediator goes first, while the sound output, the denomination and the button it uses
        // are still there. The globals are cleared after it, so that none points into a finished
        // fixture.
        mediator.reset();
        platform::sound::SoundOutput::install(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }
    // Returns only what was raised during this one dispatch, because the list is emptied first.
    // Actions that come later by timer are read with after. The models stay in views.raised until
    // the next call of either helper.
    std::vector<std::string> handle(const std::string& id, const platform::ObjectPtr& model = nullptr) {
        views.raised.clear();
        mediator->handleAction(id, model, nullptr);
        return views.ids();
    }
    // The counterpart of handle for time: returns the actions raised while the clock moves by ms,
    // and forgets those before.
    std::vector<std::string> after(double ms) {
        views.raised.clear();
        scheduler.advance(ms);
        return views.ids();
    }
    // Which light shows: "win", "lose", "safe" or "".
    std::string light() const {
        // The names are joined, so two lights on together give a text such as "winlose" and fail a
        // comparison with either one.
        std::string lit;
        if (gui->gambleHighlightWinGui()->visible())
            lit += "win";
        if (gui->gambleHighlightLooseGui()->visible())
            lit += "lose";
        if (gui->gambleHighlightSafeGui()->visible())
            lit += "safe";
        return lit;
    }
    // The event goes straight to the button, with no pointer position or hit test involved.
    void click(const platform::display::MovieClipPtr& button) {
        button->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }

    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    RecordingSoundOutput sounds;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(640, 1136);
    std::shared_ptr<PrimaryButtonDouble> primary = std::make_shared<PrimaryButtonDouble>();
    std::shared_ptr<buttonstack::ButtonStack> stack = std::make_shared<buttonstack::ButtonStack>(primary);
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<GambleGui> gui;
    std::unique_ptr<GambleMediator> mediator;
};

class GambleMediatorWithoutArtTest : public GambleMediatorTest {
protected:
    std::string artFolder() const override { return "/nonexistent/art"; }
};

TEST_F(GambleMediatorWithoutArtTest, AGambleWhoseArtCannotBeReadRunsDrawnEmpty) {
    // The clip exists but has no children when its art cannot be read.
    EXPECT_EQ(gui->numChildren(), 0);
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    const auto collected = after(60000);
    // The offer still has to end by itself after its minute, or a game without art would hang in
    // the gamble. The action is searched for and not compared as a whole list, as its presence is
    // what matters here.
    EXPECT_NE(std::find(collected.begin(), collected.end(), A::GAMBLE_COLLECT), collected.end());
}

TEST_F(GambleMediatorTest, SetUpHandsTheHiddenClipToThePanel) {
    auto fresh = std::make_unique<GambleMediator>();
    fresh->setViewFactory(&views);
    fresh->setGuiInstance(gui);
    // This controller has no primary button stack; the set-up has to work without one.
    fresh->handleAction(A::SET_PANEL_CONTROLLER, std::make_shared<buttonstack::PanelController>(), nullptr);
    ASSERT_EQ(views.ids(), std::vector<std::string>{A::SET_GAMBLE_GUI});
    // The action carries the very clip that was given, not a copy.
    EXPECT_EQ(views.raised[0].second, gui);
    EXPECT_FALSE(gui->visible());
}

TEST_F(GambleMediatorTest, AnOfferShowsItsAmountsAndCollectsThroughThePrimaryButton) {
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    EXPECT_TRUE(gui->visible());
    EXPECT_EQ(gui->gambleWinGui()->text(), "400");
    EXPECT_EQ(gui->gambleLooseGui()->text(), "100");
    EXPECT_TRUE(gui->diceRollGui()->visible());
    EXPECT_FALSE(gui->diceResultGui()->visible());
    EXPECT_EQ(sounds.played, std::vector<std::string>{"gambleRoll"});
    // An assertion that stops the test, because calling an empty handler below would throw.
    ASSERT_TRUE(primary->handler);
    EXPECT_TRUE(primary->on);
    views.raised.clear();
    // Calls the handler as a press of the primary button would. The collect is raised within the
    // call, together with the click sound.
    primary->handler();
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::GAMBLE_COLLECT});
    EXPECT_EQ(sounds.played.back(), "button");
}

TEST_F(GambleMediatorTest, TheWinAndLoseLightsAlternateDuringTheOfferAndGoOutAtTheChoice) {
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    std::vector<std::string> lights{light()};
    for (int i = 0; i < 3; ++i) {
        // Lights are read at 0, 200, 400 and 600 ms, giving win, lose, win, lose: one change for
        // each 200 ms step.
        scheduler.advance(200);
        lights.push_back(light());
    }
    EXPECT_EQ(lights, (std::vector<std::string>{"win", "lose", "win", "lose"}));
    handle(A::ON_GAMBLE_RED_BLACK_SELECTED, std::make_shared<platform::Number>(GambleKey::RED));
    // Long enough for five more changes at that pace, so a blink that survived the choice would
    // have had time to relight a lamp.
    scheduler.advance(1000);
    EXPECT_EQ(light(), "");
}

TEST_F(GambleMediatorTest, AnOfferLeftAloneCollectsItselfAfterAMinute) {
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    // The limit is exact: nothing through 59999 ms, and the collect at 60000 ms.
    EXPECT_TRUE(after(59999).empty());
    EXPECT_EQ(after(1), std::vector<std::string>{A::GAMBLE_COLLECT});
    EXPECT_EQ(sounds.played, std::vector<std::string>{"gambleRoll"}) << "no click for the automatic collect";
}

// The offer of a restored round plays back the player's stored choice by itself.
TEST_F(GambleMediatorTest, APlayedBackOfferTakesNoInputAndNeverCollectsItself) {
    auto offer = common::testing::gambleOffer();
    // Must be set before the offer is sent, since the mediator decides on input and on the
    // automatic collect while handling it.
    offer->replayed(true);
    handle(A::ANIMATE_GAMBLE_OFFER, offer);
    EXPECT_TRUE(gui->visible());
    EXPECT_FALSE(primary->on) << "COLLECT takes input";
    for (const auto& button : {gui->redButtonGui(), gui->blackButtonGui()}) {
        EXPECT_FALSE(button->mouseEnabled()) << button->name() << " takes the pointer";
    }
    platform::input::KeyInput keys(stage);
    views.raised.clear();
    // The keys go through the real key input on the stage, so this covers a path that the disabled
    // buttons alone would not close.
    keys.keyDown(common::models::KeyCommand::GAMBLE_RED[0]);
    keys.keyDown(common::models::KeyCommand::GAMBLE_BLACK[0]);
    // 70000 ms is past the minute after which an ordinary offer collects itself.
    EXPECT_TRUE(after(70000).empty()) << "the offer took a key or collected itself";
}

TEST_F(GambleMediatorTest, AChoiceOrACollectCancelsTheAutomaticCollect) {
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    handle(A::ON_GAMBLE_RED_BLACK_SELECTED, std::make_shared<platform::Number>(GambleKey::BLACK));
    // The choice ends with its own action within 400 ms. The long wait that follows then shows
    // that the collect timer was stopped and not merely delayed.
    EXPECT_EQ(after(400), std::vector<std::string>{A::GAMBLE_ANIMATION_DONE});
    EXPECT_TRUE(after(70000).empty());

    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    // The second way to end an offer. It also has to take the handler off the primary button,
    // which the panel goes on using after the gamble.
    handle(A::HIDE_GAMBLE);
    EXPECT_FALSE(gui->visible());
    EXPECT_FALSE(primary->handler) << "the collect proxy left the primary button";
    EXPECT_TRUE(after(70000).empty());
}

TEST_F(GambleMediatorTest, AColourButtonSendsItsColourWithTheClickSound) {
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    views.raised.clear();
    click(gui->blackButtonGui());
    ASSERT_EQ(views.ids(), std::vector<std::string>{A::GAMBLE_PLAY_RED_BLACK});
    // The colour travels as a number object, the same form in which ON_GAMBLE_RED_BLACK_SELECTED
    // brings it back.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Number>(views.raised[0].second)->value(), GambleKey::BLACK);
    EXPECT_EQ(sounds.played.back(), "button");
}

TEST_F(GambleMediatorTest, TheResultShowsItsLightCardAndWinThenEnds) {
    // The frame follows from the card: SPADES 1, CLUBS 2, DIAMONDS 3, HEARTS 4 and SAFETY 5. The
    // light follows from the outcome.
    const struct {
        const char* outcome;
        const char* card;
        std::string light;
        int frame;
    } cases[] = {
        {"WIN", "HEARTS", "win", 4},   {"LOSE", "SPADES", "lose", 1},   {"LOSE", "CLUBS", "lose", 2},
        {"WIN", "DIAMONDS", "win", 3}, {"SAFETY", "SAFETY", "safe", 5},
    };
    for (const auto& c : cases) {
        // The cases run on one mediator and one clip, so every offer also has to undo the light,
        // card and frame left by the result before it.
        handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
        handle(A::ON_GAMBLE_RED_BLACK_SELECTED, std::make_shared<platform::Number>(GambleKey::RED));
        // Lets the choice finish first. Otherwise its GAMBLE_ANIMATION_DONE could be mistaken for
        // the one that ends the result.
        scheduler.advance(400);
        const auto raised = handle(A::ANIMATE_GAMBLE_RESULT, result(c.outcome, c.card, 8));
        EXPECT_EQ(light(), c.light) << c.outcome << " " << c.card;
        EXPECT_TRUE(gui->diceResultGui()->visible());
        EXPECT_EQ(gui->diceResultGui()->currentFrame(), c.frame) << c.card;
        EXPECT_FALSE(gui->diceRollGui()->visible());
        // Stops the test unless exactly one action was raised, as the model of the first entry is
        // read next.
        ASSERT_EQ(raised, std::vector<std::string>{A::SET_METER_ACTION});
        auto meter =
            std::dynamic_pointer_cast<games::common::mvc::models::CommonMeterModel>(views.raised[0].second);
        EXPECT_EQ(meter->Type, games::common::mvc::models::CommonMeterModel::WIN_METER);
        // The meter gets the amount as the server gave it, 8, without the denomination applied.
        EXPECT_EQ(meter->Value, 8);
        EXPECT_EQ(after(1750), std::vector<std::string>{A::GAMBLE_ANIMATION_DONE});
    }
}

// A stored step whose colour is not known shows neither colour lit, and only the card its answer
// names: an answer that names none leaves the card face down, its result and amount shown all the
// same.
TEST_F(GambleMediatorTest, AStepWithNoColourLightsNeitherAndShowsOnlyTheCardItsAnswerNames) {
    const struct {
        const char* card;
        bool cardShown;
        // Not read when no card is shown; the 0 only fills the row.
        int frame;
    } cases[] = {{"CLUBS", true, 2}, {"", false, 0}};
    for (const auto& c : cases) {
        auto offer = common::testing::gambleOffer();
        offer->replayed(true);
        handle(A::ANIMATE_GAMBLE_OFFER, offer);
        // NONE is a valid choice here: the step runs on with its usual timing, but both colour
        // buttons go to their disabled frame.
        handle(A::ON_GAMBLE_RED_BLACK_SELECTED, std::make_shared<platform::Number>(GambleKey::NONE));
        EXPECT_EQ(gui->redButtonGui()->currentFrame(), ui::ButtonController::FRAME_DISABLED) << "red lit";
        EXPECT_EQ(gui->blackButtonGui()->currentFrame(), ui::ButtonController::FRAME_DISABLED) << "black lit";
        EXPECT_EQ(after(400), std::vector<std::string>{A::GAMBLE_ANIMATION_DONE});

        const auto raised = handle(A::ANIMATE_GAMBLE_RESULT, result("LOSE", c.card, 0, GambleKey::NONE));
        EXPECT_EQ(light(), "lose") << c.card;
        EXPECT_EQ(gui->diceResultGui()->visible(), c.cardShown) << c.card;
        // Exactly one of the two clips shows. Without a card the rolling clip stays, held on frame
        // 1 as the back of the card.
        EXPECT_EQ(gui->diceRollGui()->visible(), !c.cardShown) << c.card << ": the card's back";
        if (c.cardShown) {
            EXPECT_EQ(gui->diceResultGui()->currentFrame(), c.frame) << c.card;
        } else {
            EXPECT_EQ(gui->diceRollGui()->currentFrame(), 1) << "not the card's back";
            // The frame is read twice, 100 ms apart, because a clip that is still playing could
            // also be on frame 1 at the first look.
            scheduler.advance(100);
            EXPECT_EQ(gui->diceRollGui()->currentFrame(), 1) << "the card's back rolls";
        }
        ASSERT_EQ(raised, std::vector<std::string>{A::SET_METER_ACTION}) << c.card;
        EXPECT_EQ(after(1750), std::vector<std::string>{A::GAMBLE_ANIMATION_DONE}) << c.card;
    }
}

TEST_F(GambleMediatorTest, ASafetyResultShowsTheAmountWonInTheLoseText) {
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    // A copy taken before the result, which overwrites the text. It shows that the later figure is
    // a change and not the offer's own amount.
    const std::string offered = gui->gambleLooseGui()->text();
    handle(A::ON_GAMBLE_RED_BLACK_SELECTED, std::make_shared<platform::Number>(GambleKey::RED));
    // Sent without waiting for the choice's 400 ms, so the result must also be taken while the
    // choice is still being timed.
    handle(A::ANIMATE_GAMBLE_RESULT, result("SAFETY", "SAFETY", 3));
    EXPECT_EQ(offered, "100");
    // The amount won is 3, and the denomination of 100 turns it into "300".
    EXPECT_EQ(gui->gambleLooseGui()->text(), "300");
}

// An answer that names no amount changes no figure: the win meter and the offer's texts keep
// the last the server gave, and the card still shows.
TEST_F(GambleMediatorTest, AResultWithoutAnAmountLeavesTheFiguresShown) {
    // Both outcomes are needed because each writes its amount to a different place: WIN to the win
    // meter, SAFETY to the lose text.
    for (const auto& [outcome, card] : {std::pair{"WIN", "HEARTS"}, std::pair{"SAFETY", "SAFETY"}}) {
        handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
        const std::string win = gui->gambleWinGui()->text();
        const std::string lose = gui->gambleLooseGui()->text();
        handle(A::ON_GAMBLE_RED_BLACK_SELECTED, std::make_shared<platform::Number>(GambleKey::RED));
        scheduler.advance(400);
        // Not a number stands for an amount that was not given. The empty list means that no
        // SET_METER_ACTION was raised, so the meter is not overwritten.
        EXPECT_EQ(handle(A::ANIMATE_GAMBLE_RESULT, result(outcome, card, std::nan(""))),
                  std::vector<std::string>{})
            << outcome;
        EXPECT_TRUE(gui->diceResultGui()->visible()) << outcome;
        EXPECT_EQ(gui->gambleWinGui()->text(), win) << outcome;
        EXPECT_EQ(gui->gambleLooseGui()->text(), lose) << outcome;
        // The result still ends in its usual time; a missing amount must not keep the gamble open.
        EXPECT_EQ(after(1750), std::vector<std::string>{A::GAMBLE_ANIMATION_DONE}) << outcome;
    }
}

TEST_F(GambleMediatorTest, CloseAnswersInsideTheSameDispatch) {
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    // No time is advanced, so the answer has to be raised before handleAction returns. The caller
    // can rely on the view being hidden by then.
    EXPECT_EQ(handle(A::END_GAMBLE_IN_VIEW), std::vector<std::string>{A::GAMBLE_ANIMATION_DONE});
    EXPECT_FALSE(gui->visible());
}

TEST_F(GambleMediatorTest, TheColourKeysActOnlyOnTheStageAndOnlyDuringTheOffer) {
    platform::input::KeyInput keys(stage);
    const auto R = common::models::KeyCommand::GAMBLE_RED[0];
    const auto B = common::models::KeyCommand::GAMBLE_BLACK[0];
    keys.keyDown(R);
    EXPECT_TRUE(views.ids().empty()) << "between gambles";

    // The offer itself raises nothing, which is why the list can still be expected to be empty
    // after the first key below.
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    auto field = std::make_shared<platform::display::TextField>();
    stage->addChild(field);
    // With a text field in focus the key belongs to the text being typed and must not place a bet
    // on a colour.
    stage->setFocus(field);
    keys.keyDown(B);
    EXPECT_TRUE(views.ids().empty()) << "while a text control holds the focus";
    stage->setFocus(nullptr);

    // The same key now works, which shows that the press swallowed before did not use up the
    // offer. One entry in the list means that only this press counted.
    keys.keyDown(B);
    ASSERT_EQ(views.ids(), std::vector<std::string>{A::GAMBLE_PLAY_RED_BLACK});
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Number>(views.raised[0].second)->value(), GambleKey::BLACK);

    handle(A::ON_GAMBLE_RED_BLACK_SELECTED, std::make_shared<platform::Number>(GambleKey::BLACK));
    views.raised.clear();
    keys.keyDown(R);
    EXPECT_TRUE(views.ids().empty()) << "after the choice";
}

TEST_F(GambleMediatorTest, APageCanPressAColourOnlyWhileItIsEnabled) {
    platform::app::FakePageBridge page;
    // Installed before the mediator is wired to its panel, as by the end of that step the two
    // names must be registered with the page.
    platform::app::PageBridge::install(&page);
    auto withPage = std::make_unique<GambleMediator>();
    withPage->setViewFactory(&views);
    withPage->setGuiInstance(GambleGui::create());
    withPage->handleAction(A::SET_PANEL_CONTROLLER, std::make_shared<buttonstack::PanelController>(),
                           nullptr);
    ASSERT_TRUE(page.registered("red"));
    ASSERT_TRUE(page.registered("black"));
    views.raised.clear();
    // The call is registered from the start but does nothing until an offer enables the colour.
    page.invoke("red");
    EXPECT_TRUE(views.ids().empty());
    withPage->handleAction(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer(), nullptr);
    views.raised.clear();
    page.invoke("red");
    EXPECT_EQ(views.ids(), std::vector<std::string>{A::GAMBLE_PLAY_RED_BLACK});
    // The mediator goes while the bridge it registered with is still installed; only then is the
    // bridge taken away.
    withPage.reset();
    platform::app::PageBridge::install(nullptr);
}

TEST_F(GambleMediatorTest, TheViewCanGoWhileItsOfferBlinksAndItsChoiceIsTimed) {
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    handle(A::ON_GAMBLE_RED_BLACK_SELECTED, std::make_shared<platform::Number>(GambleKey::RED));
    // Follows the choice with no time between them, so the view is taken down with a second offer
    // blinking right after a choice was timed.
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    mediator->destroy();
    mediator.reset();
    // Covers both the 400 ms of a choice and the minute of an offer. A timer left running would
    // raise an action here or reach into the destroyed mediator.
    EXPECT_TRUE(after(70000).empty());
    // The button belongs to the fixture and outlives the view, so a handler left on it could call
    // into a mediator that is gone.
    EXPECT_FALSE(primary->handler) << "the collect proxy left the primary button with its view";
}

// A page bridge that reports no hosting page, as on the desktop.
class AbsentPage : public platform::app::FakePageBridge {
public:
    bool available() const override { return false; }
};

// The bridge itself could take registrations, as it inherits the fake one, so the empty result
// comes from the mediator asking whether a page is available.
TEST_F(GambleMediatorTest, WithoutAPageNothingIsOfferedToOne) {
    AbsentPage page;
    platform::app::PageBridge::install(&page);
    auto withoutPage = std::make_unique<GambleMediator>();
    withoutPage->setViewFactory(&views);
    withoutPage->setGuiInstance(GambleGui::create());
    withoutPage->handleAction(A::SET_PANEL_CONTROLLER, std::make_shared<buttonstack::PanelController>(),
                              nullptr);
    EXPECT_FALSE(page.registered("red"));
    EXPECT_FALSE(page.registered("black"));
    withoutPage.reset();
    platform::app::PageBridge::install(nullptr);
}

// What the player sees of an offer: the amounts, the rolling card and the lit win lamp.
TEST_F(GambleMediatorTest, AnOfferLooksAsDrawn) {
    handle(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer());
    // The stage and the bitmap have the same size, so the whole stage is compared.
    auto picture = std::make_shared<platform::display::Stage>(600, 300);
    // Holds the rolling card on a fixed frame so that the picture is the same on every run. The
    // clock is not moved either, which keeps the blink in its first phase, with the win light on.
    gui->diceRollGui()->gotoAndStop(1);
    picture->addChild(gui);
    platform::display::BitmapData bitmap(600, 300, false, 0);
    platform::display::Renderer().renderStage(*picture, bitmap);
    EXPECT_TRUE(platform::display::testing::matchesGolden(bitmap, "gamble_offer"));
}

} // namespace
} // namespace components::gamble
