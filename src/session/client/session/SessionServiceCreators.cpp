/*
 * Fills the shared ServiceCreators instance with one function per service, each making the service
 * for the factory it is given. No service is created here; that happens when a creator is called,
 * so this has to run before a factory needs its services. Running it again assigns the same
 * creators.
 */
#include "session/client/session/SessionServiceCreators.h"

#include "foundation/client/interfaces/restore/IRestoreService.h"
#include "foundation/client/service/ServiceCreators.h"
#include "session/client/game/GameServices.h"
#include "session/client/general/GeneralServices.h"
#include "session/client/lobby/LobbyService.h"
#include "session/client/money/MoneyServices.h"
#include "session/client/session/FactorySessionStart.h"
#include "session/client/user/UserServices.h"

namespace client::session {

void SessionServiceCreators::provideToServiceFactories() {
    auto& creators = service::ServiceCreators::instance();
    creators.general = [](const auto& factory) { return general::GeneralServices::create(factory); };
    creators.game = [](const auto& factory) { return game::GameServices::create(factory); };
    creators.money = [](const auto& factory) { return money::MoneyServices::create(factory); };
    creators.user = [](const auto& factory) { return user::UserServices::create(factory); };
    creators.lobby = [](const auto& factory) { return lobby::LobbyService::create(factory); };
    creators.sessionStart = FactorySessionStart::create;
    // Makes no object of its own: it is the factory's general service seen as IRestoreService, or
    // null when that service does not implement the interface.
    creators.restore = [](const auto& factory) {
        return std::dynamic_pointer_cast<interfaces::restore::IRestoreService>(factory->getGeneralService());
    };
}

} // namespace client::session
