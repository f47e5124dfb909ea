#include "slotgame/common/content/BrivaneCommonContent.h"
#include "slotgame/common/content/BrivaneCommonContentMovie.h"
#include "slotgame/common/content/BrivaneGameContent.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/content/ContentTestSupport.h"
#include "mvc/online/mvc/client/ContentStart.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseSprite.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/Stage.h"
#include "slotgame/buttonstack/PanelController.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"
#include "slotgame/common/view/BrivaneViewCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace common::content {
namespace {

using online::mvc::client::interfaces::views::GuiClass;
using online::mvc::client::interfaces::views::MediatorClass;
using A = common::actions::BrivaneActionCreator;
using Ids = std::vector<std::string>;

Ids& heard() {
    static Ids all;
    return all;
}

// The drawn clip of a stand-in view; the panel's has its gamble place holder.
class StandInView : public online::mvc::client::interfaces::views::ViewBaseSprite {
public:
    void startMVC(online::mvc::client::interfaces::views::IViewsFactory* factory) override {
        ViewBaseSprite::startMVC(factory);
        auto holder = std::make_shared<platform::display::Sprite>();
        holder->setName("gamblePlaceHolder");
        addChild(holder);
    }
};

// Stand-ins for the panel and the gamble view until they exist: the hand-shake of their set-up.
class PanelStandIn : public online::mvc::client::interfaces::views::MediatorBase {
public:
    // Has to run before the gamble clip is handed over, because handleAction reads the holder from
    // this view. The cast leaves _panel null for a gui of another class.
    void setGuiInstance(const platform::ObjectPtr& gui) override {
        _panel = std::dynamic_pointer_cast<StandInView>(gui);
    }
    // Plays the panel's two parts in the set-up. On INIT_VIEWS it raises SET_PANEL_CONTROLLER,
    // which GambleStandIn answers with SET_GAMBLE_GUI; that comes back here with a clip as its
    // model, and the clip goes into the place holder.
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        // Noted before anything is raised, since the answer arrives inside the nested call. Noted
        // afterwards, the entries would stand in reverse order.
        heard().push_back("panel " + actionId);
        if (actionId == A::INIT_VIEWS) {
            ViewFactory()->invokeAction(A::SET_PANEL_CONTROLLER,
                                        std::make_shared<buttonstack::PanelController>());
        } else if (auto clip = std::dynamic_pointer_cast<platform::display::DisplayObject>(model)) {
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                _panel->getChildByName("gamblePlaceHolder"))
                ->addChild(clip);
        }
    }

private:
    std::shared_ptr<StandInView> _panel;
};

class GambleStandIn : public online::mvc::client::interfaces::views::MediatorBase {
public:
    // Answers whatever action it hears with its clip. That ends the exchange only because
    // SET_PANEL_CONTROLLER is its sole route here and the panel raises nothing on receiving the
    // clip.
    void handleAction(const std::string& actionId, const platform::ObjectPtr&,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        heard().push_back("gamble " + actionId);
        ViewFactory()->invokeAction(A::SET_GAMBLE_GUI, gambleClip());
    }
    // One clip for the whole test program, so a test can ask for its parent afterwards without
    // reaching the mediator that handed it over.
    static std::shared_ptr<platform::display::Sprite>& gambleClip() {
        static auto clip = std::make_shared<platform::display::Sprite>();
        return clip;
    }
};

// A game's view creator whose game view has an id of its own, so that the view the start shows
// is seen to be the one this class names.
class GameViewCreator : public view::BrivaneViewCreator {
public:
    using BrivaneViewCreator::BrivaneViewCreator;
    static inline const std::string GAME_VIEW = "TestGameView";
    void configureViews() override {
        BrivaneViewCreator::configureViews();
        const auto clip = GuiClass::of<StandInView>("StandInView");
        _viewsFactory->defineMediator("GAMBLE_MEDIATOR_ID",
                                      MediatorClass::of<GambleStandIn>("GambleStandIn"));
        _viewsFactory->defineView(BrivaneCommonContent::GAMBLE_VIEW, clip, "GAMBLE_MEDIATOR_ID");
        // This route and the two to the panel below carry the whole hand-shake; with one of them
        // missing, the exchange would stop half-way and heard() would come out short.
        _viewsFactory->defineMediatorAction(A::SET_PANEL_CONTROLLER, "GAMBLE_MEDIATOR_ID");
        _viewsFactory->defineMediator("PANEL_MEDIATOR_ID", MediatorClass::of<PanelStandIn>("PanelStandIn"));
        _viewsFactory->defineView(BrivaneCommonContent::PANEL_VIEW, clip, "PANEL_MEDIATOR_ID");
        _viewsFactory->defineMediatorAction(A::INIT_VIEWS, "PANEL_MEDIATOR_ID");
        _viewsFactory->defineMediatorAction(A::SET_GAMBLE_GUI, "PANEL_MEDIATOR_ID");
        _viewsFactory->defineMediator(
            "GameMediatorID",
            MediatorClass::of<online::mvc::client::interfaces::views::MediatorBase>("GameMediator"));
        _viewsFactory->defineView(
            GAME_VIEW, clip, "GameMediatorID",
            online::mvc::client::interfaces::views::GuiConfigModel("GameConfig", 0, 0, 0, 0));
    }
};

