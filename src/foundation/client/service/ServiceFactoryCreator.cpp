#include "foundation/client/service/ServiceFactoryCreator.h"

#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/service/ServiceFactory.h"
#include "foundation/client/service/ServiceFactoryCreatedAndInitializedEvent.h"
#include "foundation/client/service/ServiceFactoryCreationFailedEvent.h"
#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"

namespace client::service {

namespace {

const std::string LOGIN_STATUS_NONE = "NONE";
const std::string LOGIN_STATUS_EXPIRED = "EXPIRED";

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.service.ServiceFactoryCreator");
    return *instance;
}

} // namespace

ServiceFactoryCreator::ServiceFactoryCreator(
    std::shared_ptr<interfaces::transport::ITransportServiceInfo> transportParameters, double contentId,
    double configuredContentId, std::optional<std::string> loginSessionId, double egmId, double tournamentId,
    std::optional<std::string> positionId)
    : _transportParameters(std::move(transportParameters)), _contentId(contentId),
      _configuredContentId(configuredContentId), _loginSessionId(std::move(loginSessionId)), _egmId(egmId),
      _tournamentId(tournamentId), _positionId(std::move(positionId)) {}

void ServiceFactoryCreator::CreateAndInitializeSF() {
    _serviceFactory = std::make_shared<ServiceFactory>();
    const auto& sessionStart = ServiceCreators::instance().sessionStart;
    if (!sessionStart) {
        fail("no session start");
        return;
    }
    SessionStart::Handlers handlers;
    handlers.initAnswered = [this](const SessionStart::InitAnswer& answer) {
        InitData(answer.contentSessionStatus, answer.contentSessionId, answer.loginSessionStatus,
                 answer.serverVersion);
    };
    handlers.failed = [this](const std::string& reason) { fail(reason); };
    _sessionStart = sessionStart(_serviceFactory,
                                 {_transportParameters, _loginSessionId, _contentId, _configuredContentId,
                                  _egmId, _tournamentId, _positionId},
                                 std::move(handlers));
}

void ServiceFactoryCreator::InitData(const std::optional<std::string>& contentSessionStatus,
                                     const std::optional<std::string>& contentSessionId,
                                     const std::optional<std::string>& loginSessionStatus,
                                     const std::optional<std::string>& serverVersion) {
    auto& settings = settings::VariableHolder::getInstance();
    if (loginSessionStatus != util::Constants::LOGIN_STATUS_CODE_OK) {
        settings.loginId(std::nullopt);
        settings.username(std::nullopt);
        if (loginSessionStatus != LOGIN_STATUS_NONE) {
            settings::SharedObjectManager::ClearData(util::Constants::SHARED_OBJECT_NAME);
        }
        if (loginSessionStatus == LOGIN_STATUS_EXPIRED) {
            logger().warning("loginSessionStatus is EXPIRED.");
            fail("login session expired");
            return;
        }
    }
    if (contentSessionStatus != util::Constants::CONTENT_STATUS_CODE_OK) {
        logger().severe("contentSessionStatus is not ok.");
        fail("content session status " + contentSessionStatus.value_or("none"));
        return;
    }
    logger().fine("Server version: " + serverVersion.value_or("none"));
    _contentSessionId = contentSessionId;
    settings.ContentSessionId(contentSessionId);
    dispatchEvent(std::make_shared<ServiceFactoryCreatedAndInitializedEvent>(_serviceFactory));
}

void ServiceFactoryCreator::fail(const std::string& reason) {
    logger().warning("The service factory could not be initialized: " + reason);
    if (_sessionStart) {
        _sessionStart->stop();
    }
    dispatchEvent(std::make_shared<ServiceFactoryCreationFailedEvent>(reason));
}

} // namespace client::service
