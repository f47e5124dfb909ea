#pragma once

#include "client/interfaces/transport/ITransportServiceInfo.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::service {
class IServiceFactory;
}

namespace content::init {

// What the driver hands the init session at its creation.
struct InitContentArguments {
    std::shared_ptr<client::interfaces::transport::ITransportServiceInfo> transportData;
    double contentId = 0;
    std::weak_ptr<platform::display::DisplayObjectContainer> hostMovie;
    double configuredContentId = 0;
    double configuredContentGroupId = -1;
    double egmId = -1;
    double tournamentId = -1;
    std::optional<std::string> positionId;
};

// What the driver requires of the init session: it starts on its own factory and raises on
// itself the events the driver listens for.
class IInitContent : public virtual platform::events::EventDispatcher {
public:
    virtual void
    startContent(const std::shared_ptr<client::interfaces::service::IServiceFactory>& serviceFactory) = 0;
    virtual void stopContent() = 0;

    using Factory = std::function<std::shared_ptr<IInitContent>(const InitContentArguments&)>;
    // The maker of init sessions; the session layer installs its own.
    static Factory& factory();
};

} // namespace content::init
