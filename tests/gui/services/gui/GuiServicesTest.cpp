/*
 * Checks the message, configuration, deposit, parameter and about-box duties of GuiServices with
 * the real forms on a display tree. Requests go through showMessage(), which returns an id of zero
 * or more for a popup that was accepted; the fixture keeps the last such id and uses it to find
 * the box, whose buttons the tests then click. Configuration events are recorded together with the
 * message level at that moment, which reveals whether a popup was already up. Stage clip, versions
 * and global parameters live in the VariableHolder singleton, so the fixture clears them
 * afterwards.
 */
#include "gui/services/gui/GuiServices.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "gui/client/interfaces/gui/event/ContentConfigurationEvent.h"
#include "gui/forms/about/AboutFormModel.h"
#include "gui/forms/winForm/PlayerViewSupport.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEngine.h"
#include "platform/display/TextField.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/TestScheduler.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using client::interfaces::enums::MessageTypes;
using client::interfaces::enums::OptionTypes;
using client::interfaces::gui::ConfigFormModel;
using client::interfaces::gui::MessageLevelsEnum;
using client::interfaces::gui::event::ContentConfigurationEvent;
using client::settings::VariableHolder;
using forms::about::AboutForm;
using services::gui::GuiServices;

namespace {

// Service instances are separate, but the component registry and the scheduler behind them are
// shared. Tests use this to get a service without earlier popups or a running configuration.
std::shared_ptr<GuiServices> makeService() {
    return std::make_shared<GuiServices>(services::gui::components::ComponentRegistry::instance(),
                                         client::testing::testScheduler());
}

class GuiServicesTest : public forms::winform::test::WinFormFixture {
protected:
    void SetUp() override {
        WinFormFixture::SetUp();
        VariableHolder::getInstance().StageMC(stageClip);
        for (const auto& type :
             {ContentConfigurationEvent::CONFIGURATION_STARTED, ContentConfigurationEvent::CONFIGURING_ITEM,
              ContentConfigurationEvent::HIDE_CONFIGURATION_PROGRESS}) {
            // The two lists grow together, so levelsAtEvent[i] is the message level seen while
            // events[i] was being dispatched. Asking for the level later would not show what came
            // first.
            service->addEventListener(type, [this](const platform::events::EventPtr& event) {
                events.push_back(std::dynamic_pointer_cast<ContentConfigurationEvent>(event));
                levelsAtEvent.push_back(service->getLastMessageLevel());
            });
        }
    }
    // Undoes what the tests of this class may have put into the singleton, whether or not a given
    // test did. The base class is torn down last, the reverse of SetUp().
    void TearDown() override {
        auto& holder = VariableHolder::getInstance();
        holder.StageMC(nullptr);
        holder.globalConfig(nullptr);
        holder.ClientVersion(std::nullopt);
        holder.ServerVersion(std::nullopt);
        holder.AboutURL(std::nullopt);
        WinFormFixture::TearDown();
    }

