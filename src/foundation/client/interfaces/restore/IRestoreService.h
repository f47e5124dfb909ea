#pragma once

namespace client::interfaces::restore {

// Starts and ends the restore of an unfinished game.
class IRestoreService {
public:
    virtual ~IRestoreService() = default;

    // Raises "RestoreStarted".
    virtual void startRestoreMode() = 0;
    // With showMessage the player is asked first; the dispatcher calls it without.
    virtual void stopRestoreMode(bool showMessage = false) = 0;
};

} // namespace client::interfaces::restore
