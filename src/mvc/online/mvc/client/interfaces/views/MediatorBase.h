#pragma once

#include "mvc/online/mvc/client/interfaces/views/IMediator.h"
#include "platform/loop/Timer.h"

#include <memory>

namespace online::mvc::client::interfaces::views {

// Base of every mediator; keeps its id and the views factory that made it.
class MediatorBase : public IMediator {
public:
    void setId(const std::string& id) override { _id = id; }
    const std::string& Id() const override { return _id; }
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
    platform::ObjectPtr readProperty(const std::string&) const override { return nullptr; }

protected:
    // Free for a subclass's own time-out; none until the subclass makes one. It goes with the
    // mediator, so its ticks never reach a mediator that is gone.
    std::shared_ptr<platform::loop::Timer> timer;

private:
    std::string _id;
    IViewsFactory* _viewFactory = nullptr;
};

} // namespace online::mvc::client::interfaces::views