    static client::interfaces::gui::ConfigFormModelPtr popup(int messageType, int level = 1) {
        auto request = std::make_shared<ConfigFormModel>("Title", "Text", nullptr, messageType, -1);
        request->setMessageLevel(level);
        return request;
    }
    // Dispatches the click straight to the target, with no position or hit test involved.
    static void press(const platform::display::DisplayObjectPtr& target) {
        target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
    std::vector<std::string> types() const {
        std::vector<std::string> result;
        for (const auto& event : events) {
            result.push_back(event->type());
        }
        return result;
    }
    // A refused request returns a negative id and leaves lastId alone, so shownBox() goes on
    // finding the popup accepted before it.
    int show(const client::interfaces::gui::ConfigFormModelPtr& request) {
        const int id = service->showMessage(request);
        if (id >= 0) {
            lastId = id;
        }
        return id;
    }
    // Looks the box up anew on each call. The result is null when the service no longer knows the
    // id or the form is not a WinForm.
    std::shared_ptr<forms::winform::WinForm> shownBox() const {
        return std::dynamic_pointer_cast<forms::winform::WinForm>(service->getMessageReference(lastId));
    }

    std::shared_ptr<platform::display::Sprite> stageClip = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<GuiServices> service = makeService();
    std::vector<std::shared_ptr<ContentConfigurationEvent>> events;
    std::vector<int> levelsAtEvent;
    int lastId = -1;
};

} // namespace

// Two error popups follow one started configuration, but only the first sends the hide event: the
// running state ends with it.
TEST_F(GuiServicesTest, AnErrorPopupHidesARunningConfigurationsProgressOnceBeforeItShows) {
    service->configurationStarted(3);
    show(popup(MessageTypes::ERROR_MESSAGE));
    show(popup(MessageTypes::ERROR_MESSAGE));

    ASSERT_EQ(types(), (std::vector<std::string>{ContentConfigurationEvent::CONFIGURATION_STARTED,
                                                 ContentConfigurationEvent::HIDE_CONFIGURATION_PROGRESS}));
    EXPECT_EQ(events[0]->ItemsCount(), 3);
    EXPECT_EQ(events[0]->ItemsLoaded(), 0);
    const auto& hide = events[1];
    // The hide event carries zero counts and no item name, not the three items of the
    // configuration it ends.
    EXPECT_EQ(hide->ItemsCount(), 0);
    EXPECT_EQ(hide->ItemsLoaded(), 0);
    EXPECT_EQ(hide->CurrentItemName(), std::nullopt);
    // Level -1 means that no popup is up. Index 1 belongs to the hide event, so the progress is
    // gone before the box appears.
    EXPECT_EQ(levelsAtEvent[1], -1) << "no popup on screen yet";
    EXPECT_NE(shownBox(), nullptr);
}

TEST_F(GuiServicesTest, EachStartedItemIsCountedAndTheLastEndsTheConfiguration) {
    service->configurationStarted(3);
    for (const auto* name :
         {"Loading localization...", "Loading components...", "Configuring game contents..."}) {
        service->configuringComponentStarted(name);
    }
    // With the third of three items the configuration counts as finished, so this error finds
    // nothing to hide. That is why four events are expected: one start and three items.
    show(popup(MessageTypes::ERROR_MESSAGE));

    ASSERT_EQ(events.size(), 4U);
    const std::vector<std::string> names{"Loading localization...", "Loading components...",
                                         "Configuring game contents..."};
    // events[0] is the start, so item i is at index i while its name is at i - 1. ItemsLoaded
    // already includes the item just started: the first reports 1 of 3.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(events[i]->type(), ContentConfigurationEvent::CONFIGURING_ITEM);
        EXPECT_EQ(events[i]->ItemsCount(), 3);
        EXPECT_EQ(events[i]->ItemsLoaded(), i);
        EXPECT_EQ(events[i]->CurrentItemName(), names[i - 1]);
    }
}

TEST_F(GuiServicesTest, OnlyAnErrorPopupDuringAConfigurationHidesTheProgress) {
    // One row per combination of running configuration and message type. The fatal error row
    // matters most: it is no ERROR_MESSAGE, so it leaves the progress alone.
    struct Case {
        const char* what;
        bool started;
        int messageType;
        bool hides;
    };
    const std::vector<Case> cases{
        {"error before any configuration", false, MessageTypes::ERROR_MESSAGE, false},
        {"fatal error during a configuration", true, MessageTypes::FATAL_ERROR_MESSAGE, false},
        {"warning during a configuration", true, MessageTypes::WARNING_MESSAGE, false},
        {"plain message during a configuration", true, MessageTypes::PLAIN_MESSAGE, false},
        {"error during a configuration", true, MessageTypes::ERROR_MESSAGE, true},
    };
    for (const auto& c : cases) {
        // A new service per case, because both the running configuration and an open popup would
        // carry over and change the outcome of the next row.
        auto fresh = makeService();
        int hidden = 0;
        fresh->addEventListener(ContentConfigurationEvent::HIDE_CONFIGURATION_PROGRESS,
                                [&](const platform::events::EventPtr&) { ++hidden; });
        if (c.started) {
            fresh->configurationStarted(3);
        }
        fresh->showMessage(popup(c.messageType));
        EXPECT_EQ(hidden, c.hides ? 1 : 0) << c.what;
    }
}

