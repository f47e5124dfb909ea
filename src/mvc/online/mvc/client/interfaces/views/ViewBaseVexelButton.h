#pragma once

#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"
#include "platform/events/EventDispatcher.h"
#include "platform/input/MouseEvent.h"

#include <memory>
#include <vector>

namespace online::mvc::client::interfaces::views {

// A timeline clip that behaves as one button: it is the target of every press on it, shows the
// hand cursor and stays on its first frame; subclasses give the pointer states their look.
class ViewBaseVexelButton : public ViewBaseVexel {
public:
    using MouseEventPtr = std::shared_ptr<platform::input::MouseEvent>;

    ViewBaseVexelButton();
    // Leaves the button deaf to the pointer.
    void destroyGui() override;
    std::string className() const override { return "ViewBaseVexelButton"; }

protected:
    virtual void over(const MouseEventPtr& /*event*/) {}
    virtual void out(const MouseEventPtr& /*event*/) {}
    virtual void down(const MouseEventPtr& /*event*/) {}
    // A release leaves the pointer over the button, so it shows the over state.
    virtual void up(const MouseEventPtr& event) { over(event); }

private:
    void bind(const std::string& type, void (ViewBaseVexelButton::*hook)(const MouseEventPtr&));

    std::vector<platform::events::ListenerId> _bindings;
};

} // namespace online::mvc::client::interfaces::views
