/*
 * Drives CommonComponentsLoaderLogic by hand, with one double for the GUI services and one for the
 * logic factory. A test hands in a list of requests, looks at what reached the GUI, then finishes
 * loads one by one and reads the raised actions. Loads stay open between these steps, which lets
 * the tests see that the closing action waits for the last of them. The index given to finish() is
 * that of the loadComponents call, in the order the calls were made.
 */
#include "mvc/games/common/mvc/logic/components/CommonComponentsLoaderLogic.h"

#include "foundation/client/LogCapture.h"
#include "gui/client/GuiServicesDouble.h"
#include "gui/client/interfaces/gui/ComponentLoadModel.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonComponentLoadModel.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic::components {
namespace {

using actions::CommonActionsCreator;

using testing::FunctionsBar;

// Keeps each load request and finishes it when the test says so.
class LoadingGuiServices : public client::testing::GuiServicesDouble {
public:
    // Accepts both forms a component can take: a plain Text for a name alone, and a
    // ComponentLoadModel for a name with a skin. The second is noted as, for example, "Help skin
    // Dark".
    void loadComponents(const std::vector<platform::ObjectPtr>& components,
                        const std::shared_ptr<client::interfaces::gui::IDisplayDrawing>& display,
                        const platform::display::DisplayObjectContainerPtr& destMovie) override {
        for (const auto& component : components) {
            if (auto name = std::dynamic_pointer_cast<platform::Text>(component)) {
                requests.push_back(name->value());
            } else if (auto skinned = std::dynamic_pointer_cast<client::interfaces::gui::ComponentLoadModel>(
                           component)) {
                requests.push_back(skinned->ComponentName() + " skin " + skinned->ComponentSkinName());
            }
        }
        // Stored once per call, while requests grows once per component. The indexes of both agree
        // only as long as each call carries one component.
        displays.push_back(display);
        destinations.push_back(destMovie);
    }
    // The loader must still be alive, as the result of lock() is used unchecked. An index without
    // a call makes at() throw.
    void finish(std::size_t index, const platform::display::DisplayObjectPtr& component) {
        displays.at(index).lock()->componentLoaded(component);
    }
    std::vector<std::string> requests;
    // Held weakly, as the GUI services hold it: the logic holds the services.
    std::vector<std::weak_ptr<client::interfaces::gui::IDisplayDrawing>> displays;
    std::vector<platform::display::DisplayObjectContainerPtr> destinations;
};

class CommonComponentsLoaderLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader->setService(std::static_pointer_cast<client::interfaces::gui::IGuiServices>(gui));
    }
    // Leaving out the skin gives a request that should reach the GUI as a plain name.
    std::shared_ptr<models::CommonComponentLoadModel>
    request(const std::string& id, std::optional<std::string> skin = std::nullopt) {
        auto model = std::make_shared<models::CommonComponentLoadModel>();
        model->ComponentId = id;
        model->ComponentSkinName = std::move(skin);
        model->DestMovie = destination;
        return model;
    }
    void load(std::vector<platform::ObjectPtr> entries) {
        loader->handleAction(CommonActionsCreator::LOAD_COMPONENT_ACTION,
                             std::make_shared<platform::List>(entries), nullptr);
    }

    std::shared_ptr<LoadingGuiServices> gui = std::make_shared<LoadingGuiServices>();
    testing::LogicFactoryDouble logics;
    // Held by shared_ptr because the double keeps weak references to it. It is declared after
    // logics, whose address it receives, so it is destroyed first.
    std::shared_ptr<CommonComponentsLoaderLogic> loader =
        std::make_shared<CommonComponentsLoaderLogic>(&logics);
    std::shared_ptr<platform::display::Sprite> destination = std::make_shared<platform::display::Sprite>();
};

TEST_F(CommonComponentsLoaderLogicTest, EachComponentIsReportedAndTheEndFollowsTheLast) {
    client::testing::LogCapture log(
        "net.lumora.online.games.common.mvc.logic.components.CommonComponentsLoaderLogic");
    // Two entries are usable and two are not: a Text and a null. The bad ones must be skipped
    // without stopping the "Chat" request behind them.
    load({request("Help", "Dark"), std::make_shared<platform::Text>("not a request"), nullptr,
          request("Chat")});
    EXPECT_EQ(gui->requests, (std::vector<std::string>{"Help skin Dark", "Chat"}));
    EXPECT_EQ(gui->destinations[0], destination);
    EXPECT_EQ(gui->displays[0].lock(), loader);
    // The two bad entries account for all four warnings, so the two good ones cause none.
    EXPECT_EQ(log.atLevel("WARNING").size(), 4u);
    EXPECT_TRUE(log.contains("WARNING ComponentLoadModel is not defined in the load_component_request"));
    EXPECT_TRUE(log.contains("WARNING Component is not going to be loaded"));

    auto help = std::make_shared<platform::display::Sprite>();
    gui->finish(0, help);
    // One of two loads is done, so the closing action must not be there yet. Skipped entries are
    // not waited for, or it would still be absent after the second finish.
    EXPECT_EQ(logics.ids(), std::vector<std::string>{"CommonMVCActions.ComponentLoadedAction"});
    EXPECT_EQ(logics.raised[0].second, help);
    gui->finish(1, std::make_shared<platform::display::Sprite>());
    EXPECT_EQ(logics.ids(), (std::vector<std::string>{"CommonMVCActions.ComponentLoadedAction",
                                                      "CommonMVCActions.ComponentLoadedAction",
                                                      "CommonMVCActions.AllComponentsLoadedAction"}));
}

// The bar's own action replaces ComponentLoadedAction, yet the bar still counts as a finished load
// and so brings the closing action.
TEST_F(CommonComponentsLoaderLogicTest, AFunctionsBarHasItsOwnAction) {
    load({request("FunctionsBar")});
    gui->finish(0, std::make_shared<FunctionsBar>());
    EXPECT_EQ(logics.ids(), (std::vector<std::string>{"CommonMVC.FunctionsBarLoadedAction",
                                                      "CommonMVCActions.AllComponentsLoadedAction"}));
}

// The open loads add up over both lists: one plus one makes two, the first finish leaves one, and
// the second leaves none. The closing action therefore comes once, not once per list.
TEST_F(CommonComponentsLoaderLogicTest, ASecondListAddsToTheOpenLoads) {
    load({request("Help")});
    load({request("Chat")});
    gui->finish(0, std::make_shared<platform::display::Sprite>());
    gui->finish(1, std::make_shared<platform::display::Sprite>());
    EXPECT_EQ(logics.ids(), (std::vector<std::string>{"CommonMVCActions.ComponentLoadedAction",
                                                      "CommonMVCActions.ComponentLoadedAction",
                                                      "CommonMVCActions.AllComponentsLoadedAction"}));
}

// Covers three inputs: a list without entries, a model that is no list, and an action the loader
// does not serve. Even the empty list raises no closing action, since no load ever ended.
TEST_F(CommonComponentsLoaderLogicTest, AnEmptyListOrAnotherModelStartsNothing) {
    load({});
    loader->handleAction(CommonActionsCreator::LOAD_COMPONENT_ACTION,
                         std::make_shared<platform::Text>("Help"), nullptr);
    loader->handleAction(CommonActionsCreator::COMPONENT_LOADED_ACTION, std::make_shared<platform::List>(),
                         nullptr);
    EXPECT_TRUE(gui->requests.empty());
    EXPECT_TRUE(logics.raised.empty());
}

} // namespace
} // namespace games::common::mvc::logic::components
