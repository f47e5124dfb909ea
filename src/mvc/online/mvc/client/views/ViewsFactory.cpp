/*
 * Builds views as trees of display elements, attaches a mediator where a definition names a usable
 * one, and takes both down again. Definition calls come first and merely fill maps. A show action
 * then walks the root definitions of a view, creates the elements depth first and keeps a parallel
 * tree of live records. Those records drive teardown and let dynamic elements be found later,
 * while mediators are also listed by mediator id, which is how an action reaches them. Handlers
 * can call back into the factory, so several methods copy or detach a list before they run foreign
 * code.
 */
#include "mvc/online/mvc/client/views/ViewsFactory.h"

#include "foundation/logging/Logger.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/actions/ModelClass.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

#include <algorithm>
#include <functional>

namespace online::mvc::client::views {

using interfaces::actions::FrameworkActionsEnum;
using interfaces::views::ViewModel;

namespace {
constexpr const char* LOGGER_NAME = "net.lumora.online.client.views.ViewsFactory";
constexpr const char* NULL_VIEW_ID = "viewID provided is null therefore view is not going to be created";
constexpr const char* PARENT_NOT_FOUND =
    "parent element was not found. Item is going to be added to the root list";
constexpr const char* VIEW_SET_NOT_FOUND = "view set was not found. It will not be shown";
constexpr const char* ALREADY_DISPLAYED = "screen is already displayed. Cannot continue";
constexpr const char* NO_CLASS = "graphicElement class cannot be retrieved";
constexpr const char* NO_GRAPHICS_ID = "graphics id not provided. ERror";
constexpr const char* NOT_DISPLAYABLE = "view is of not known type. it will not be shown on the screen";
constexpr const char* NO_MEDIATOR_ID = "Mediator ID does not exist.";
constexpr const char* NO_MEDIATOR_CLASS = "mediator class does not exists. Cannot continue";
constexpr const char* EMPTY_SLOT = "mediator instance does not exists.";
} // namespace

// The counter belongs to the definition and is not reset when a view is destroyed, so ids keep
// advancing: with graphics id "btn" the first build gives "btn" and the second "btn_2", even if
// the first element is long gone.
std::string ViewsMVCModel::generatInternalElementInstanceId() {
    ++instanceCounter;
    return instanceCounter == 1 ? GraphicsId : GraphicsId + "_" + std::to_string(instanceCounter);
}

// The actions factory must not be null, because both view actions are defined on it right here. A
// null root clip is accepted: the panel then has no parent, and views can still be built into it.
ViewsFactory::ViewsFactory(std::shared_ptr<interfaces::actions::IActionsFactory> actionsFactory,
                           std::shared_ptr<platform::display::DisplayObjectContainer> mainMC)
    : _logger(logging::Logger::getLogger(LOGGER_NAME)),
      _mainPanel(std::make_shared<platform::display::Sprite>()), _mainMC(mainMC),
      _actionsFactory(std::move(actionsFactory)) {
    if (mainMC) {
        mainMC->addChild(_mainPanel);
    }
    const auto viewModel = interfaces::actions::ModelClass::of<ViewModel>("ViewModel");
    _actionsFactory->defineAction(FrameworkActionsEnum::SHOW_VIEW, viewModel);
    _actionsFactory->defineAction(FrameworkActionsEnum::DESTROY_VIEW, viewModel);
}

// A second definition under the same id replaces the first. Mediators are created from this entry
// when an element is built, so those already built are not affected.
void ViewsFactory::defineMediator(const std::string& mediatorId,
                                  const interfaces::views::MediatorClassPtr& mediatorClass) {
    _definedMediators[mediatorId] = mediatorClass;
}

// Routes are kept in call order and not checked for duplicates, so a pair defined twice makes each
// instance of that mediator receive the action twice.
void ViewsFactory::defineMediatorAction(const std::string& actionId, const std::string& mediatorId) {
    _mediatorActions[actionId].push_back(mediatorId);
}

void ViewsFactory::destroyMediatorAction(const std::string& actionId) {
    _mediatorActions.erase(actionId);
}

void ViewsFactory::invokeAction(const std::string& actionId, const platform::ObjectPtr& model) {
    // The test spares building the model's description when fine logging is off.
    if (_logger->isFineEnabled()) {
        _logger->fine("invokeAction actionId = " + actionId + ", model = " + actions::describeModel(model));
    }
    // The pointer is empty once destroy() has run; a late action from an element or mediator then
    // ends here.
    if (_actionsFactory) {
        _actionsFactory->invokeAction(actionId, model);
    }
}

void ViewsFactory::destroyMediator(const std::string& mediatorId) {
    auto it = _instantiatedMediators.find(mediatorId);
    if (it == _instantiatedMediators.end()) {
        return;
    }
    // The list leaves the map before its members are destroyed, so a mediator that calls back
    // finds this id already gone and cannot disturb the loop. Do not read mediatorId after the
    // erase: destroy() passes a reference to the very map key that is freed there. Records of
    // shown views still hold these mediators; destroyRecord sees that the slot is missing and does
    // not destroy them again.
    auto instances = std::move(it->second);
    _instantiatedMediators.erase(it);
    for (auto& slot : instances) {
        if (slot.second) {
            slot.second->destroy();
        }
    }
}

void ViewsFactory::destroy() {
    // Restarting from begin() allows for the map changing while mediators are destroyed. The
    // actions factory is released last, so mediators can still send actions as they go. Shown
    // views, their records and the view definitions stay in place.
    while (!_instantiatedMediators.empty()) {
        destroyMediator(_instantiatedMediators.begin()->first);
    }
    _definedMediators.clear();
    _mediatorActions.clear();
    _actionsFactory.reset();
}

// Registers the id and z-order without displaying anything; showView takes its z-order from the
// action's model, not from here. The first registration wins, so a z-order given before the view's
// first definition is not replaced by the -1 that addRoot passes.
void ViewsFactory::createView(const std::string& viewId, std::int32_t zOrder) {
    if (viewId.empty()) {
        _logger->warning(NULL_VIEW_ID);
        return;
    }
    if (_viewsDefinitions.count(viewId)) {
        _logger->fine("View is already created.");
        return;
    }
    _viewsDefinitions[viewId] = std::make_shared<ViewModel>(viewId, zOrder);
}

void ViewsFactory::addRoot(const std::string& viewId, std::shared_ptr<ViewsMVCModel> definition) {
    auto& roots = _definedViews[viewId];
    // A view may have several roots, and showView builds them in this order. The size test
    // registers the view with its first root and spares a repeated createView for later ones.
    roots.push_back(std::move(definition));
    if (roots.size() == 1) {
        createView(viewId, -1);
    }
}

void ViewsFactory::defineView(const std::string& viewId, const interfaces::views::GuiClassPtr& viewClass,
                              const std::string& mediatorId,
                              const std::optional<interfaces::views::GuiConfigModel>& guiConfigModel) {
    // Without a configuration the graphics id stays "undefined". The definition goes into
    // _definedViews but not into _definedGraphics, so defineViewElement does not find it as a
    // parent.
    auto definition = std::make_shared<ViewsMVCModel>();
    definition->ViewClass = viewClass;
    definition->MediatorId = mediatorId;
    definition->GuiConfiguration = guiConfigModel;
    if (guiConfigModel) {
        definition->GraphicsId = guiConfigModel->Id;
    }
    addRoot(viewId, std::move(definition));
}

void ViewsFactory::defineViewElement(const std::string& viewId,
                                     const interfaces::views::GuiClassPtr& graphicsClass,
                                     const std::string& graphicsId, const std::string& parentGraphicsId,
                                     const std::string& mediatorId,
                                     const std::optional<interfaces::views::GuiConfigModel>& guiConfiguration,
                                     bool isDynamic, const std::string& childName) {
    auto definition = std::make_shared<ViewsMVCModel>();
    definition->ViewClass = graphicsClass;
    definition->MediatorId = mediatorId;
    definition->GuiConfiguration = guiConfiguration;
    definition->GraphicsId = graphicsId;
    auto& graphics = _definedGraphics[viewId];
    std::shared_ptr<ViewsMVCModel> parent;
    if (!parentGraphicsId.empty()) {
        // There is no break, so among elements with the same graphics id the one defined last
        // becomes the parent. A parent has to be defined before its children; an unknown id makes
        // the element a root of the view.
        for (const auto& candidate : graphics) {
            if (candidate->GraphicsId == parentGraphicsId) {
                parent = candidate;
            }
        }
        if (!parent) {
            _logger->warning(PARENT_NOT_FOUND);
        }
    }
    if (parent && !childName.empty()) {
        // A childName places the element inside a named child of the parent's own graphic. A
        // linking definition goes between the two: for parent "panel", childName "slot" and
        // element "btn" the chain is panel, slot, btn. It copies the parent's dynamic flag, so it
        // is built in the same passes as the parent.
        auto included = std::make_shared<ViewsMVCModel>();
        included->IsIncludedChild = true;
        included->GraphicsParentRef = parent.get();
        included->GraphicsId = childName;
        included->IsDynamic = parent->IsDynamic;
        included->ChildrenRef.push_back(definition);
        graphics.push_back(included);
        parent->ChildrenRef.push_back(included);
        parent = included;
    } else if (parent) {
        parent->ChildrenRef.push_back(definition);
    }
    // The upward link is a raw pointer, since the parent already owns the child through
    // ChildrenRef and two owning links would form a cycle. It stays valid because _definedGraphics
    // keeps the parent for the factory's lifetime.
    definition->GraphicsParentRef = parent.get();
    definition->IsDynamic = isDynamic;
    graphics.push_back(definition);
    if (!parent) {
        addRoot(viewId, definition);
    }
}

void ViewsFactory::invokeMediatorAction(const std::string& actionId, const platform::ObjectPtr& model,
                                        const interfaces::actions::InjectedData* injectedData) {
    // Keeps the factory alive until the method returns, even if a handler drops the last outside
    // reference. The factory must itself be owned by a shared_ptr, or shared_from_this throws.
    auto self = shared_from_this();
    if (actionId == FrameworkActionsEnum::SHOW_VIEW || actionId == FrameworkActionsEnum::DESTROY_VIEW) {
        // With a model of another type, or none, the cast gives null and the view request is
        // dropped without a log line.
        if (auto viewModel = std::dynamic_pointer_cast<ViewModel>(model)) {
            actionId == FrameworkActionsEnum::SHOW_VIEW ? showView(*viewModel) : destroyView(*viewModel);
        }
    } else if (auto routes = _mediatorActions.find(actionId); routes == _mediatorActions.end()) {
        _logger->warning("mediator action array for actionId=" + actionId +
                         " is not defined (null), skipping.");
    } else {
        // Handlers may add routes or build elements; the walk keeps the route list it started with
        // and looks up each mediator id's instances when it reaches it.
        const auto mediatorIds = routes->second;
        for (const auto& mediatorId : mediatorIds) {
            auto found = _instantiatedMediators.find(mediatorId);
            if (found == _instantiatedMediators.end()) {
                _logger->warning("mediator instance for mediator=" + mediatorId +
                                 " does not exists, skipping.");
                continue;
            }
            // The copied slots hold shared pointers, so a mediator stays valid through the loop
            // even when a handler destroys it. Instances added to this id meanwhile wait for the
            // next action.
            const auto instances = found->second;
            for (const auto& slot : instances) {
                if (!slot.second) {
                    _logger->warning(EMPTY_SLOT);
                    continue;
                }
                slot.second->handleAction(actionId, model, injectedData);
                handleActionInvoked(slot.second, actionId, model, injectedData);
            }
        }
    }
    // Reached for view actions and unrouted ones as well. The pointer is tested because a handler
    // may have called destroy() in the meantime.
    if (_actionsFactory) {
        _actionsFactory->checkActionHandled(actionId, model);
    }
}

void ViewsFactory::handleActionInvoked(const std::shared_ptr<interfaces::views::IMediator>&,
                                       const std::string&, const platform::ObjectPtr&,
                                       const interfaces::actions::InjectedData*) {}

// The result points into the map: it stays valid until destroyMediator removes the id, and the
// list behind it can grow as elements are built. A returned list may hold emptied slots, so test
// each instance before use.
const interfaces::views::MediatorInstances*
ViewsFactory::getMediatorInstances(const std::string& mediatorId) const {
    auto it = _instantiatedMediators.find(mediatorId);
    return it == _instantiatedMediators.end() ? nullptr : &it->second;
}

void ViewsFactory::showView(const ViewModel& model) {
    auto roots = _definedViews.find(model.ViewId);
    if (roots == _definedViews.end()) {
        _logger->warning(VIEW_SET_NOT_FOUND);
        return;
    }
    if (_mainPanel->getChildByName(model.ViewId)) {
        _logger->warning(ALREADY_DISPLAYED);
        return;
    }
    // The container's name is what the check above and destroyView look for. It joins the panel
    // after its elements are built, so startMVC and the mediator setup run while the view is not
    // yet displayed.
    auto view = std::make_shared<platform::display::MovieClip>();
    view->setName(model.ViewId);
    // This reference survives views being added during the build, as std::map does not move its
    // entries on insertion. The root definitions are copied, so a definition added meanwhile does
    // not upset the loop.
    auto& records = _instantiatedViews[model.ViewId];
    const auto definitions = roots->second;
    for (const auto& definition : definitions) {
        if (!definition->IsDynamic) {
            buildElement(definition, model.ViewId, nullptr, *view, records);
        }
    }
    // An index is used only if a view already sits there; otherwise the view goes on top. With 2
    // views on the panel, z-order 0 or 1 inserts at that place, while 2 or -1 appends.
    if (model.ZOrder >= 0 && model.ZOrder < _mainPanel->numChildren()) {
        _mainPanel->addChildAt(view, model.ZOrder);
    } else {
        _mainPanel->addChild(view);
    }
}

void ViewsFactory::buildElement(const std::shared_ptr<ViewsMVCModel>& definition, const std::string& viewId,
                                ElementInstanceModel* parent,
                                platform::display::DisplayObjectContainer& container,
                                std::vector<std::shared_ptr<ElementInstanceModel>>& records,
                                bool allowDynamic) {
    // showView leaves allowDynamic false, so dynamic branches wait for createDynamicElement. That
    // call passes true down the whole subtree, which builds nested dynamic definitions too.
    if (definition->IsDynamic && !allowDynamic) {
        return;
    }
    // A linking definition creates no element and no record. It switches to the named child as
    // container, or keeps the current one if that child is absent or cannot hold children. Records
    // of its children go to the nearest real element above.
    if (definition->IsIncludedChild) {
        auto* target = &container;
        auto child = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            container.getChildByName(definition->GraphicsId));
        if (child) {
            target = child.get();
        } else {
            _logger->fine(
                "Included child doesn't exist. Children will be added to the parent of current element.");
        }
        for (const auto& childDefinition : definition->ChildrenRef) {
            buildElement(childDefinition, viewId, parent, *target, parent ? parent->ChildrenRef : records,
                         allowDynamic);
        }
        return;
    }
    if (!definition->ViewClass || !definition->ViewClass->create) {
        _logger->warning(NO_CLASS);
        return;
    }
    auto gui = definition->ViewClass->create();
    // An empty graphics id does not stop the build: the element gets this placeholder as its
    // instance id and the counter is left alone.
    std::string instanceId = "error";
    if (definition->GraphicsId.empty()) {
        _logger->warning(NO_GRAPHICS_ID);
    } else {
        instanceId = definition->generatInternalElementInstanceId();
    }
    gui->setId(instanceId);
    gui->setGraphicId(definition->GraphicsId);
    gui->setViewId(viewId);
    // The object must be a display object as well as an IGui. Otherwise it is dropped with its
    // child definitions and leaves no record, though the counter has already advanced.
    auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(gui);
    if (!display) {
        _logger->warning(NOT_DISPLAYABLE);
        return;
    }
    display->setName(instanceId);
    container.addChild(display);
    if (const auto& placement = definition->GuiConfiguration) {
        display->setX(placement->x);
        display->setY(placement->y);
        // A width or height of zero or less keeps the graphic's own size.
        if (placement->Width > 0) {
            display->setWidth(placement->Width);
        }
        if (placement->Height > 0) {
            display->setHeight(placement->Height);
        }
        if (std::dynamic_pointer_cast<platform::display::MovieClip>(display)) {
            if (placement->ColorTransformRef) {
                display->setColorTransform(*placement->ColorTransformRef);
            }
            if (placement->Filters) {
                display->setFilters(*placement->Filters);
            }
        }
    }
    // The record is listed before startMVC and the mediator setup, so a call back into the factory
    // can already find this element. Child definitions come last, when the parent's mediator is in
    // place.
    auto record = std::make_shared<ElementInstanceModel>();
    record->GraphicElement = definition;
    record->GuiInstance = gui;
    (parent ? parent->ChildrenRef : records).push_back(record);
    gui->startMVC(this);
    attachMediator(*record);
    if (auto childContainer = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(display)) {
        for (const auto& childDefinition : definition->ChildrenRef) {
            buildElement(childDefinition, viewId, record.get(), *childContainer, record->ChildrenRef,
                         allowDynamic);
        }
    }
}

