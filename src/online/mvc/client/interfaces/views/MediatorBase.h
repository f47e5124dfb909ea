/*
 * Keeps the id and views factory that a mediator is given, and answers the rest of the interface
 * with empty defaults, so that a subclass overrides just the calls it handles.
 */
#pragma once

#include "online/mvc/client/interfaces/views/IMediator.h"

namespace online::mvc::client::interfaces::views {

// Base of every mediator; keeps its id and the views factory that made it.
class MediatorBase : public IMediator {
public:
    void setId(const std::string& id) override { _id = id; }
    const std::string& Id() const override { return _id; }
    // Forgets the factory without deleting it. An override that still needs the id or the factory
    // must read them before calling this one.
    void destroy() override {
        _viewFactory = nullptr;
        _id.clear();
    }
    void handleAction(const std::string&, const platform::ObjectPtr&, const actions::InjectedData*) override {
    }
    void handleViewAction(const platform::ObjectPtr&) override {}
    void setGuiInstance(const platform::ObjectPtr&) override {}
    void setViewFactory(IViewsFactory* viewsFactory) override { _viewFactory = viewsFactory; }
    IViewsFactory* ViewFactory() const override { return _viewFactory; }
    void destroyGui() override {}
    // Null until a subclass overrides it.
    platform::ObjectPtr readProperty(const std::string&) const override { return nullptr; }

private:
    std::string _id;
    IViewsFactory* _viewFactory = nullptr;
};

} // namespace online::mvc::client::interfaces::views
