/*
 * Turns a list of component requests into loads at the GUI services and their results into
 * actions. Each entry becomes a load of its own, with this object as the display that is told of
 * the arrival through componentLoaded. The counter _openLoads ties the two halves together: it
 * rises before a load is handed over and falls with each report, and its return to zero raises the
 * action for the end of all loads.
 */
#include "mvc/games/common/mvc/logic/components/CommonComponentsLoaderLogic.h"

#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/ComponentLoadModel.h"
#include "gui/client/interfaces/gui/IFunctionsBar.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonComponentLoadModel.h"
#include "mvc/games/common/mvc/view/ElementText.h"

namespace games::common::mvc::logic::components {

using actions::CommonActionsCreator;

CommonComponentsLoaderLogic::CommonComponentsLoaderLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.logic.components.CommonComponentsLoaderLogic")) {}

void CommonComponentsLoaderLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData*) {
    _logger->fine("handleAction invoked. actionId = " + actionId + ", model = " + view::elementText(model));
    if (actionId != CommonActionsCreator::LOAD_COMPONENT_ACTION) {
        return;
    }
    // A model that is no list is passed over without a log entry, unlike a bad entry within a
    // list, which load reports.
    auto list = std::dynamic_pointer_cast<platform::List>(model);
    if (!list) {
        return;
    }
    // A copy: a component reported during a load may lead to another request of the same list.
    const auto entries = list->items();
    for (const auto& entry : entries) {
        load(entry);
    }
}

void CommonComponentsLoaderLogic::load(const platform::ObjectPtr& entry) {
    auto request = std::dynamic_pointer_cast<models::CommonComponentLoadModel>(entry);
    if (!request) {
        _logger->warning("ComponentLoadModel is not defined in the load_component_request");
        _logger->warning("Component is not going to be loaded");
        return;
    }
    auto gui = Service<client::interfaces::gui::IGuiServices>();
    // Leaving before the count is raised matters: a load that was never handed over would never
    // report, and the count could not return to zero.
    if (!gui) {
        return;
    }
    // Counted before the call, because a component may be reported while loadComponents is still
    // running.
    ++_openLoads;
    std::vector<platform::ObjectPtr> components;
    // With a skin name the request goes out as a model of id and skin, otherwise as the bare id in
    // a text.
    if (request->ComponentSkinName) {
        components.push_back(std::make_shared<client::interfaces::gui::ComponentLoadModel>(
            request->ComponentId, *request->ComponentSkinName));
    } else {
        components.push_back(std::make_shared<platform::Text>(request->ComponentId));
    }
    // The GUI services hold the display weakly: a load that ends after the content's logics are
    // gone reports to no one.
    gui->loadComponents(components, weak_from_this().lock(), request->DestMovie);
}

void CommonComponentsLoaderLogic::componentLoaded(const platform::display::DisplayObjectPtr& child) {
    // With two loads open the count goes from 2 to 1 at the first report and to 0 at the second,
    // which also raises the end.
    --_openLoads;
    // The functions bar is announced by its own action in place of the general one, so a listener
    // for loaded components does not hear of it.
    if (std::dynamic_pointer_cast<client::interfaces::gui::IFunctionsBar>(child)) {
        raise(CommonActionsCreator::FUNCTIONS_BAR_LOADED_ACTION, child);
    } else {
        raise(CommonActionsCreator::COMPONENT_LOADED_ACTION, child);
    }
    // Tested after the component's own action, so listeners meet the last component before the
    // end. A load still open that was requested while that action was handled puts the end off.
    // The end is raised each time the count comes back to zero.
    if (_openLoads == 0) {
        _logger->fine("All components are loaded.");
        raise(CommonActionsCreator::ALL_COMPONENTS_LOADED_ACTION, nullptr);
    }
}

void CommonComponentsLoaderLogic::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    if (auto* factory = getLogicFactory()) {
        factory->invokeAction(actionId, model);
    }
}

} // namespace games::common::mvc::logic::components
