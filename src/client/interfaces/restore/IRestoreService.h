#pragma once

namespace client::interfaces::restore {

// Ends the replay of an unfinished game.
class IRestoreService {
public:
    virtual ~IRestoreService() = default;

    // With showMessage the player is asked first; the dispatcher calls it without.
    virtual void stopRestoreMode(bool showMessage = false) = 0;
};

} // namespace client::interfaces::restore
