#pragma once

#include "mvc/games/common/mvc/view/impl/CommonToggleMeterButton.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/events/EventDispatcher.h"

#include <memory>

namespace logging {
class Logger;
}

namespace games::common::mvc::view::mediators {

// The credits/cash button's mediator: a click asks for the switch of the display mode. It
// handles no action, so the button stays usable throughout.
class CommonMeterToggleMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    CommonMeterToggleMediator();
    ~CommonMeterToggleMediator() override;

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void destroy() override;

protected:
    virtual void playClickSound() {}
    virtual void buttonClicked(const platform::events::EventPtr& event);

    std::shared_ptr<impl::CommonToggleMeterButton> _gui;
    bool _listenersRegistered = false;

private:
    platform::events::Subscriptions _click;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::view::mediators