TEST_F(GuiServicesTest, AnErrorPopupRefusedByLevelStillHidesTheProgress) {
    // An open popup of level FATAL_ERROR is the precondition; without it the ERROR popup below
    // would be accepted.
    ASSERT_GE(show(popup(MessageTypes::PLAIN_MESSAGE, MessageLevelsEnum::FATAL_ERROR)), 0);
    service->configurationStarted(2);
    // -2 is the answer to a refused request. The hide event is sent all the same, so hiding does
    // not depend on the popup being accepted, and the level stays that of the box already up.
    EXPECT_EQ(service->showMessage(popup(MessageTypes::ERROR_MESSAGE, MessageLevelsEnum::ERROR)), -2);
    EXPECT_EQ(types().back(), ContentConfigurationEvent::HIDE_CONFIGURATION_PROGRESS);
    EXPECT_EQ(service->getLastMessageLevel(), MessageLevelsEnum::FATAL_ERROR);
}

TEST_F(GuiServicesTest, TheLastMessageLevelFollowsThePopupOnScreen) {
    EXPECT_EQ(service->getLastMessageLevel(), -1);
    // A null request is refused with the same -2 and changes nothing on screen.
    EXPECT_EQ(service->showMessage(nullptr), -2);
    const int id = show(popup(MessageTypes::PLAIN_MESSAGE, MessageLevelsEnum::ERROR));
    EXPECT_EQ(service->getLastMessageLevel(), MessageLevelsEnum::ERROR);
    EXPECT_NE(service->getMessageReference(id), nullptr);
    EXPECT_EQ(service->getMessageReference(id + 1), nullptr);
    // Clicking the box's button closes it, and the level falls back to -1 without a call to
    // hideMessage().
    click(buttonsOf(*shownBox()).at(0));
    EXPECT_EQ(service->getLastMessageLevel(), -1);
    // With no popup left this call has nothing to close and must simply return.
    service->hideMessage();
    EXPECT_EQ(service->getMessageReference(id), nullptr);
}

