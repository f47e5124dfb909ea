#pragma once

#include "foundation/client/service/SessionStart.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace client::service {

class ServiceFactory;

// Builds a factory for a separate server and makes it ready on its own: connect, agree a key,
// send Init. It raises "CREATED_AND_INITIALIZED" with the factory when the server accepts the
// session, and "CREATION_FAILED" when the connection fails or the server refuses the session.
// The steps on the new factory's transport and general service are its session start
// (ServiceCreators::sessionStart), which the session library supplies.
class ServiceFactoryCreator : public platform::events::EventDispatcher {
public:
    ServiceFactoryCreator(std::shared_ptr<interfaces::transport::ITransportServiceInfo> transportParameters,
                          double contentId, double configuredContentId,
                          std::optional<std::string> loginSessionId, double egmId, double tournamentId,
                          std::optional<std::string> positionId);

    void CreateAndInitializeSF();
    // Ends the sequence with the Init answer's values.
    void InitData(const std::optional<std::string>& contentSessionStatus,
                  const std::optional<std::string>& contentSessionId,
                  const std::optional<std::string>& loginSessionStatus,
                  const std::optional<std::string>& serverVersion);

    const std::optional<std::string>& contentSessionId() const { return _contentSessionId; }

    std::string className() const override { return "ServiceFactoryCreator"; }

private:
    void fail(const std::string& reason);

    std::shared_ptr<interfaces::transport::ITransportServiceInfo> _transportParameters;
    double _contentId;
    double _configuredContentId;
    std::optional<std::string> _loginSessionId;
    double _egmId;
    double _tournamentId;
    std::optional<std::string> _positionId;

    std::shared_ptr<ServiceFactory> _serviceFactory;
    std::optional<std::string> _contentSessionId;
    std::unique_ptr<SessionStart> _sessionStart;
};

} // namespace client::service
