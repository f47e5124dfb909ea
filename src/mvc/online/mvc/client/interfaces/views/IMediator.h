/*
 * Declares the pure interface through which a mediator is given its id, its element and its
 * factory, then receives actions until it is destroyed.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/actions/IPropertySource.h"
#include "mvc/online/mvc/client/interfaces/actions/InjectedData.h"

#include <memory>
#include <string>

namespace online::mvc::client::interfaces::views {

class IViewsFactory;

// Controls one graphic element: hears the actions routed to its mediator id.
class IMediator : public actions::IPropertySource {
public:
    virtual void setId(const std::string& id) = 0;
    virtual const std::string& Id() const = 0;
    virtual void destroy() = 0;
    virtual void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                              const actions::InjectedData* injectedData) = 0;
    virtual void handleViewAction(const platform::ObjectPtr& source) = 0;
    virtual void setGuiInstance(const platform::ObjectPtr& gui) = 0;
    // The factory is passed as a raw pointer that the mediator does not own; MediatorBase clears
    // its copy in destroy, so ViewFactory can return null.
    virtual void setViewFactory(IViewsFactory* viewsFactory) = 0;
    virtual IViewsFactory* ViewFactory() const = 0;
    virtual void destroyGui() = 0;
};

} // namespace online::mvc::client::interfaces::views
