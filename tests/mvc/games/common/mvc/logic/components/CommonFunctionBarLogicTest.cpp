/*
 * Checks how the function bar logic and the external options logic turn actions into calls on the
 * GUI services, the page and the browser. Actions are passed straight to handleAction, and the
 * doubles note each outcome as text or as a raised action. The browser opener and the page bridge
 * are shared statics, so the fixture replaces them in SetUp and puts them back in TearDown. The
 * sound controller is static too and is reset after each options test.
 */
#include "mvc/games/common/mvc/logic/components/CommonFunctionBarLogic.h"
#include "mvc/games/common/mvc/logic/options/ExternalOptionsLogic.h"

#include "foundation/client/LogCapture.h"
#include "gui/client/GuiServicesDouble.h"
#include "gui/client/interfaces/gui/OptionsScreenModel.h"
#include "gui/client/interfaces/gui/event/ToolbarEvent.h"
#include "gui/forms/about/AboutFormModel.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/components/ScreenCallback.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageModel.h"
#include "mvc/games/common/mvc/models/CommonPopupMessageResponseModel.h"
#include "mvc/games/common/mvc/sound/CommonSoundsCreator.h"
#include "platform/app/PageBridge.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic::components {
namespace {

using actions::CommonActionsCreator;
using client::interfaces::gui::event::ToolbarEvent;

// Notes GUI calls as short texts in one list, so a test can compare their order and main arguments
// at once. The two addresses can be changed between actions.
class FunctionBarGuiServices : public client::testing::GuiServicesDouble {
public:
    void ShowAboutBox(const std::shared_ptr<forms::about::AboutFormModel>&) override {
        calls.push_back("about");
    }
    std::optional<std::string> CashierLink() const override { return cashier; }
    std::optional<std::string> SelfExclusion() const override { return selfExclusion; }
    void ShowHelpScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>&,
                        std::function<void()>, const std::string& gameName, const std::string&,
                        bool showLicense, const std::optional<std::string>&,
                        const std::optional<std::string>&) override {
        calls.push_back("help " + gameName + (showLicense ? " licence" : " no licence"));
    }
    void hideHelpScreen() override { calls.push_back("hide help"); }
    // Each argument that is present adds a word, so a lost or swapped item changes the text. The
    // callback is called at once with a null event, to show that it was passed through.
    void showOptionsScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>& source,
                           platform::events::Listener callback,
                           const client::interfaces::gui::OptionsScreenModelPtr& optionsConfigModel,
                           bool lock, const std::optional<std::string>& skinName) override {
        calls.push_back(std::string("options") + (source ? " parent" : "") +
                        (optionsConfigModel ? " model" : "") + (lock ? " locked" : "") + " " +
                        skinName.value_or("no skin"));
        if (callback) {
            callback(nullptr);
        }
    }

    std::vector<std::string> calls;
    // The cashier has an address from the start, while self-exclusion has none until a test sets
    // one.
    std::optional<std::string> cashier = "https://casino.example/cashier";
    std::optional<std::string> selfExclusion;
};

// Records what the page is asked to run.
class RecordingPageBridge : public platform::app::PageBridge {
public:
    bool available() const override { return true; }
    bool addCallback(const std::string&, platform::app::PageCallback) override { return true; }
    // Keeps the name alone and drops the arguments, so the tests say nothing about those.
    platform::reflect::Value call(const std::string& name, const platform::app::PageArguments&) override {
        calls.push_back(name);
        return {};
    }
    std::vector<std::string> calls;
};

class CommonFunctionBarLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Replaces the real launcher, so no browser starts. The last argument is the address, and
        // returning true reports a successful launch.
        CommonFunctionBarLogic::Browser =
            std::make_shared<platform::app::BrowserOpener>([this](const std::vector<std::string>& arguments) {
                opened.push_back(arguments.back());
                return true;
            });
        // The bridge is installed by address and belongs to the fixture, so it must be taken out
        // before the fixture ends.
        platform::app::PageBridge::install(&page);
        logic.setService(std::static_pointer_cast<client::interfaces::gui::IGuiServices>(gui));
        // SHOW_CASHIER raised by the logic comes back to it, as its route does.
        logics.onRaise = [this](const std::string& id, const platform::ObjectPtr& model) {
            if (id == CommonActionsCreator::SHOW_CASHIER) {
                logic.handleAction(id, model, nullptr);
            }
        };
    }
    void TearDown() override {
        platform::app::PageBridge::install(nullptr);
        // The replaced opener captured this fixture, so leaving it in the static would let later
        // code call into a destroyed object.
        CommonFunctionBarLogic::Browser = std::make_shared<platform::app::BrowserOpener>();
    }
    // Plays the player's answer to a popup: the message type tells which question was asked, the
    // decision which button was chosen.
    void closed(int messageType, const std::string& decision) {
        auto answer = std::make_shared<models::CommonPopupMessageResponseModel>();
        answer->MessageType = messageType;
        answer->UserDecision = decision;
        logic.handleAction(CommonActionsCreator::POPUP_CLOSED_ACTION, answer, nullptr);
    }
    // The cast is used unchecked, so the property must be a Flag even when the button is hidden.
    bool visibility() {
        return std::dynamic_pointer_cast<platform::Flag>(
                   logic.readProperty(CommonFunctionBarLogic::SELF_EXCLUSION_BUTTON_VISIBILITY_PROPERTY_ID))
            ->value();
    }

    std::shared_ptr<FunctionBarGuiServices> gui = std::make_shared<FunctionBarGuiServices>();
    testing::LogicFactoryDouble logics;
    CommonFunctionBarLogic logic{&logics};
    RecordingPageBridge page;
    std::vector<std::string> opened;
};

