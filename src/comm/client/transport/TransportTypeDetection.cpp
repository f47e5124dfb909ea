/*
 * Answers a failed connection attempt from two pieces of state: a static flag that is set once and
 * not cleared here, and the unowned pointer to the current transport. A failure with no transport
 * held returns false and leaves the flag alone, so the fallback stays available to a later one.
 */
#include "comm/client/transport/TransportTypeDetection.h"

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/interfaces/transport/event/TransportDisconnectFinishedEvent.h"
#include "comm/client/transport/TransportType.h"
#include "foundation/client/settings/VariableHolder.h"

#include <stdexcept>

namespace client::transport {

namespace {
// True only while getInstance builds its object; the public constructor checks it.
bool instantiating = false;
}

bool TransportTypeDetection::_firstTryCompleted = false;

TransportTypeDetection& TransportTypeDetection::getInstance() {
    static TransportTypeDetection& instance = []() -> TransportTypeDetection& {
        instantiating = true;
        static TransportTypeDetection detection;
        instantiating = false;
        return detection;
    }();
    return instance;
}

TransportTypeDetection::TransportTypeDetection() {
    if (!instantiating) {
        throw std::logic_error("Error: Instantiation failed: Use internal class "
                               "TransportTypeDetection.getInstance() instead of new.");
    }
}

void TransportTypeDetection::setTransportService(interfaces::transport::ITransportServices* transport) {
    _transportServices = transport;
}

void TransportTypeDetection::disposeAndCleanup() {
    _transportServices = nullptr;
}

void TransportTypeDetection::forget(const interfaces::transport::ITransportServices* transport) {
    if (_transportServices == transport) {
        _transportServices = nullptr;
    }
}

bool TransportTypeDetection::onUnableToConnect() {
    if (_firstTryCompleted) {
        return true;
    }
    if (!_transportServices) {
        return false;
    }
    // Set before the event goes out, so if its handling leads back here, that call returns true
    // and does not switch a second time.
    _firstTryCompleted = true;
    settings::VariableHolder::getInstance().TransportType(TransportType::HTTP);
    _transportServices->dispatchEvent(
        std::make_shared<interfaces::transport::event::TransportDisconnectFinishedEvent>());
    return false;
}

} // namespace client::transport
