#include "foundation/client/service/ServicePicker.h"

#include "foundation/client/service/ServiceFactory.h"
#include "foundation/logging/Logger.h"

namespace client::service {

std::shared_ptr<interfaces::service::IServiceFactory> ServicePicker::getService(const std::string& request) {
    if (request != SERVICE_FACTORY) {
        logging::Logger::getLogger("net.Lumora.online.client.service.ServicePicker")
            ->warning("Request unknown");
    }
    return std::make_shared<ServiceFactory>();
}

} // namespace client::service