TEST_F(CommonFunctionBarLogicTest, ExitAsksOnceWithTheExitQuestion) {
    logic.handleAction(CommonActionsCreator::EXIT_THE_GAME_ACTION, nullptr, nullptr);
    ASSERT_EQ(logics.ids(), std::vector<std::string>{"CommonMVCActions.ShowPopup"});
    auto question = std::dynamic_pointer_cast<models::CommonPopupMessageModel>(logics.raised[0].second);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Title, "Exit The Game");
    EXPECT_EQ(question->Body, "Are you sure you want to exit the game.");
    EXPECT_EQ(question->OptionType, 1);
    // The answers in the next test carry this same number, which is how a closed popup is matched
    // to the exit question.
    EXPECT_EQ(question->Type, 12);
    EXPECT_EQ(question->Stage, logics.stage);
    EXPECT_TRUE(question->ScreenLock);
    EXPECT_FALSE(question->isModal);
}

// Type and decision must fit together. Type 12 closes the page on "yes" alone, and "goToCashier"
// has no effect with it but opens the cashier with type 3.
TEST_F(CommonFunctionBarLogicTest, PopupAnswersCloseThePageOrOpenTheCashierOnce) {
    closed(12, "no");
    EXPECT_TRUE(page.calls.empty());
    closed(12, "goToCashier");
    EXPECT_TRUE(opened.empty());
    closed(12, "yes");
    EXPECT_EQ(page.calls, std::vector<std::string>{"closeWindowCall"});
    EXPECT_TRUE(opened.empty()) << "no script address goes to the browser";

    // The logic does not open the cashier directly. It raises SHOW_CASHIER, onRaise hands that
    // back to it, and the second pass opens the address, so one entry in opened shows that this
    // happens once.
    closed(3, "goToCashier");
    EXPECT_EQ(logics.ids(), std::vector<std::string>{"CommonMVCActions.ShowCashierAction"});
    EXPECT_EQ(opened, std::vector<std::string>{"https://casino.example/cashier"});
}

TEST_F(CommonFunctionBarLogicTest, OnlyWebAddressesOpen) {
    client::testing::LogCapture log(
        "net.lumora.online.games.common.mvc.logic.components.CommonFunctionBarLogic");
    // Three addresses, each tried for the cashier and for self-exclusion, make the six warnings
    // expected below.
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "ftp://casino.example"}) {
        gui->cashier = address;
        gui->selfExclusion = address;
        logic.handleAction(CommonActionsCreator::SHOW_CASHIER, nullptr, nullptr);
        logic.handleAction(CommonActionsCreator::SELF_EXCLUSION_ACTION, nullptr, nullptr);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.atLevel("WARNING").size(), 6u);
    // Plain http is accepted as well as https, and the earlier refusals do not block a later
    // address.
    gui->selfExclusion = "http://regulator.example/exclude";
    logic.handleAction(CommonActionsCreator::SELF_EXCLUSION_ACTION, nullptr, nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"http://regulator.example/exclude"});
}

// The same logic object is asked each time, so the answer must follow the current address and not
// one read earlier.
TEST_F(CommonFunctionBarLogicTest, SelfExclusionButtonShowsOnlyWithAnAddress) {
    gui->selfExclusion.reset();
    EXPECT_FALSE(visibility());
    gui->selfExclusion = "";
    EXPECT_FALSE(visibility());
    gui->selfExclusion = "https://regulator.example";
    EXPECT_TRUE(visibility());
}

