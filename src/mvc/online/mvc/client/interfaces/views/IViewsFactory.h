#pragma once

#include "mvc/online/mvc/client/interfaces/actions/ActionErrorGuard.h"
#include "mvc/online/mvc/client/interfaces/views/GuiConfigModel.h"
#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorClass.h"
#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class DisplayObjectContainer;
}

namespace online::mvc::client::interfaces::views {

// Views, their element trees and the mediators that hear actions.
class IViewsFactory {
public:
    virtual ~IViewsFactory() = default;
    virtual void defineMediator(const std::string& mediatorId, const MediatorClassPtr& mediatorClass) = 0;
    virtual void defineMediatorAction(const std::string& actionId, const std::string& mediatorId) = 0;
    // Forwards to the action registry.
    virtual void invokeAction(const std::string& actionId, const platform::ObjectPtr& model) = 0;
    virtual void destroyMediator(const std::string& mediatorId) = 0;
    virtual void destroyMediatorAction(const std::string& actionId) = 0;
    virtual void destroy() = 0;
    virtual void defineView(const std::string& viewId, const GuiClassPtr& viewClass,
                            const std::string& mediatorId,
                            const std::optional<GuiConfigModel>& guiConfigModel = std::nullopt) = 0;
    virtual void createView(const std::string& viewId, std::int32_t zOrder = -1) = 0;
    // An empty parent id or mediator id stands for none; childName names a drawn child of the
    // parent element that the new element goes into.
    virtual void defineViewElement(const std::string& viewId, const GuiClassPtr& graphicsClass,
                                   const std::string& graphicsId, const std::string& parentGraphicsId,
                                   const std::string& mediatorId,
                                   const std::optional<GuiConfigModel>& guiConfiguration = std::nullopt,
                                   bool isDynamic = false, const std::string& childName = {}) = 0;
    virtual void createDynamicElement(const std::string& viewId, const std::string& graphicsId,
                                      const IGui& parentGui) = 0;
    virtual void destroyDynamicElement(const IGui& gui) = 0;
    virtual std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const = 0;
    // Where a view reports an impossible state found outside a dispatch (in a timed step); none
    // without an action registry.
    virtual actions::ActionErrorGuard* errorGuard() = 0;
};

} // namespace online::mvc::client::interfaces::views
