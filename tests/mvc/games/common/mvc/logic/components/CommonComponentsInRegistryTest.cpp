/*
 * Sends one load request through the real action, logic and view factories and checks which
 * actions a listener hears when the component is a functions bar. The GUI double answers inside
 * loadComponents, so the whole chain has run by the time invokeAction returns. The listener is
 * registered as a logic of its own and turns the injected self-exclusion flag into a word. Actions
 * and logics must be configured before the request is invoked, since the request finds its handler
 * through them.
 */
#include "foundation/client/ServiceFactoryDouble.h"
#include "gui/client/GuiServicesDouble.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/models/CommonComponentLoadModel.h"
#include "mvc/online/mvc/client/FrameworkFactories.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/display/MovieClip.h"

#include <gtest/gtest.h>

namespace games::common::mvc::logic::components {
namespace {

using actions::CommonActionsCreator;

using testing::FunctionsBar;

// A GUI service with a self-exclusion page that makes each requested component at once.
class ReadyGuiServices : public client::testing::GuiServicesDouble {
public:
    // Ignores the requested list and delivers one FunctionsBar per call, which is enough for the
    // single request below. The requester's componentLoaded runs before this method returns.
    void loadComponents(const std::vector<platform::ObjectPtr>&,
                        const std::shared_ptr<client::interfaces::gui::IDisplayDrawing>& display,
                        const platform::display::DisplayObjectContainerPtr&) override {
        display->componentLoaded(std::make_shared<FunctionsBar>());
    }
    // Having an address here is what makes the expected flag true, and so "visible" in the
    // listener's words.
    std::optional<std::string> SelfExclusion() const override { return "https://regulator.example/exclude"; }
};

// What a functions bar's mediator would hear: the action and the self-exclusion answer with it.
class FunctionsBarListener : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr&,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override {
        // The dash means that the action carried no self-exclusion answer, which differs from an
        // answer of "hidden".
        std::string visibility = "-";
        if (injectedData && injectedData->count("SelfExclusionButtonVisibility")) {
            // The injected data holds a list under each key, of which the first entry is read. An
            // entry that is not a Flag counts as "hidden".
            auto flag = std::dynamic_pointer_cast<platform::Flag>(
                injectedData->at("SelfExclusionButtonVisibility").front());
            visibility = flag && flag->value() ? "visible" : "hidden";
        }
        heard.push_back(actionId + " " + visibility);
    }
    // The factory is given the class and not an object, so the heard actions are kept statically
    // and cleared before the request.
    static inline std::vector<std::string> heard;
};

TEST(CommonComponentsInRegistryTest, AFunctionsBarArrivesWithItsSelfExclusionAnswer) {
    auto services = std::make_shared<client::testing::ServiceFactoryDouble>();
    services->setGuiServices(std::make_shared<ReadyGuiServices>());
    auto root = std::make_shared<platform::display::MovieClip>();
    auto factories = online::mvc::client::FrameworkFactories::create(services, root);
    CommonActionsCreator(factories.actionsFactory).configureActions();
    CommonLogicCreator(factories.logicFactory).defineLogics();
    factories.logicFactory->defineLogic(
        "Listener", online::mvc::client::interfaces::logic::LogicClass::of<FunctionsBarListener>("Listener"),
        2);
    // Without these bindings the listener would be defined but hear neither action.
    for (const auto& id : {CommonActionsCreator::FUNCTIONS_BAR_LOADED_ACTION,
                           CommonActionsCreator::ALL_COMPONENTS_LOADED_ACTION}) {
        factories.logicFactory->defineLogicAction(id, "Listener");
    }
    FunctionsBarListener::heard.clear();

    auto request = std::make_shared<models::CommonComponentLoadModel>();
    request->ComponentId = "net.lumora.online.common.components.functionsBar.FunctionsBar";
    request->DestMovie = root;
    factories.actionsFactory->invokeAction(
        CommonActionsCreator::LOAD_COMPONENT_ACTION,
        std::make_shared<platform::List>(std::vector<platform::ObjectPtr>{request}));

    // Only the first action has the flag injected. The closing action has no such data, so its
    // entry ends in the dash.
    EXPECT_EQ(FunctionsBarListener::heard,
              (std::vector<std::string>{"CommonMVC.FunctionsBarLoadedAction visible",
                                        "CommonMVCActions.AllComponentsLoadedAction -"}));
    factories.viewsFactory->destroy();
    factories.logicFactory->destroy();
}

} // namespace
} // namespace games::common::mvc::logic::components
