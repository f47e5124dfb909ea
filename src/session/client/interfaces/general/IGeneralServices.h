#pragma once

#include "foundation/client/interfaces/framework/FrameworkConfigurationModel.h"
#include "foundation/client/interfaces/service/IService.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::general {

// The general service of a connection: key agreement, Init, the game configuration, the
// positions of a live table. Every operation sends one command; answers come back as events.
class IGeneralServices : public service::IService {
public:
    // Answered by "initDataReceived".
    virtual void sendInitAsync(const std::optional<std::string>& contentSessionId,
                               const std::optional<std::string>& loginSessionId, double contentId,
                               double contentGroupId, double configuredContentId, double egmId,
                               double tournamentId, const std::optional<std::string>& positionId,
                               const std::optional<std::string>& externalGameId, bool isRestore = false) = 0;
    // Opens the key agreement; it ends with "keyExchangeData".
    virtual void sendKeyExchangeStartAsync(const std::string& correlation) = 0;
    // The operations below do nothing unless a service gives them a body: the session start
    // needs only the two above, and so do the stand-ins of the services that host it.
    virtual void sendKeyExchangePublicKeyAsync(const std::string& /*correlation*/,
                                               const std::string& /*publicKey*/) {}
    // Answered by "SetGameConfiguration".
    virtual void getGameConfiguration(const model::GenericParamsModelPtr& /*parameters*/ = nullptr) {}
    virtual void getGameState() {}
    virtual void selectPosition(const std::vector<std::string>& /*positionIds*/) {}
    virtual void unselectPosition(const std::vector<std::string>& /*positionIds*/) {}
    virtual bool isPlayForFun() const { return false; }
    virtual std::shared_ptr<framework::FrameworkConfigurationModel> FrameworkConfiguration() const {
        return nullptr;
    }
};

} // namespace client::interfaces::general
