/*
 * Starts the hour if the mode allows it and leaves a running hour alone, so repeated calls do not
 * put the reminder off.
 */
#include "slotgame/common/dialogs/RealityCheckTimer.h"

namespace common::dialogs {

void RealityCheckTimer::start(bool playForFun, bool suppressRealityCheck) {
    if (_timer.running() || playForFun || suppressRealityCheck) {
        return;
    }
    _timer.reset();
    _timer.start();
}

} // namespace common::dialogs
