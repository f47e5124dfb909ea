#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/loop/Timer.h"

#include <memory>

namespace components::panel {

// Tells a kiosk page, at every period the machine stands idle, that it may end the kiosk
// session. The timer is the panel's own; a restart counts the period from zero.
class KioskTimer {
public:
    // Each tick of the timer calls the page's "finishKioskMode".
    explicit KioskTimer(std::shared_ptr<platform::loop::Timer> timer);

    void restart();
    void stop();
    bool running() const { return _timer->running(); }

private:
    std::shared_ptr<platform::loop::Timer> _timer;
    platform::events::Subscriptions _ticks;
};

} // namespace components::panel