TEST_F(GuiServicesTest, ButtonLabelsReachTheSharedMessageBox) {
    // Labels are set before the box is shown and are keyed by button name; "ok" is the one button
    // of this box, so its text field must read "Weiter".
    service->addButtonLabels({{"ok", "Weiter"}});
    show(popup(MessageTypes::PLAIN_MESSAGE));
    const auto buttons = buttonsOf(*shownBox());
    ASSERT_EQ(buttons.size(), 1U);
    const auto label =
        std::dynamic_pointer_cast<platform::display::TextField>(buttons[0]->getChildByName("text_txt"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Weiter");
}

TEST_F(GuiServicesTest, OnlyTheStoredDepositHandlerIsRemoved) {
    client::testing::LogCapture log("net.Lumora.online.client.gui.GuiServices");
    std::vector<std::string> calls;
    // Handlers are passed as shared pointers because std::function objects cannot be compared with
    // each other. The pointer gives a handler the identity by which it can be removed.
    const auto stored = std::make_shared<const std::function<void(const platform::events::EventPtr&)>>(
        [&](const platform::events::EventPtr& event) { calls.push_back(event->type()); });
    const auto other = std::make_shared<const std::function<void(const platform::events::EventPtr&)>>(
        [&](const platform::events::EventPtr&) { calls.push_back("other"); });

    // No handler is stored yet, so this call reaches nobody. It must not fail, nor be made up for
    // when a handler is added later.
    service->showDepositWindow();
    service->addDepositEventListener(stored);
    // A different pointer removes nothing: a warning is logged and the stored handler still
    // receives the next call. The spelling in the expected line has to match the logged text
    // exactly.
    service->removeDepositEventListener(other);
    service->showDepositWindow();
    EXPECT_EQ(calls, (std::vector<std::string>{platform::input::MouseEvent::CLICK}));
    EXPECT_TRUE(log.contains("WARNING DEposit function event listener not removed correctly"));

    service->removeDepositEventListener(stored);
    // After removal by the right pointer the count stays at 1, the single delivery from before.
    service->showDepositWindow();
    EXPECT_EQ(calls.size(), 1U);
}

TEST_F(GuiServicesTest, TheGlobalParametersAreOneSharedRecord) {
    const auto first = service->getGlobalParameters();
    ASSERT_NE(first, nullptr);
    first->offerRealPlayAfter = 12;
    EXPECT_EQ(service->getGlobalParameters(), first);
    // A value set through one service is visible through another, so the record belongs to the
    // process and not to a service.
    EXPECT_EQ(makeService()->getGlobalParameters()->offerRealPlayAfter, 12);

    auto hosted = std::make_shared<client::interfaces::gui::model::GlobalConfigModel>();
    // A configuration set in VariableHolder takes precedence at the next call, so callers should
    // ask again and not hold on to an earlier pointer.
    VariableHolder::getInstance().globalConfig(hosted);
    EXPECT_EQ(service->getGlobalParameters(), hosted);
}

TEST_F(GuiServicesTest, TheDefaultTextFormatTakesTheDefaultsForWhatIsLeftOut) {
    // Calls go through the interface type because that is how callers see the service; C++ picks
    // default arguments by the static type of the object expression.
    const client::interfaces::gui::IGuiServices& gui = *service;
    const auto format = gui.DefaultTextFormat();
    EXPECT_EQ(format.color, 4194304U);
    EXPECT_EQ(format.size, 28);
    EXPECT_EQ(format.bold, false);
    EXPECT_EQ(gui.DefaultTextFormat(0xFF0000).size, 28);
}

TEST_F(GuiServicesTest, RestoreNoticesShowTheirTextsAtTheirLevelOverTheirOwnOverlay) {
    // Joins class and id in the answer, so the texts found in the box show which class was asked
    // as well as which id.
    service->setNoticeTexts(
        [](const std::string& textClass, const std::string& id) { return textClass + ":" + id; });
    int closedCalls = 0;
    lastId = service->showMessage(client::interfaces::restore::IRestoreNotices::Popup{
        "restoreStartedTitle", "restoreStartedBody", MessageTypes::INFORMATION_MESSAGE,
        OptionTypes::DEFAULT_OPTION, "NOTIFICATION", 0.7, [&] { ++closedCalls; }, nullptr, "mvcContent"});
    ASSERT_GE(lastId, 0);
    EXPECT_EQ(service->getLastMessageLevel(), MessageLevelsEnum::NOTIFICATION);
    const auto box = shownBox();
    EXPECT_EQ(box->MessageType(), MessageTypes::INFORMATION_MESSAGE);
    EXPECT_EQ(box->getOptionType(), OptionTypes::DEFAULT_OPTION);

    std::vector<std::string> texts;
    // Walks the whole tree below the box, since the texts may sit at any depth. It is a
    // std::function because the lambda calls itself; a node without a child list ends the descent.
    std::function<void(const platform::display::DisplayObject&)> collect = [&](const auto& node) {
        if (const auto* field = dynamic_cast<const platform::display::TextField*>(&node)) {
            texts.push_back(field->text());
        }
        if (const auto* children = node.childList()) {
            for (const auto& child : *children) {
                collect(*child);
            }
        }
    };
    collect(*box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "mvcContent:restoreStartedTitle"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "mvcContent:restoreStartedBody"), texts.end());

    // Children are drawn in index order, so the overlay at 0 lies beneath the box at 1 and covers
    // the rest of the stage.
    ASSERT_EQ(stageClip->numChildren(), 2);
    const auto lock =
        std::dynamic_pointer_cast<client::gui::components::LockScreen>(stageClip->getChildAt(0));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->width(), client::util::Constants::STAGE_WIDTH);
    EXPECT_EQ(lock->height(), client::util::Constants::STAGE_HEIGHT);
    EXPECT_EQ(stageClip->getChildAt(1), box);

    // The callback given with the notice runs once when its button closes the box.
    click(buttonsOf(*box).at(0));
    EXPECT_EQ(closedCalls, 1);
}