TEST_F(CommonFunctionBarLogicTest, AboutNeedsItsModelAndHelpTakesTheListItems) {
    client::testing::LogCapture log(
        "net.lumora.online.games.common.mvc.logic.components.CommonFunctionBarLogic");
    // Without a model the box is not shown, which is why "about" stands only once in the calls at
    // the end.
    logic.handleAction(CommonActionsCreator::SHOW_ABOUT_GUI_ACTION, nullptr, nullptr);
    EXPECT_TRUE(log.contains("WARNING aboutData is not defined in the SHOW_ABOUT request"));
    logic.handleAction(CommonActionsCreator::SHOW_ABOUT_GUI_ACTION,
                       std::make_shared<forms::about::AboutFormModel>(), nullptr);
    // The items are read by position. The third is the game name, and the null in fifth place
    // comes out as "no licence".
    auto fiveItems = std::make_shared<platform::List>(
        std::vector<platform::ObjectPtr>{nullptr, nullptr, std::make_shared<platform::Text>("Quick Win"),
                                         std::make_shared<platform::Text>("Rules"), nullptr});
    logic.handleAction(CommonActionsCreator::SHOW_HELP_ACTION, fiveItems, nullptr);
    logic.handleAction(CommonActionsCreator::SHOW_HELP_ACTION, std::make_shared<platform::Text>("no list"),
                       nullptr);
    EXPECT_EQ(gui->calls, (std::vector<std::string>{"about", "help Quick Win no licence"}));
}

// The items are, in order, the parent, the close callback, the options model, the lock flag and
// the skin name. A null in place of the list opens no screen.
TEST_F(CommonFunctionBarLogicTest, OptionsScreenTakesTheFiveItemsInOrder) {
    bool closedCalled = false;
    auto items = std::make_shared<platform::List>(std::vector<platform::ObjectPtr>{
        std::make_shared<platform::display::Sprite>(),
        std::make_shared<ScreenCallback>([&](const platform::events::EventPtr&) { closedCalled = true; }),
        std::make_shared<client::interfaces::gui::OptionsScreenModel>(),
        std::make_shared<platform::Flag>(true), std::make_shared<platform::Text>("Dark")});
    logic.handleAction(CommonActionsCreator::SHOW_OPTIONS_GUI_ACTION, items, nullptr);
    logic.handleAction(CommonActionsCreator::SHOW_OPTIONS_GUI_ACTION, nullptr, nullptr);
    EXPECT_EQ(gui->calls, std::vector<std::string>{"options parent model locked Dark"});
    EXPECT_TRUE(closedCalled);
}

class ExternalOptionsLogicTest : public ::testing::Test {
protected:
    void TearDown() override { sound::CommonSoundsCreator::SOUND_CONTROLLER_INSTANCE.reset(); }
    // Builds a fresh logic for each option and destroys it afterwards. What lasts from one option
    // to the next is therefore in the GUI double or the static sound controller.
    void option(const std::string& type, const platform::ObjectPtr& value) {
        auto event = std::make_shared<ToolbarEvent>(ToolbarEvent::OPTION_CHANGED);
        event->setDataType(type);
        event->setDataValue(value);
        options::ExternalOptionsLogic logic(&logics);
        logic.setService(std::static_pointer_cast<client::interfaces::gui::IGuiServices>(gui));
        logic.handleAction(CommonActionsCreator::TOOLBAR_OPTION_CHANGED_ACTION, event, nullptr);
        logic.destroy();
    }
    std::shared_ptr<FunctionBarGuiServices> gui = std::make_shared<FunctionBarGuiServices>();
    testing::LogicFactoryDouble logics;
};

TEST_F(ExternalOptionsLogicTest, SoundOptionMutesTheGamePlaySoundsByItsTruthValue) {
    // Constructing the creator sets up the static controller that the next line dereferences, so
    // it has to come first.
    sound::CommonSoundsCreator(std::nullopt, nullptr);
    auto& gamePlay = sound::CommonSoundsCreator::SOUND_CONTROLLER_INSTANCE->SoundController();
    // Each pair is a value and the mute state it should give, which is the opposite of its truth
    // value. The text "false" is true because it has characters, so it does not mute, while the
    // number 0 and null do.
    const std::vector<std::pair<platform::ObjectPtr, bool>> cases = {
        {std::make_shared<platform::Flag>(false), true},
        {std::make_shared<platform::Flag>(true), false},
        {std::make_shared<platform::Number>(0), true},
        {std::make_shared<platform::Text>("false"), false},
        {nullptr, true}};
    for (const auto& [value, muted] : cases) {
        option(ToolbarEvent::SOUND_ENABLED_ENUM, value);
        EXPECT_EQ(gamePlay.isSoundOnMute(), muted);
    }
}

TEST_F(ExternalOptionsLogicTest, AboutOptionShowsAndHidesTheHelpScreen) {
    option(ToolbarEvent::SHOW_ABOUT_BOX, std::make_shared<platform::Flag>(true));
    option(ToolbarEvent::SHOW_ABOUT_BOX, std::make_shared<platform::Flag>(false));
    option("Something else", std::make_shared<platform::Flag>(true));
    // The two spaces after "help" come from an empty game name. The unknown option type leaves no
    // call.
    EXPECT_EQ(gui->calls, (std::vector<std::string>{"help  licence", "hide help"}));
}

} // namespace
} // namespace games::common::mvc::logic::components
