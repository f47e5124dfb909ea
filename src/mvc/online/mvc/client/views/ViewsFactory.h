/*
 * Declares the factory and the two trees it works on: definitions, which describe elements and
 * outlast each showing of a view, and live records, which last from build to teardown. A record
 * shares its definition, so one definition can yield several elements. Views are keyed by view id
 * and mediators by mediator id, and the slot id kept in a record links the two sides. Elements
 * defined while their view is shown do not appear by themselves; they are built the next time the
 * view is shown or, if dynamic, on request.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/actions/IActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/views/IMediatorRegistry.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace logging {
class Logger;
}

namespace platform::display {
class DisplayObjectContainer;
class Sprite;
} // namespace platform::display

namespace online::mvc::client::views {

// One element definition.
struct ViewsMVCModel {
    // If null or without a create function, the element and its children are skipped with a
    // warning. Linking definitions leave it null.
    interfaces::views::GuiClassPtr ViewClass;
    // May be shared by several definitions; each element built still gets its own mediator
    // instance.
    std::string MediatorId;
    std::optional<interfaces::views::GuiConfigModel> GuiConfiguration;
    std::string GraphicsId = "undefined";
    // Not owning; null for a root. Points to the linking definition when the element sits in a
    // named child.
    ViewsMVCModel* GraphicsParentRef = nullptr;
    // Left out when the view is shown and built later through createDynamicElement.
    bool IsDynamic = false;
    // Marks a linking definition: GraphicsId then names a child inside the parent's graphic, and
    // ChildrenRef holds what goes into it.
    bool IsIncludedChild = false;
    std::vector<std::shared_ptr<ViewsMVCModel>> ChildrenRef;
    std::int32_t instanceCounter = 0;

    // The graphics id for the first element built from this definition, then id + "_" + k.
    std::string generatInternalElementInstanceId();
};

// One live element of a shown view.
struct ElementInstanceModel {
    std::shared_ptr<ViewsMVCModel> GraphicElement;
    std::shared_ptr<interfaces::views::IGui> GuiInstance;
    // Empty when no mediator could be attached; destroyRecord resets it.
    std::shared_ptr<interfaces::views::IMediator> MediatorInstance;
    // Internal id that singles out this element's mediator among those listed under the same
    // mediator id.
    std::string MediatorSlot;
    std::vector<std::shared_ptr<ElementInstanceModel>> ChildrenRef;
};

// Builds the element tree of a view on "MVC_SHOW_VIEW", one new mediator per element, and
// takes it down on "MVC_DESTROY_VIEW"; hands every other action to the routed mediators.
class ViewsFactory : public interfaces::views::IViewsFactory,
                     public interfaces::views::IMediatorRegistry,
                     public std::enable_shared_from_this<ViewsFactory> {
public:
    ViewsFactory(std::shared_ptr<interfaces::actions::IActionsFactory> actionsFactory,
                 std::shared_ptr<platform::display::DisplayObjectContainer> mainMC);

    void defineMediator(const std::string& mediatorId,
                        const interfaces::views::MediatorClassPtr& mediatorClass) override;
    void defineMediatorAction(const std::string& actionId, const std::string& mediatorId) override;
    void invokeAction(const std::string& actionId, const platform::ObjectPtr& model) override;
    void destroyMediator(const std::string& mediatorId) override;
    void destroyMediatorAction(const std::string& actionId) override;
    void destroy() override;
    void defineView(
        const std::string& viewId, const interfaces::views::GuiClassPtr& viewClass,
        const std::string& mediatorId,
        const std::optional<interfaces::views::GuiConfigModel>& guiConfigModel = std::nullopt) override;
    void createView(const std::string& viewId, std::int32_t zOrder = -1) override;
    void
    defineViewElement(const std::string& viewId, const interfaces::views::GuiClassPtr& graphicsClass,
                      const std::string& graphicsId, const std::string& parentGraphicsId,
                      const std::string& mediatorId,
                      const std::optional<interfaces::views::GuiConfigModel>& guiConfiguration = std::nullopt,
                      bool isDynamic = false, const std::string& childName = {}) override;
    // Builds a dynamic element under a live parent element of a shown view.
    void createDynamicElement(const std::string& viewId, const std::string& graphicsId,
                              const interfaces::views::IGui& parentGui) override;
    void destroyDynamicElement(const interfaces::views::IGui& gui) override;
    // Null after destroy(), so callers must test it. The raw pointer does not keep the guard
    // alive.
    interfaces::actions::ActionErrorGuard* errorGuard() override {
        return _actionsFactory ? &_actionsFactory->errorGuard() : nullptr;
    }
    // Empty when no root clip was given or it no longer exists.
    std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const override {
        return _mainMC.lock();
    }

    void invokeMediatorAction(const std::string& actionId, const platform::ObjectPtr& model,
                              const interfaces::actions::InjectedData* injectedData) override;
    const interfaces::views::MediatorInstances*
    getMediatorInstances(const std::string& mediatorId) const override;

    // The panel that holds the shown views, one container per view named by its id.
    const std::shared_ptr<platform::display::Sprite>& mainPanel() const { return _mainPanel; }

protected:
    // Hook called after each mediator has handled a routed action, with the same arguments; the
    // base version does nothing. View actions do not reach it.
    virtual void handleActionInvoked(const std::shared_ptr<interfaces::views::IMediator>& mediatorInstance,
                                     const std::string& actionId, const platform::ObjectPtr& model,
                                     const interfaces::actions::InjectedData* injectedData);

private:
    void showView(const interfaces::views::ViewModel& model);
    void destroyView(const interfaces::views::ViewModel& model);
    // The new record goes to the parent's ChildrenRef, or to records when parent is null.
    void buildElement(const std::shared_ptr<ViewsMVCModel>& definition, const std::string& viewId,
                      ElementInstanceModel* parent, platform::display::DisplayObjectContainer& container,
                      std::vector<std::shared_ptr<ElementInstanceModel>>& records, bool allowDynamic = false);
    // The first record of the shown view, depth first, for the element; with the list holding it.
    std::shared_ptr<ElementInstanceModel>
    findRecord(const std::string& viewId, const interfaces::views::IGui& gui,
               std::vector<std::shared_ptr<ElementInstanceModel>>** owner);
    void attachMediator(ElementInstanceModel& record);
    // Leaves the record in its list. Removing it is the caller's task: destroyView detaches the
    // list beforehand, destroyDynamicElement erases the entry afterwards.
    void destroyRecord(ElementInstanceModel& record);
    void addRoot(const std::string& viewId, std::shared_ptr<ViewsMVCModel> definition);

    std::shared_ptr<logging::Logger> _logger;
    std::map<std::string, interfaces::views::MediatorClassPtr> _definedMediators;
    // Action id to mediator ids, in order of delivery.
    std::map<std::string, std::vector<std::string>> _mediatorActions;
    // Slots of destroyed elements remain as empty entries, so a list's size is not its number of
    // live mediators.
    std::map<std::string, interfaces::views::MediatorInstances> _instantiatedMediators;
    std::int32_t _internalLastMediatorId = 0;
    std::map<std::string, std::shared_ptr<interfaces::views::ViewModel>> _viewsDefinitions;
    // Root definitions by view id, the starting points for showView.
    std::map<std::string, std::vector<std::shared_ptr<ViewsMVCModel>>> _definedViews;
    // Definitions made by defineViewElement at any depth, linking ones included, by view id;
    // parents and dynamic elements are looked up here.
    std::map<std::string, std::vector<std::shared_ptr<ViewsMVCModel>>> _definedGraphics;
    // Top-level records by view id; deeper ones hang from their parents. destroyView removes the
    // entry.
    std::map<std::string, std::vector<std::shared_ptr<ElementInstanceModel>>> _instantiatedViews;
    std::shared_ptr<platform::display::Sprite> _mainPanel;
    // Held weakly: the game's root clip owns its content, and the content this factory.
    std::weak_ptr<platform::display::DisplayObjectContainer> _mainMC;
    // Released by destroy(), hence the null tests before its uses outside the constructor.
    std::shared_ptr<interfaces::actions::IActionsFactory> _actionsFactory;
};

} // namespace online::mvc::client::views