// A restore notice as the player sees it, measured with the font it is drawn in. A landscape game draws
// itself turned on the stage and is seen turned back; there the notice turned by its rotation stands
// upright, as the game's own turned fields do, with its frame, its OK and its texts whole. A notice left
// unturned in such a game would stand sideways.
TEST_F(GuiServicesTest, ARestoreNoticeTurnedByItsRotationStandsUprightWithTheGame) {
    struct Case {
        const char* what;
        int contentTurn;
        int rotation;
        bool upright;
    };
    // The first two rows turn the notice exactly as far as the content, 90 with 90 and 0 with 0.
    // The third leaves out the turn and is expected to fail the upright check, which proves that
    // the check can tell the difference.
    const std::vector<Case> cases{{"a landscape game's notice", 90, 90, true},
                                  {"a portrait game's notice", 0, 0, true},
                                  {"an unturned notice in a landscape game", 90, 0, false}};
    platform::display::TextEngine::setCurrent(nullptr);
    const std::map<std::string, std::string> texts{
        {"restoreStartedTitle", "Unfinished game"},
        {"restoreStartedBody", "You have an unfinished game. It will now be completed."}};
    for (const auto& c : cases) {
        auto stage = std::make_shared<platform::display::Stage>(640, 1136);
        stage->setContentTurn(c.contentTurn);
        auto clip = std::make_shared<platform::display::Sprite>();
        stage->addChild(clip);
        VariableHolder::getInstance().StageMC(clip);
        // The yardstick: a field of the game's art, whose landscape class is turned to fill the stage.
        auto gameArt = std::make_shared<platform::display::Sprite>();
        gameArt->setRotation(c.contentTurn);
        // A turn of 90 degrees about the origin moves the art to x from -640 to 0. Shifting it by
        // the stage width of 640 brings it back to 0 to 640.
        gameArt->setX(c.contentTurn == 90 ? 640 : 0);
        auto gameField = std::make_shared<platform::display::TextField>();
        gameField->setText("WIN");
        gameArt->addChild(gameField);
        clip->addChild(gameArt);
        // Makes sure the yardstick itself reads upright before the notice is judged by the same
        // stage; otherwise a result for the notice would mean nothing.
        ASSERT_TRUE(forms::winform::test::readsUpright(*stage, *gameField)) << c.what;

        // Replaces the fixture's service, so the box from the previous case, which sits on an
        // older clip, cannot refuse or affect this one.
        service = makeService();
        service->setNoticeTexts([&texts](const std::string&, const std::string& id) { return texts.at(id); });
        auto popup = client::interfaces::restore::IRestoreNotices::Popup{"restoreStartedTitle",
                                                                         "restoreStartedBody",
                                                                         MessageTypes::INFORMATION_MESSAGE,
                                                                         OptionTypes::DEFAULT_OPTION,
                                                                         "NOTIFICATION",
                                                                         0,
                                                                         nullptr};
        popup.rotation = c.rotation;
        lastId = service->showMessage(popup);
        ASSERT_GE(lastId, 0) << c.what;
        const auto seen = forms::winform::test::standsUprightAndWhole(
            *stage, *shownBox(), texts.at(popup.titleId), texts.at(popup.messageId));
        // The result is compared and not asserted directly, because one case needs it to be false.
        // Its message says which part of the check decided.
        EXPECT_EQ(bool(seen), c.upright) << c.what << ": " << seen.message();
    }
}

TEST_F(GuiServicesTest, ARestoreQuestionAnswersWithThePressedButton) {
    std::vector<std::string> answers;
    const auto ask = [&] {
        lastId = service->showMessage(client::interfaces::restore::IRestoreNotices::Popup{
            "restoreComplitedTitle", "restoreCompletedBody", MessageTypes::QUESTION_MESSAGE,
            OptionTypes::YES_NO_OPTION, "NOTIFICATION", 0, nullptr,
            [&](const std::string& button) { answers.push_back(button); }});
    };
    ask();
    // Button 1 is clicked first and button 0 second, so the answers come as "no", "yes". The click
    // also closes the question, which makes room for the next ask().
    click(buttonsOf(*shownBox()).at(1));
    ask();
    click(buttonsOf(*shownBox()).at(0));
    EXPECT_EQ(answers, (std::vector<std::string>{"no", "yes"}));
}