// An element whose mediator id is empty or has no usable class stays on display without a
// mediator.
void ViewsFactory::attachMediator(ElementInstanceModel& record) {
    const auto& mediatorId = record.GraphicElement->MediatorId;
    if (mediatorId.empty()) {
        _logger->warning(NO_MEDIATOR_ID);
        return;
    }
    auto mediatorClass = _definedMediators.find(mediatorId);
    if (mediatorClass == _definedMediators.end() || !mediatorClass->second ||
        !mediatorClass->second->create) {
        _logger->warning(NO_MEDIATOR_CLASS);
        return;
    }
    auto mediator = mediatorClass->second->create();
    // One number runs across all mediator ids, giving "MediInt1", "MediInt2" and so on, so
    // destroyRecord can pick out a single slot by it. The slot is filled before the setters run,
    // and an action raised from them can already reach the mediator.
    const std::string internalId = "MediInt" + std::to_string(++_internalLastMediatorId);
    _instantiatedMediators[mediatorId].emplace_back(internalId, mediator);
    mediator->setViewFactory(this);
    mediator->setGuiInstance(std::dynamic_pointer_cast<platform::Object>(record.GuiInstance));
    mediator->setId(internalId);
    record.MediatorInstance = mediator;
    record.MediatorSlot = internalId;
}

