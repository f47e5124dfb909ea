/*
 * Checks how GuiServices loads, configures, places and shows the help and options screens. The
 * fixture registers creators for doubles in its own ComponentRegistry; the service asks for them
 * by name, and they arrive only when the test scheduler runs, so a test makes a request, calls
 * runLoop() and then reads what the doubles recorded. Screens are shown on the clip stored in the
 * process-wide VariableHolder, which is set before and cleared after a test. Other cases cover
 * components loaded for a foreign receiver and the behaviour after stopContent().
 */
#include "gui/services/gui/GuiServices.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "gui/client/interfaces/gui/ComponentsEnum.h"
#include "gui/client/interfaces/gui/OptionsScreenEvent.h"
#include "gui/services/gui/components/CommonComponent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using client::gui::components::LockScreen;
using client::interfaces::gui::ComponentsEnum;
using client::interfaces::gui::OptionsScreenEvent;
using client::settings::VariableHolder;
using client::util::Constants;
using services::gui::GuiServices;

namespace {

// A screen component of 400 × 300 that is ready as soon as it is initialised.
class SizedComponent : public services::gui::components::CommonComponent {
public:
    // The filled rectangle gives the component its measurable size. Creators must call this before
    // returning the screen, since the expected position is derived from that size.
    void draw() {
        auto area = std::make_shared<platform::display::Shape>();
        area->graphics().beginFill(0x000000);
        area->graphics().drawRect(0, 0, 400, 300);
        area->graphics().endFill();
        addChild(area);
    }
};

// Stands in for the help screen and keeps the arguments of each configure() call in order, so a
// test can tell a repeated configuration from a second load.
class HelpScreenDouble : public SizedComponent, public client::interfaces::gui::IHelpScreen {
public:
    struct Configured {
        std::string gameName;
        std::string helpText;
        platform::display::Point lock;
        // Weak: the parent holds the screen.
        std::weak_ptr<platform::display::DisplayObjectContainer> parent;
        bool showLicence;
        std::optional<std::string> link;
    };
    std::string GameName() const override { return {}; }
    void setGameName(const std::string&) override {}
    std::string HelpText() const override { return {}; }
    void setHelpText(const std::string&) override {}
    void configure(const std::string& gameName, const std::string& helpText,
                   const client::gui::components::LockScreenPtr& lock,
                   const platform::display::DisplayObjectContainerPtr& parent, bool showLicence,
                   const std::optional<std::string>& link) override {
        // Keeps only the size of the lock, not the lock itself, so recording a call does not
        // prolong the lock's life.
        configured.push_back(
            {gameName, helpText, {lock->width(), lock->height()}, parent, showLicence, link});
    }
    void remove() override { ++removed; }

    std::vector<Configured> configured;
    int removed = 0;
};

// Writes configure() and show() into one list of strings, which makes their relative order
// testable. The getters return fixed values and the setters do nothing.
class OptionsScreenDouble : public SizedComponent, public client::interfaces::gui::IOptionsScreen {
public:
    bool SoundValue() const override { return true; }
    void setSoundValue(bool) override {}
    bool SoundValueStream() const override { return true; }
    void setSoundValueStream(bool) override {}
    bool SoundValueAmbience() const override { return true; }
    void setSoundValueAmbience(bool) override {}
    bool FeedValue() const override { return true; }
    void setFeedValue(bool) override {}
    int DecisionStrategy() const override { return 0; }
    void setDecisionStrategy(int) override {}
    std::string StreamQ() const override { return "HIGH"; }
    void configure(const client::interfaces::gui::OptionsScreenModelPtr& model) override {
        // A null model is accepted and recorded as "none".
        calls.push_back("configure " + (model ? model->ConfirmText : std::string("none")));
    }
    void show(const client::gui::components::LockScreenPtr& lock,
              const platform::display::DisplayObjectContainerPtr& parent) override {
        // The sizes are cut to int so that the text reads like "800x600" and not with the decimals
        // std::to_string gives a double.
        calls.push_back("show " + std::to_string(static_cast<int>(lock->width())) + "x" +
                        std::to_string(static_cast<int>(lock->height())) + (parent ? " in parent" : ""));
    }
    // Plays the player closing the screen: the event is dispatched by the screen itself, where the
    // service must be listening to pass it on. The selected value is what the callback reads as
    // SelectedType().
    void close(const std::string& selected) {
        dispatchEvent(
            std::make_shared<OptionsScreenEvent>(true, true, 0, selected, "HIGH", true, true, true));
    }