class GameContent : public BrivaneGameContent<A, logic::BrivaneLogicCreator, GameViewCreator> {
public:
    // The title given here is the one expected in the log lines as "Content: TestGame".
    explicit GameContent(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
        : BrivaneGameContent(eventsMovie, "TestGame") {}
};

class TestGame : public BrivaneCommonContentMovie {
private:
    // The constructor is private, so the base's create<TestGame>() is the way to make one; the
    // friendship lets the base reach it.
    friend class BrivaneCommonContentMovie;
    TestGame()
        : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
              // The content is made from the clip passed in, not from a captured one, so the
              // function holds no reference that could keep the clip alive.
              return std::make_shared<GameContent>(movie);
          }) {}
};

class BrivaneCommonContentTest : public ::testing::Test {
protected:
    void SetUp() override { heard().clear(); }
    // Some tests never call start(), and then there are no factories to destroy. The class slots
    // and the logger's content name belong to the process, not to the fixture, and are put back in
    // either case so that the next test does not inherit them.
    void TearDown() override {
        if (started.factories.logicFactory) {
            started.factories.logicFactory->destroy();
            started.factories.viewsFactory->destroy();
        }
        online::mvc::client::interfaces::ClassSlots::resetAll();
        logging::Logger::ContentName("null");
    }
    void start() {
        services->makeServices();
        started = online::mvc::client::ContentStart::run(root->getContent(), services, services->progressGui,
                                                         nullptr, root);
    }
    // Reports the schema and then both text files as loaded, in the order the start-up waits for
    // them. The views are shown in the course of these calls, not in start().
    void loadTexts() {
        services->localization->schemaLoaded();
        services->localization->fileLoaded("en", "mvcContent");
        services->localization->fileLoaded("en", "games");
    }
    // Valid only after start(): the cast result is used unchecked, and before the start there is
    // no views factory to cast.
    std::shared_ptr<platform::display::Sprite> mainPanel() const {
        return std::dynamic_pointer_cast<online::mvc::client::views::ViewsFactory>(
                   started.factories.viewsFactory)
            ->mainPanel();
    }

    std::shared_ptr<games::common::mvc::testing::ContentServiceFactory> services =
        std::make_shared<games::common::mvc::testing::ContentServiceFactory>();
    // Made with the fixture, before SetUp runs. Being declared between services and started, it is
    // released after the factories in started and before the services.
    std::shared_ptr<TestGame> root = BrivaneCommonContentMovie::create<TestGame>();
    online::mvc::client::ContentStart started;
};

TEST_F(BrivaneCommonContentTest, LogLinesCarryTheGamesTitleFromTheContentsMakingOn) {
    ::client::testing::LogCapture capture("net.lumora.online.brivane.test");
    auto logger = logging::Logger::getLogger("net.lumora.online.brivane.test");
    BrivaneCommonContentMovie::create<TestGame>();
    logger->warning("after the content was made");
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(capture.loggerFields().size(), 1u);
    EXPECT_NE(capture.loggerFields()[0].find("Content: TestGame"), std::string::npos)
        << capture.loggerFields()[0];
}

TEST_F(BrivaneCommonContentTest, TheStageRunsAtSixtyFramesEachTimeTheRootClipIsAdded) {
    const auto stage = std::make_shared<platform::display::Stage>(640, 1136);
    for (int add = 0; add < 2; ++add) {
        // Set back to 24 on both passes; otherwise the 60 left by the first pass would let the
        // second succeed even if adding the clip again did nothing.
        stage->setFrameRate(24);
        stage->addChild(root);
        EXPECT_EQ(stage->frameRate(), 60) << add;
        stage->removeChild(root);
    }
}

