/*
 * Checks how ViewsFactory builds, orders, connects and tears down views when the registry raises
 * show and destroy actions. A test first defines elements, mediators and routes, then shows a
 * view, which creates the elements in a container named after the view id and gives them
 * mediators. Mediators are created by the factory out of the tests' reach, so they report through
 * one shared list of calls. Expected lists thus fix both the order of the calls and the numbering
 * of instances.
 */
#include "mvc/online/mvc/client/views/ViewsFactory.h"

#include "foundation/client/LogCapture.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseSprite.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace online::mvc::client::views {
namespace {

using interfaces::actions::FrameworkActionsEnum;
using interfaces::views::GuiClass;
using interfaces::views::GuiConfigModel;
using interfaces::views::MediatorClass;
using interfaces::views::ViewModel;

constexpr const char* LOGGER = "net.lumora.online.client.views.ViewsFactory";

// Shared by the tests in this file. TearDown can still add entries when it destroys live views, so
// SetUp clears the list.
std::vector<std::string> calls;

// Notes the element it was given and every action it hears.
class NotingMediator : public interfaces::views::MediatorBase {
public:
    void setGuiInstance(const platform::ObjectPtr& gui) override {
        auto element = std::dynamic_pointer_cast<interfaces::views::IGui>(gui);
        // The expected entries end in "ids " with nothing after it: the mediator receives its
        // element before it is given its own id, so this hook must not rely on Id().
        calls.push_back("gui " + (element ? element->Id() : std::string("none")) + " ids " + Id());
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr&,
                      const interfaces::actions::InjectedData*) override {
        calls.push_back(Id() + " " + actionId);
    }
    void destroyGui() override { calls.push_back("destroyGui " + Id()); }
    void destroy() override {
        calls.push_back("destroy " + Id());
        MediatorBase::destroy();
    }
};

class Element : public interfaces::views::ViewBaseSprite {};

// An element whose drawn content has a named child (drawn once it is owned, before its children are built).
class FramedElement : public interfaces::views::ViewBaseSprite {
public:
    // The base call comes first, then the frame is added. It has to exist by the end of this call,
    // or children defined for "frame" would fall back to the element itself.
    void startMVC(interfaces::views::IViewsFactory* viewsFactory) override {
        ViewBaseSprite::startMVC(viewsFactory);
        auto frame = std::make_shared<platform::display::Sprite>();
        frame->setName("frame");
        addChild(frame);
    }
};

class ViewsFactoryTest : public ::testing::Test {
protected:
    // The registry must exist before the other two factories, which take it on construction, and
    // it learns of them afterwards. Without those two setters an invoked action would have no
    // factory to reach. "Act" has no model class, so tests can raise it with a null model.
    void SetUp() override {
        calls.clear();
        actions = std::make_shared<actions::ActionsFactory>();
        logics = logic::LogicFactory::create(actions);
        mainMC = std::make_shared<platform::display::Sprite>();
        views = std::make_shared<ViewsFactory>(actions, mainMC);
        actions->setLogicFactory(logics);
        actions->setViewsFactory(views);
        views->defineMediator("Med", MediatorClass::of<NotingMediator>("NotingMediator"));
        actions->defineAction("Act", nullptr);
    }
    void TearDown() override {
        views->destroy();
        logics->destroy();
    }
    // Goes through the registry, so the action's routing is tested along with the factory. A
    // zOrder of -1 places the view on top.
    void show(const std::string& viewId, std::int32_t zOrder = -1) {
        actions->invokeAction(FrameworkActionsEnum::SHOW_VIEW, std::make_shared<ViewModel>(viewId, zOrder));
    }
    void hide(const std::string& viewId) {
        actions->invokeAction(FrameworkActionsEnum::DESTROY_VIEW, std::make_shared<ViewModel>(viewId));
    }
    std::vector<std::string> viewOrder() const {
        std::vector<std::string> names;
        for (const auto& child : views->mainPanel()->children()) {
            names.push_back(child->name());
        }
        return names;
    }
    // Null when the view is not on the panel, so tests that use the result directly must have
    // shown the view first.
    std::shared_ptr<platform::display::DisplayObjectContainer> shown(const std::string& viewId) const {
        return std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            views->mainPanel()->getChildByName(viewId));
    }

    std::shared_ptr<actions::ActionsFactory> actions;
    std::shared_ptr<logic::LogicFactory> logics;
    std::shared_ptr<platform::display::Sprite> mainMC;
    std::shared_ptr<ViewsFactory> views;
    const interfaces::views::GuiClassPtr element = GuiClass::of<Element>("Element");
};