    std::vector<std::string> calls;
};

// A receiver other than the service. It only collects what it is given, so the number of entries
// equals the number of successful loads delivered.
class Receiver : public client::interfaces::gui::IDisplayDrawing {
public:
    void componentLoaded(const platform::display::DisplayObjectPtr& child) override {
        received.push_back(child);
    }
    std::vector<platform::display::DisplayObjectPtr> received;
};

class GuiServicesScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        VariableHolder::getInstance().StageMC(stageClip);
        // The creator keeps its own reference to the screen, so the length of helpScreens tells
        // how many times the component was really loaded.
        registry.addComponent(GuiServices::HELP_SCREEN, [this] {
            auto screen = std::make_shared<HelpScreenDouble>();
            screen->draw();
            helpScreens.push_back(screen);
            return screen;
        });
        registry.addComponent(GuiServices::OPTIONS_SCREEN, [this] {
            auto screen = std::make_shared<OptionsScreenDouble>();
            screen->draw();
            optionsScreens.push_back(screen);
            return screen;
        });
        registry.addComponent(ComponentsEnum::CHAT, [] { return std::make_shared<SizedComponent>(); });
    }
    // The clip belongs to this fixture instance but is held by a singleton, so the reference is
    // dropped here to keep it from reaching the next test.
    void TearDown() override { VariableHolder::getInstance().StageMC(nullptr); }

    static void runLoop() { client::testing::testScheduler().runDue(); }

    // Declared before service because the service's initialiser uses it. Being a member, it gives
    // each test a fresh registry.
    services::gui::components::ComponentRegistry registry;
    std::shared_ptr<platform::display::Sprite> stageClip = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<GuiServices> service =
        std::make_shared<GuiServices>(registry, client::testing::testScheduler());
    std::vector<std::shared_ptr<HelpScreenDouble>> helpScreens;
    std::vector<std::shared_ptr<OptionsScreenDouble>> optionsScreens;
};

} // namespace

