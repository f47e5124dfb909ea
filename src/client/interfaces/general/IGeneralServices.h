#pragma once

#include "client/interfaces/service/IService.h"

#include <optional>
#include <string>

namespace client::interfaces::general {

// The general service of a connection: session start, key agreement and restore replay.
class IGeneralServices : public service::IService {
public:
    // Starts the key agreement; the server's end of it raises "keyExchangeData".
    virtual void sendKeyExchangeStartAsync(const std::string& correlation) = 0;
    // Sends Init; its answer raises "initDataReceived".
    virtual void sendInitAsync(const std::optional<std::string>& contentSessionId,
                               const std::optional<std::string>& loginSessionId, double contentId,
                               double contentGroupId, double configuredContentId, double egmId,
                               double tournamentId, const std::optional<std::string>& positionId,
                               const std::optional<std::string>& externalGameId, bool isRestore = false) = 0;
};

} // namespace client::interfaces::general