TEST_F(ViewsFactoryTest, MainPanelIsTheTopChildOfTheMainClip) {
    EXPECT_EQ(mainMC->getChildAt(mainMC->numChildren() - 1), views->mainPanel());
    EXPECT_EQ(actions->StageInstance(), mainMC);
}

TEST_F(ViewsFactoryTest, ShowingAgainGivesNewInstanceAndMediatorIds) {
    ::client::testing::LogCapture capture(LOGGER);
    views->defineViewElement("V", element, "Button", "", "Med", GuiConfigModel{"p", 10, 20, 0, 0});
    views->defineMediatorAction("Act", "Med");
    show("V");
    // The view is already up, so this warns and builds nothing; no second "gui" entry appears in
    // calls.
    show("V");
    EXPECT_TRUE(capture.contains("WARNING screen is already displayed. Cannot continue"));
    auto first = shown("V")->getChildByName("Button");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x(), 10);
    hide("V");
    actions->invokeAction("Act", nullptr);
    EXPECT_TRUE(capture.contains("WARNING mediator instance does not exists."));
    // Numbers are not reused after a view is destroyed. The first build gave Button and MediInt1,
    // so this one gives Button_2 and MediInt2, and the route defined earlier reaches the new
    // mediator.
    show("V");
    ASSERT_TRUE(shown("V")->getChildByName("Button_2"));
    actions->invokeAction("Act", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"gui Button ids ", "destroyGui MediInt1", "destroy MediInt1",
                                               "gui Button_2 ids ", "MediInt2 Act"}));
}

TEST_F(ViewsFactoryTest, ZOrderOfShownViews) {
    for (const char* id : {"A", "B", "C", "D", "E"}) {
        views->defineViewElement(id, element, std::string(id) + "Gui", "", "");
    }
    show("A");
    show("B");
    show("C");
    // Position 0 puts D beneath A, B and C. The 7 for E lies beyond the four views then present,
    // so E ends up on top.
    show("D", 0);
    show("E", 7);
    EXPECT_EQ(viewOrder(), (std::vector<std::string>{"D", "A", "B", "C", "E"}));
}

TEST_F(ViewsFactoryTest, BuildingRefusals) {
    ::client::testing::LogCapture capture(LOGGER);
    show("Unknown");
    // Defining an element without a class gives no warning yet; that comes when the view is built,
    // and the remaining elements are still created. The unknown parent is reported earlier, ahead
    // of the build warnings.
    views->defineViewElement("V", nullptr, "NoClass", "", "Med");
    views->defineViewElement("V", element, "Orphan", "NoSuchParent", "");
    views->defineViewElement("V", element, "Plain", "", "Undefined");
    // An empty mediator id also warns but does not stop the element, and an element defined this
    // way is named "undefined".
    views->defineView("W", element, "");
    show("V");
    show("W");
    EXPECT_EQ(capture.atLevel("WARNING"),
              (std::vector<std::string>{
                  "WARNING view set was not found. It will not be shown",
                  "WARNING parent element was not found. Item is going to be added to the root list",
                  "WARNING graphicElement class cannot be retrieved", "WARNING Mediator ID does not exist.",
                  "WARNING mediator class does not exists. Cannot continue",
                  "WARNING Mediator ID does not exist."}));
    EXPECT_TRUE(shown("V")->getChildByName("Orphan"));
    EXPECT_TRUE(shown("W")->getChildByName("undefined"));
}

TEST_F(ViewsFactoryTest, ElementsGoIntoNamedChildrenOrTheParentItself) {
    views->defineViewElement("V", GuiClass::of<FramedElement>("FramedElement"), "Box", "", "");
    // The last argument names a child of the parent to build into. Box has a "frame" but no
    // "missing", so InFrame goes into the frame and Fallback into Box itself.
    views->defineViewElement("V", element, "InFrame", "Box", "", std::nullopt, false, "frame");
    views->defineViewElement("V", element, "Fallback", "Box", "", std::nullopt, false, "missing");
    // The true flag marks the element as dynamic, so showing the view leaves it out.
    views->defineViewElement("V", element, "Later", "Box", "", std::nullopt, true);
    show("V");
    auto box = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        shown("V")->getChildByName("Box"));
    ASSERT_TRUE(box);
    auto frame =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(box->getChildByName("frame"));
    EXPECT_TRUE(frame->getChildByName("InFrame"));
    EXPECT_TRUE(box->getChildByName("Fallback"));
    EXPECT_FALSE(box->getChildByName("Later"));
}