TEST_F(GuiServicesScreensTest, TheHelpScreenArrivesAtHalfScaleCentredOverALockOf1024By768) {
    service->ShowHelpScreen(nullptr, nullptr, "Quintel", "Line wins pay left to right.", false, std::nullopt,
                            std::string("https://help.example"));
    // ShowHelpScreen() only starts the load. Code that needs the screen has to wait for a
    // scheduler run.
    EXPECT_TRUE(helpScreens.empty()) << "the component loads on a later turn";
    runLoop();

    ASSERT_EQ(helpScreens.size(), 1U);
    const auto& help = *helpScreens[0];
    ASSERT_EQ(help.configured.size(), 1U);
    const auto& configured = help.configured[0];
    EXPECT_EQ(configured.gameName, "Quintel");
    EXPECT_EQ(configured.helpText, "Line wins pay left to right.");
    EXPECT_EQ(configured.lock, (platform::display::Point{1024, 768}));
    // The request named no parent, and the screen ends up on the clip from VariableHolder.
    EXPECT_EQ(configured.parent.lock(), stageClip);
    EXPECT_FALSE(configured.showLicence);
    EXPECT_EQ(configured.link, "https://help.example");
    EXPECT_DOUBLE_EQ(help.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(help.scaleY(), 0.5);
    // Displayed 200 × 150, centred by that size halved once more.
    EXPECT_DOUBLE_EQ(help.x(), Constants::STAGE_WIDTH / 2 - 50);
    // Half the stage less a quarter of the displayed height: 300 × 0.5 is 150, and 150 / 4 is
    // 37.5. In the same way 400 gives 200 and then 50 for x.
    EXPECT_DOUBLE_EQ(help.y(), Constants::STAGE_HEIGHT / 2 - 37.5);
    EXPECT_EQ(help.parent(), stageClip);
    EXPECT_TRUE(help.visible());

    service->hideHelpScreen();
    EXPECT_EQ(help.removed, 1);
}

// The second request comes after the screen has arrived, so the existing instance is configured
// anew. One screen with two records shows this, and the second record carries the later texts and
// flag.
TEST_F(GuiServicesScreensTest, ALoadedHelpScreenIsConfiguredAgainWithTheLatestRequest) {
    service->ShowHelpScreen(nullptr, nullptr, "Quintel", "first");
    runLoop();
    service->ShowHelpScreen(nullptr, nullptr, "Vorrick", "second", true);
    runLoop();

    ASSERT_EQ(helpScreens.size(), 1U) << "no second load";
    const auto& configured = helpScreens[0]->configured;
    ASSERT_EQ(configured.size(), 2U);
    EXPECT_EQ(configured[1].gameName, "Vorrick");
    EXPECT_EQ(configured[1].helpText, "second");
    EXPECT_TRUE(configured[1].showLicence);
}

// Here the second request comes before the first load has ended, so there is no screen to reuse
// and the creator runs once for each request.
TEST_F(GuiServicesScreensTest, TwoHelpRequestsWhileTheScreenLoadsLoadItTwice) {
    service->ShowHelpScreen(nullptr, nullptr, "Quintel", "first");
    service->ShowHelpScreen(nullptr, nullptr, "Quintel", "second");
    runLoop();
    runLoop();
    EXPECT_EQ(helpScreens.size(), 2U);
}

TEST_F(GuiServicesScreensTest,
       TheOptionsScreenIsConfiguredBeforeEachShowingAndReportsItsClosingToTheCallback) {
    auto source = std::make_shared<platform::display::Sprite>();
    std::vector<std::string> closings;
    auto model = std::make_shared<client::interfaces::gui::OptionsScreenModel>();
    model->ConfirmText = "Confirm";
    service->showOptionsScreen(
        source,
        [&](const platform::events::EventPtr& event) {
            closings.push_back(std::dynamic_pointer_cast<OptionsScreenEvent>(event)->SelectedType());
        },
        model, true);
    // The lock is put into the source at once, before the screen has loaded, so the source is
    // already covered while the player waits.
    ASSERT_EQ(source->numChildren(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<LockScreen>(source->getChildAt(0)), nullptr);
    runLoop();

    ASSERT_EQ(optionsScreens.size(), 1U);
    auto& options = *optionsScreens[0];
    const std::string shown = "show " + std::to_string(static_cast<int>(Constants::STAGE_WIDTH)) + "x" +
                              std::to_string(static_cast<int>(Constants::STAGE_HEIGHT)) + " in parent";
    // The model must be applied before show(); the single list of calls would reveal the opposite
    // order. The lock passed to show() is as large as the stage.
    EXPECT_EQ(options.calls, (std::vector<std::string>{"configure Confirm", shown}));
    EXPECT_DOUBLE_EQ(options.scaleX(), 0.5);
    EXPECT_EQ(options.parent(), stageClip);

    auto second = std::make_shared<client::interfaces::gui::OptionsScreenModel>();
    second->ConfirmText = "OK";
    // The screen is loaded by now, so it is configured and shown within the call, without a
    // scheduler run. No callback is given this time.
    service->showOptionsScreen(source, nullptr, second);
    EXPECT_EQ(options.calls, (std::vector<std::string>{"configure Confirm", shown, "configure OK", shown}));

    options.close(OptionsScreenEvent::CONFIRM_SELECTED);
    options.close(OptionsScreenEvent::CANCEL_SELECTED);
    // Both closings reach the callback from the first request: the null callback of the second
    // neither replaced it nor added another, and each closing is reported once.
    EXPECT_EQ(closings, (std::vector<std::string>{OptionsScreenEvent::CONFIRM_SELECTED,
                                                  OptionsScreenEvent::CANCEL_SELECTED}));
}

TEST_F(GuiServicesScreensTest, ComponentsOfOtherReceiversLoadOneAtATimeAndAreNotShownByTheService) {
    const auto receiver = std::make_shared<Receiver>();
    const auto key = [](const std::string& name) { return std::make_shared<platform::Text>(name); };
    // The unknown name sits between two valid ones, which shows that a failed entry does not block
    // those behind it. The same key twice yields two deliveries.
    service->loadComponents({key(ComponentsEnum::CHAT), key("no such component"), key(ComponentsEnum::CHAT)},
                            receiver, nullptr);
    for (int i = 0; i < 4; ++i) {
        runLoop();
    }
    EXPECT_EQ(receiver->received.size(), 2U) << "the failed entry is passed over";
    // Placing the components is left to the receiver; the service adds nothing to the stage for
    // them.
    EXPECT_EQ(stageClip->numChildren(), 0);
}

TEST_F(GuiServicesScreensTest, AfterStopContentRequestsAreIgnoredAndLateArrivalsHaveNoEffect) {
    service->ShowHelpScreen(nullptr, nullptr, "Quintel", "text");
    // Stops while the load is still pending. The creator then never runs, as the empty list shows.
    service->stopContent();
    runLoop();
    EXPECT_TRUE(helpScreens.empty());

    auto late = std::make_shared<HelpScreenDouble>();
    // Hands over a screen directly, as a load that ended too late would. It must be left
    // unconfigured.
    service->componentLoaded(late);
    EXPECT_TRUE(late->configured.empty());
    service->ShowHelpScreen(nullptr, nullptr, "Quintel", "text");
    service->showOptionsScreen(nullptr, nullptr, nullptr);
    runLoop();
    EXPECT_TRUE(helpScreens.empty());
    EXPECT_TRUE(optionsScreens.empty());

    // Only the content screens are stopped. Message boxes still open, which the non-negative id
    // confirms.
    EXPECT_GE(
        service->showMessage(std::make_shared<client::interfaces::gui::ConfigFormModel>("Still", "usable")),
        0);
}
