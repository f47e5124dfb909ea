#include "content/init/ClientServices.h"

#include "client/localization/LocalizationService2.h"
#include "client/queue/CommandQueue.h"
#include "client/session/SessionServiceCreators.h"
#include "client/transport/TransportFactory.h"
#include "localization/LocalizationService.h"

namespace content::init {

void provideClientServices() {
    client::transport::TransportFactory::provideToServiceFactories();
    client::session::SessionServiceCreators::provideToServiceFactories();
    localization::LocalizationService::provideToServiceFactories();
    client::localization::LocalizationService2::provideToServiceFactories();
}

void endClientServices() {
    client::queue::CommandQueue::getInstance()->stopQueue();
}

} // namespace content::init
