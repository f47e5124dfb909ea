#pragma once

#include "comm/client/interfaces/transport/ITransportServiceInfo.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::service {
class IServiceFactory;
}

namespace content::init {

class InitManager;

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
    // Hosts besides the init connection's that a launch may name for the game connection.
    std::vector<std::string> allowedGameHosts;
};

// The start cannot go on: the game session could not open, or its connection was lost before
// the game was shown. When the session already shows the player a message of its own, the
// driver ends the start without laying its connection-error form over it.
class StartFailedEvent : public platform::events::Event {
public:
    static constexpr const char* START_FAILED = "startFailed";
    explicit StartFailedEvent(std::string reason, bool messageShown = false)
        : Event(START_FAILED), _reason(std::move(reason)), _messageShown(messageShown) {}
    const std::string& reason() const { return _reason; }
    bool messageShown() const { return _messageShown; }
    std::string className() const override { return "StartFailedEvent"; }

private:
    std::string _reason;
    bool _messageShown;
};

// What the driver requires of the init session: it starts on its own factory and raises on
// itself the events the driver listens for.
class IInitContent : public virtual platform::events::EventDispatcher {
public:
    virtual void
    startContent(const std::shared_ptr<client::interfaces::service::IServiceFactory>& serviceFactory) = 0;
    virtual void stopContent() = 0;
    // The running game's login or deposit services answer through the init session; the
    // opener of the game session, when the start has one.
    virtual std::shared_ptr<InitManager> CurrentInitManager() const { return nullptr; }

    using Factory = std::function<std::shared_ptr<IInitContent>(const InitContentArguments&)>;
    // The maker of init sessions; a test installs its own, otherwise the driver makes InitContent.
    static Factory& factory();
};

} // namespace content::init
