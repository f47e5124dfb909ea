#pragma once

namespace client::session {

// Gives every service factory of the process the session services: general, game-round, money,
// user and lobby; the restore service of a factory; and the session start of a factory that
// ServiceFactoryCreator makes.
class SessionServiceCreators {
public:
    static void provideToServiceFactories();
};

} // namespace client::session