void ViewsFactory::createDynamicElement(const std::string& viewId, const std::string& graphicsId,
                                        const interfaces::views::IGui& parentGui) {
    constexpr const char* NOT_FOUND = "cannot create dynamic element because the element cannot be found.";
    auto graphics = _definedGraphics.find(viewId);
    if (graphics == _definedGraphics.end()) {
        _logger->warning("view with given id was not found");
        _logger->warning(NOT_FOUND);
        return;
    }
    std::shared_ptr<ViewsMVCModel> definition;
    for (const auto& candidate : graphics->second) {
        if (candidate->GraphicsId == graphicsId) {
            definition = candidate;
            break;
        }
    }
    if (!definition) {
        _logger->warning("element not found");
        _logger->warning(NOT_FOUND);
        return;
    }
    // Graphics ids are compared here, and findRecord then looks for the exact live instance. A
    // parent with instance id "panel_2" passes for a definition under "panel", since its graphic
    // id is still "panel".
    if (!definition->GraphicsParentRef ||
        definition->GraphicsParentRef->GraphicsId != parentGui.GraphicId()) {
        _logger->warning("parent not found");
        _logger->warning(NOT_FOUND);
        return;
    }
    std::vector<std::shared_ptr<ElementInstanceModel>>* owner = nullptr;
    auto parent = findRecord(viewId, parentGui, &owner);
    auto container =
        parent ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(parent->GuiInstance)
               : nullptr;
    if (!container) {
        _logger->warning("cannot create dynamic element because parent instance does not match its id");
        return;
    }
    // The new record joins the parent's list, so destroying the parent or the view takes this
    // element with it.
    buildElement(definition, viewId, parent.get(), *container, parent->ChildrenRef, true);
    _logger->finer("dynamic element created");
}