TEST_F(BrivaneCommonContentTest, TheHostReadsTheDesignSizeAndTheRootClipIsTheEventsMovie) {
    start();
    EXPECT_EQ(started.contentWidth, 640);
    EXPECT_EQ(started.contentHeight, 1136);
    EXPECT_TRUE(root->getContent());
}

// What a started game leaves behind once the host has let go of it: every part must be gone.
struct StartedGame {
    // Weak pointers throughout, as a strong one would itself keep alive the part whose end the
    // test wants to see.
    std::weak_ptr<TestGame> root;
    std::weak_ptr<online::mvc::client::interfaces::content::IContent> content;
    std::weak_ptr<online::mvc::client::actions::ActionsFactory> actionsFactory;
    std::weak_ptr<online::mvc::client::logic::LogicFactoryC> logicFactory;
    std::weak_ptr<online::mvc::client::views::ViewsFactory> viewsFactory;
};

// Starts a game on the host's services as the host does, then tears it down as the host does:
// the content is stopped and the host drops its root clip and the framework factories, without
// destroying the factories. The services outlive the game, as the host's do.
StartedGame
startAndTearDown(const std::shared_ptr<games::common::mvc::testing::ContentServiceFactory>& services) {
    auto root = BrivaneCommonContentMovie::create<TestGame>();
    auto start = online::mvc::client::ContentStart::run(root->getContent(), services, services->progressGui,
                                                        nullptr, root);
    services->localization->schemaLoaded();
    services->localization->fileLoaded("en", "mvcContent");
    services->localization->fileLoaded("en", "games");
    // Taken while root and start still hold every part, so each pointer begins live and can expire
    // only by the tear-down.
    StartedGame game{root, root->getContent(), start.factories.actionsFactory, start.factories.logicFactory,
                     start.factories.viewsFactory};
    root->getContent()->stopContent();
    // The local root and start go away on return. Whatever is still alive afterwards is held by a
    // cycle among the parts or by something that outlives the game, such as the services.
    return game;
}

TEST_F(BrivaneCommonContentTest, AGameTornDownByTheHostLeavesNothingBehindWhenTheNextOneStarts) {
    services->makeServices();
    // Both games run on the same services, made once above. The second pass shows that a start
    // after an earlier game is released as completely as the first.
    for (int start = 0; start < 2; ++start) {
        const auto game = startAndTearDown(services);
        EXPECT_TRUE(game.root.expired()) << start;
        EXPECT_TRUE(game.content.expired()) << start;
        EXPECT_TRUE(game.actionsFactory.expired()) << start;
        EXPECT_TRUE(game.logicFactory.expired()) << start;
        EXPECT_TRUE(game.viewsFactory.expired()) << start;
    }
}

TEST_F(BrivaneCommonContentTest, StartUpLoadsTheMakersTextTable) {
    start();
    // Only the schema is reported here, no file, so the two requests counted next are those made
    // before any text has arrived. The table under /games must be the last one asked for.
    services->localization->schemaLoaded();
    EXPECT_EQ(services->localization->requests.size(), 2u);
    EXPECT_NE(services->localization->requests.back().find("/games"), std::string::npos)
        << services->localization->requests.back();
}

TEST_F(BrivaneCommonContentTest, StartUpShowsTheViewsAndSetsUpPanelAndGambleBeforeItReturns) {
    start();
    // Opened between the start and the loading because the warning expected below is written while
    // the views are shown, which loadTexts() brings about.
    client::testing::LogCapture viewsLog("net.lumora.online.client.views.ViewsFactory");
    loadTexts();
    const auto panel = mainPanel();
    ASSERT_TRUE(panel->getChildByName("TestGameView")) << "the game view of the game's view creator";
    ASSERT_TRUE(panel->getChildByName("GAMBLE_VIEW"));
    ASSERT_TRUE(panel->getChildByName("PANEL_VIEW"));
    // Dereferences the child it finds, so it may be used only for the three names asserted above.
    const auto index = [&panel](const char* view) {
        return panel->getChildIndex(*panel->getChildByName(view));
    };
    EXPECT_LT(index("TestGameView"), index("GAMBLE_VIEW"));
    EXPECT_LT(index("GAMBLE_VIEW"), index("PANEL_VIEW"));
    // This game has no pop-up view. The factory writes a warning and goes on, and the other views
    // are still shown.
    EXPECT_FALSE(panel->getChildByName("CommonMVC.PopUpView"));
    EXPECT_TRUE(viewsLog.contains("WARNING view set was not found. It will not be shown"));
    EXPECT_EQ(heard(), (Ids{"panel Brivane.INIT_VIEWS", "gamble Brivane.SET_PANEL_CONTROLLER",
                            "panel Brivane.SET_GAMBLE_GUI"}));
    // The gamble clip sits in the place holder of the panel's drawn clip.
    const auto holder = GambleStandIn::gambleClip()->parent();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->name(), "gamblePlaceHolder");
    EXPECT_EQ(holder->parent()->parent(), panel->getChildByName("PANEL_VIEW"));
}

