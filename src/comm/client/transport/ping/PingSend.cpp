/*
 * Calls sendPing on the socket transport from a repeating timer that starts with the object and is
 * pushed back by notifyTimerOnMessageSent.
 */
#include "comm/client/transport/ping/PingSend.h"

#include "comm/client/transport/socket/SocketTransportService.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/Scheduler.h"

namespace client::transport::ping {

PingSend::PingSend(socket::SocketTransportService& transport, double interval)
    : _scheduler(platform::loop::CurrentScheduler::get()), _pingSendInterval(interval),
      _socketTransport(&transport) {
    _pingTimer = _scheduler.callEvery(_pingSendInterval, [this] { tick(); });
}

PingSend::~PingSend() {
    disposeAndCleanup();
}

void PingSend::notifyTimerOnMessageSent() {
    if (settings::VariableHolder::getInstance().pingSend() && _pingTimer != 0) {
        // With a period of 30, a message 20 after the last ping puts the next one at 50, not 30.
        _scheduler.setPeriod(_pingTimer, _pingSendInterval);
    }
}

void PingSend::disposeAndCleanup() {
    _scheduler.cancel(_pingTimer);
    _pingTimer = 0;
    _socketTransport = nullptr;
}

void PingSend::tick() {
    if (_socketTransport) {
        // A failed ping can lead to the transport's internalClose, which destroys this object, so
        // nothing may follow the call.
        _socketTransport->sendPing();
    }
}

} // namespace client::transport::ping