void ViewsFactory::destroyDynamicElement(const interfaces::views::IGui& gui) {
    std::vector<std::shared_ptr<ElementInstanceModel>>* owner = nullptr;
    auto record = findRecord(gui.ViewId(), gui, &owner);
    if (!record) {
        _logger->fine("Element instance not found.");
        return;
    }
    // A static element goes with its view or with a dynamic element above it, not on its own.
    if (!record->GraphicElement->IsDynamic) {
        _logger->fine("Element is not dynamic. Cannot be deleted!");
        return;
    }
    destroyRecord(*record);
    owner->erase(std::find(owner->begin(), owner->end(), record));
}

std::shared_ptr<ElementInstanceModel>
ViewsFactory::findRecord(const std::string& viewId, const interfaces::views::IGui& gui,
                         std::vector<std::shared_ptr<ElementInstanceModel>>** owner) {
    // A std::function lets the lambda call itself. Both ids must match, because copies share the
    // graphic id "btn" and differ in the instance id, "btn" or "btn_2". The owner is written on a
    // match alone, so callers must test the result first.
    std::function<std::shared_ptr<ElementInstanceModel>(std::vector<std::shared_ptr<ElementInstanceModel>>&)>
        search = [&](std::vector<std::shared_ptr<ElementInstanceModel>>& records)
        -> std::shared_ptr<ElementInstanceModel> {
        for (const auto& record : records) {
            if (record->GuiInstance->GraphicId() == gui.GraphicId() &&
                record->GuiInstance->Id() == gui.Id()) {
                *owner = &records;
                return record;
            }
            if (auto found = search(record->ChildrenRef)) {
                return found;
            }
        }
        return nullptr;
    };
    auto shown = _instantiatedViews.find(viewId);
    return shown == _instantiatedViews.end() ? nullptr : search(shown->second);
}