TEST_F(ViewsFactoryTest, MediatorRouting) {
    ::client::testing::LogCapture capture(LOGGER);
    views->defineViewElement("V", element, "One", "", "Med");
    views->defineViewElement("V", element, "Two", "", "Med");
    views->defineMediatorAction("Act", "Med");
    // The repeated route is kept. Two routes times two live instances of Med give four calls,
    // running through both instances for one route before starting the next.
    views->defineMediatorAction("Act", "Med");
    views->defineMediatorAction("Act", "Nobody");
    views->defineMediatorAction(FrameworkActionsEnum::SHOW_VIEW, "Med");
    show("V");
    // Drops what was noted while the view was built, so the list holds just what "Act" delivers.
    calls.clear();
    actions->invokeAction("Act", nullptr);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"MediInt1 Act", "MediInt2 Act", "MediInt1 Act", "MediInt2 Act"}));
    EXPECT_TRUE(capture.contains("WARNING mediator instance for mediator=Nobody does not exists, skipping."));
    actions->defineAction("Logic only", nullptr);
    actions->invokeAction("Logic only", nullptr);
    EXPECT_TRUE(capture.contains(
        "WARNING mediator action array for actionId=Logic only is not defined (null), skipping."));
    // Destroying the mediator id leaves the elements; destroying the view later destroys no mediator twice.
    calls.clear();
    // Ends the mediators through destroy alone, with no destroyGui call, and hiding the view
    // afterwards adds neither.
    views->destroyMediator("Med");
    hide("V");
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy MediInt1", "destroy MediInt2"}));
}

TEST_F(ViewsFactoryTest, DynamicElementsAreBuiltOnRequestUnderALiveParent) {
    ::client::testing::LogCapture capture(LOGGER);
    views->defineViewElement("V", element, "Panel", "", "");
    views->defineViewElement("V", element, "Item", "Panel", "Med", std::nullopt, true);
    show("V");
    auto panel = std::dynamic_pointer_cast<Element>(shown("V")->getChildByName("Panel"));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->getChildByName("Item"));
    views->createDynamicElement("V", "Item", *panel);
    views->createDynamicElement("V", "Item", *panel);
    auto second = std::dynamic_pointer_cast<Element>(panel->getChildByName("Item_2"));
    ASSERT_TRUE(second);
    // Panel was built with its view and is not dynamic, so this call only logs. The next one
    // removes Item_2 with its mediator. The first Item stays, which is why MediInt1 has no destroy
    // entry.
    views->destroyDynamicElement(*panel);
    views->destroyDynamicElement(*second);
    views->createDynamicElement("V", "Missing", *panel);
    EXPECT_EQ(calls, (std::vector<std::string>{"gui Item ids ", "gui Item_2 ids ", "destroyGui MediInt2",
                                               "destroy MediInt2"}));
    EXPECT_TRUE(capture.contains("FINE Element is not dynamic. Cannot be deleted!"));
    EXPECT_TRUE(
        capture.contains("WARNING cannot create dynamic element because the element cannot be found."));
}

} // namespace
} // namespace online::mvc::client::views

namespace online::mvc::client::views {
namespace {

class ClipElement : public interfaces::views::ViewBaseVexel {};

// Both elements get the same placement, but the tint and filters arrive only on the one derived
// from ViewBaseVexel. The red byte of 0xFF0000 is 255, hence a red offset of 255 on the clip and 0
// on the sprite.
TEST_F(ViewsFactoryTest, ColourTransformAndFiltersReachTimelineClipsOnly) {
    platform::display::ColorTransform tint;
    tint.setColor(0xFF0000);
    const std::vector<platform::display::BitmapFilterPtr> filters{
        std::make_shared<platform::display::BlurFilter>(4, 4)};
    const GuiConfigModel placement{"p", 0,    0,       0,
                                   0,   tint, filters, std::make_shared<platform::display::Sprite>()};
    views->defineViewElement("V", GuiClass::of<ClipElement>("ClipElement"), "Clip", "", "", placement);
    views->defineViewElement("V", element, "Plain", "", "", placement);
    show("V");
    auto clip = shown("V")->getChildByName("Clip");
    auto plain = shown("V")->getChildByName("Plain");
    ASSERT_TRUE(clip && plain);
    EXPECT_EQ(clip->colorTransform().redOffset, 255);
    EXPECT_EQ(clip->filters(), filters);
    EXPECT_EQ(plain->colorTransform().redOffset, 0);
    EXPECT_TRUE(plain->filters().empty());
    // The background is the owner's to use; nothing puts it on the screen.
    EXPECT_EQ(shown("V")->numChildren(), 2);
}

TEST(ViewModelTest, InstanceIdsHoldZeroUntilSet) {
    // The list starts with one zero entry and is not empty, so its size does not tell whether an
    // id was set.
    EXPECT_EQ(ViewModel("V").InstanceIds, (std::vector<std::int32_t>{0}));
}

} // namespace
} // namespace online::mvc::client::views
