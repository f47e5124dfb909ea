/*
 * Ties a timer to the caller's tick handler at construction and changes its interval on request,
 * without starting it.
 */
#include "host/client/interfaces/content/betting/AsyncBettingModel.h"

#include "platform/loop/TimerEvent.h"

namespace client::interfaces::content::betting {

AsyncBettingModel::AsyncBettingModel(std::function<void(const platform::events::EventPtr&)> onTick)
    : _timer(std::make_shared<platform::loop::Timer>(ASYNC_BETTING_INTERVAL)) {
    _ticks.add(*_timer, platform::loop::TimerEvent::TIMER, std::move(onTick));
}

void AsyncBettingModel::AsyncBettingInterval(double value) {
    // An equal value is skipped because setting it would restart a running wait.
    if (value != _timer->delay()) {
        _timer->setDelay(value);
    }
}

} // namespace client::interfaces::content::betting