TEST_F(GuiServicesTest, AWaitForTheScreenEndsWhenThePopupOnItIsClosedOrHiddenNotWhenReplaced) {
    const auto notice = [](const std::string& level) {
        return client::interfaces::restore::IRestoreNotices::Popup{
            "t", "m", MessageTypes::INFORMATION_MESSAGE, OptionTypes::DEFAULT_OPTION, level, 0, nullptr};
    };
    int runs = 0;
    // With no popup up there is nothing to wait for, and the callback runs inside the call.
    service->whenShownPopupCloses([&] { ++runs; });
    EXPECT_EQ(runs, 1) << "nothing on screen: at once";

    lastId = service->showMessage(notice("ERROR"));
    // NOTIFICATION ranks below the ERROR popup on screen, so it is refused and the wait registered
    // next applies to the ERROR popup.
    EXPECT_EQ(service->showMessage(notice("NOTIFICATION")), -2);
    service->whenShownPopupCloses([&] { ++runs; });
    // FATAL_ERROR outranks ERROR and takes its place. The wait is for the screen to become free,
    // not for one particular box, so it stays pending until the new box is closed.
    lastId = service->showMessage(notice("FATAL_ERROR"));
    EXPECT_EQ(runs, 1) << "replaced, the screen is still taken";
    click(buttonsOf(*shownBox()).at(0));
    EXPECT_EQ(runs, 2);

    lastId = service->showMessage(notice("SERVER_ERROR"));
    service->whenShownPopupCloses([&] { ++runs; });
    // Only the id of the popup on screen hides it. A stale or foreign id must not end the wait, so
    // the count stays at 2 until the right id is passed.
    service->hideMessage(lastId + 1);
    EXPECT_EQ(runs, 2) << "another id hides nothing";
    service->hideMessage(lastId);
    EXPECT_EQ(runs, 3);
}

TEST_F(GuiServicesTest, TheAboutBoxIsCentredAtScaleSixTenthsOverItsOverlayWithTheGlobalVersions) {
    auto& holder = VariableHolder::getInstance();
    holder.ClientVersion("1.0.14612.3335");
    holder.ServerVersion("7.2");
    holder.AboutURL("https://dev.example");
    auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    // The clip has to be on a stage here, because the keyboard focus checked below is kept by the
    // stage.
    stage->addChild(stageClip);
    auto model = std::make_shared<forms::about::AboutFormModel>();
    // This value must lose to the version in VariableHolder, as the client field checked below
    // shows.
    model->setClientVersionValue("ignored");

    service->ShowAboutBox(model);

    ASSERT_EQ(stageClip->numChildren(), 2);
    const auto form = std::dynamic_pointer_cast<AboutForm>(stageClip->getChildAt(1));
    ASSERT_NE(form, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<client::gui::components::LockScreen>(stageClip->getChildAt(0)),
              nullptr);
    EXPECT_DOUBLE_EQ(form->scaleX(), 0.6);
    EXPECT_DOUBLE_EQ(form->scaleY(), 0.6);
    EXPECT_DOUBLE_EQ(form->x(), 207.5);
    EXPECT_DOUBLE_EQ(form->y(), 496);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->_clientValue->text(), "1.0.14612.3335");
    EXPECT_EQ(form->_serverValue->text(), "7.2");
    // The address is shown without its scheme: only what follows the "://" remains.
    EXPECT_EQ(form->_developerValue->text(), "dev.example");
    EXPECT_EQ(stage->focus(), form->_OKButton);

    // Closing takes away both the form and its overlay, leaving the clip empty.
    press(form->_OKButton);
    EXPECT_EQ(stageClip->numChildren(), 0);

    // Works without a model too. Two children again, not three, show that no overlay piles up over
    // repeated openings.
    service->ShowAboutBox();
    EXPECT_EQ(stageClip->numChildren(), 2) << "the overlay is reused";
}
