/*
 * Registers the transport, session and localization creators with the service factories at
 * start-up, and stops the shared command queue at the end.
 */
#include "host/content/init/ClientServices.h"

#include "comm/client/queue/CommandQueue.h"
#include "comm/client/transport/TransportFactory.h"
#include "gui/client/localization/LocalizationService2.h"
#include "gui/localization/LocalizationService.h"
#include "session/client/session/SessionServiceCreators.h"

namespace content::init {

void provideClientServices() {
    client::transport::TransportFactory::provideToServiceFactories();
    client::session::SessionServiceCreators::provideToServiceFactories();
    // Two separate classes, one in localization and one in client::localization, so each has its
    // own call.
    localization::LocalizationService::provideToServiceFactories();
    client::localization::LocalizationService2::provideToServiceFactories();
}

void endClientServices() {
    client::queue::CommandQueue::getInstance()->stopQueue();
}

} // namespace content::init