// A game's view creator as the games write it: its panel, its clip and mediator, one route of its own.
class OnePanelViewCreator : public view::BrivaneViewCreator {
public:
    using BrivaneViewCreator::Panel;

    OnePanelViewCreator(std::shared_ptr<online::mvc::client::interfaces::views::IViewsFactory> factory,
                        Panel panel)
        : BrivaneViewCreator(std::move(factory)), _panel(panel) {}

    void configureViews() override {
        // Built on the first call and shared by all later instances, which is right only while the
        // list does not depend on _panel. The helper puts its eight slot round routes in front of
        // the one given here, nine in all.
        static const auto routes = withSlotRoundRoutes({&A::SET_BET_ACTION});
        configureGameView(
            _panel, GuiClass::of<StandInView>("StandInView"),
            MediatorClass::of<online::mvc::client::interfaces::views::MediatorBase>("GameMediator"), routes);
    }

private:
    Panel _panel;
};

TEST(BrivaneViewCreatorTest, TheGameViewComesAfterItsPanelAndTakesTheSlotRoundRoutesBeforeItsOwn) {
    using games::common::mvc::testing::RecordingViewsFactory;
    using Panel = OnePanelViewCreator::Panel;
    const std::vector<std::pair<Panel, std::string>> panels = {
        {Panel::Horizontal, "BetPerGamePanelGui"},
        {Panel::Vertical, "BetPerGamePanelGuiVertical"},
    };
    for (const auto& [panel, panelClass] : panels) {
        const auto factory = std::make_shared<RecordingViewsFactory>();
        OnePanelViewCreator(factory, panel).configureViews();

        ASSERT_GE(factory->views.size(), 2u) << panelClass;
        // The panel view is searched by id, as its position is left open; only the game view is
        // tied to a place, the last.
        const auto panelView = std::find_if(factory->views.begin(), factory->views.end(),
                                            [](const auto& view) { return view.id == "PANEL_VIEW"; });
        ASSERT_NE(panelView, factory->views.end()) << panelClass;
        EXPECT_EQ(panelView->guiClass, panelClass);
        const auto& game = factory->views.back();
        EXPECT_EQ(game.id, "GameView") << panelClass;
        EXPECT_EQ(game.guiClass, "StandInView") << panelClass;
        EXPECT_EQ(game.mediatorId, "GameMediatorID") << panelClass;
        // The placement is optional and is dereferenced below, so a missing one has to end the
        // test here.
        ASSERT_TRUE(game.placement) << panelClass;
        EXPECT_EQ(game.placement->Id, "GameConfig");
        EXPECT_EQ((std::vector<double>{game.placement->x, game.placement->y, game.placement->Width,
                                       game.placement->Height}),
                  (std::vector<double>{0, 0, 0, 0}));
        EXPECT_EQ(factory->mediators.back(), RecordingViewsFactory::Route("GameMediatorID", "GameMediator"));
        // Compared as a list, so order counts: a route of the game's own placed ahead of the slot
        // round routes would fail, and so would a route defined twice.
        EXPECT_EQ(factory->routesTo("GameMediatorID"),
                  (Ids{"SlotCommon.StartSpinningAction", "Brivane.WINLINE_ANIMATION_ACTION",
                       "Brivane.RESET_WIN_PRESENTATION_ACTION", "Brivane.INIT_SLOT_GAME",
                       "Brivane.STOP_SPINNING", "Brivane.SHOW_WINPLAN_ACTION", "Brivane.HIDE_WINPLAN_ACTION",
                       "Brivane.STOP_BACKGROUND_WIN_PRESENTATION_ACTION", "Brivane.SET_BET_ACTION"}))
            << panelClass;
    }
}

} // namespace
} // namespace common::content
