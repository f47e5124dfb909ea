/*
 * Builds the log text of a registration; the handler appears as its address, which shows when two
 * services share one handler.
 */
#include "comm/client/transport/dispatcher/MessageHandlerWrapper.h"

#include <sstream>

namespace client::transport::dispatcher {

std::string MessageHandlerWrapper::toString() const {
    std::ostringstream text;
    text << "Message handler: " << messageHandler.get() << ", serviceID: " << serviceId
         << ", internal processing of msg: " << (internalBatchProcessing ? "true" : "false");
    return text.str();
}

} // namespace client::transport::dispatcher
