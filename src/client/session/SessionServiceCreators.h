#pragma once

namespace client::session {

// Gives every service factory of the process the session services: general, game-round, money,
// user and lobby.
class SessionServiceCreators {
public:
    static void provideToServiceFactories();
};

} // namespace client::session