void ViewsFactory::destroyView(const ViewModel& model) {
    auto view = _mainPanel->getChildByName(model.ViewId);
    if (!view) {
        _logger->fine("view with id = " + model.ViewId + " was not found");
        return;
    }
    _mainPanel->removeChild(view);
    // The records are detached before anything is destroyed, so code run during teardown can no
    // longer find elements of this view through findRecord.
    auto records = std::move(_instantiatedViews[model.ViewId]);
    _instantiatedViews.erase(model.ViewId);
    for (const auto& record : records) {
        destroyRecord(*record);
    }
    _logger->fine("View is successfully destroyed.");
}

// Teardown runs from the top: the element's gui, then its mediator, then its children.
void ViewsFactory::destroyRecord(ElementInstanceModel& record) {
    record.GuiInstance->destroyGui();
    if (auto mediator = record.MediatorInstance) {
        auto instances = _instantiatedMediators.find(record.GraphicElement->MediatorId);
        bool live = false;
        if (instances != _instantiatedMediators.end()) {
            for (auto& slot : instances->second) {
                if (slot.first == record.MediatorSlot && slot.second) {
                    // Emptying the slot first makes later actions skip this mediator, while the
                    // local pointer keeps it alive for the two calls below. The slot itself stays
                    // in the list.
                    slot.second.reset();
                    live = true;
                }
            }
        }
        // A mediator id destroyed as a whole has already destroyed its instances.
        if (live) {
            mediator->destroyGui();
            mediator->destroy();
        }
        record.MediatorInstance.reset();
    }
    for (const auto& child : record.ChildrenRef) {
        destroyRecord(*child);
    }
}

} // namespace online::mvc::client::views
