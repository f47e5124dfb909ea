#pragma once

#include "platform/loop/TimerQueue.h"

namespace platform::loop {
class Scheduler;
}
namespace client::transport::socket {
class SocketTransportService;
}

namespace client::transport::ping {

// The socket's keep-alive: a keep-alive frame whenever the period has passed since the later of
// the last message frame and the last keep-alive.
class PingSend {
public:
    // Starts the repeating timer. The transport owns the PingSend and outlives it.
    PingSend(socket::SocketTransportService& transport, double interval);
    ~PingSend();
    PingSend(const PingSend&) = delete;
    PingSend& operator=(const PingSend&) = delete;

    // A message frame went out: the countdown starts again from the full period.
    void notifyTimerOnMessageSent();
    void disposeAndCleanup();

private:
    void tick();

    platform::loop::Scheduler& _scheduler;
    double _pingSendInterval;
    platform::loop::TimerId _pingTimer = 0;
    socket::SocketTransportService* _socketTransport;
};

} // namespace client::transport::ping
