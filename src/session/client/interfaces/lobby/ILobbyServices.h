#pragma once

#include "foundation/client/interfaces/service/IService.h"
#include "platform/Object.h"

namespace client::interfaces::lobby {

// The lobby service of a connection: content launch and the configured games list.
class ILobbyServices : public service::IService {
public:
    // Answered by "launchGameCompleted" with the launch configuration, or, when that names no
    // game server port, by "contentIsConfigured" with "configurationERROR".
    virtual void launchGameAsync(double contentId, double contentGroupId, double configuredContentId,
                                 bool onlyForFake) = 0;
    // Answered by "getConfiguredGamesInfoCompleted" and "getConfiguredGamesTypeCompleted"; the
    // correlation object is ignored.
    virtual void getConfiguredGamesInfoAsync(const platform::ObjectPtr& correlation) = 0;
};

} // namespace client::interfaces::lobby
