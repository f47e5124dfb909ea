#pragma once

namespace client::livetable {

// Gives every service factory of the process the live-table services, one creator per kind:
// each factory makes a service on its first request for it, and so registers that service for
// the server's pushes on the factory's connection.
class LiveTableServiceCreators {
public:
    static void provideToServiceFactories();
};

} // namespace client::livetable
