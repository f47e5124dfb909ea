#pragma once

namespace client::interfaces::content::betting {

// The flags that keep the bookkeeping's operations from overlapping. Everything runs on one
// thread, so they are no locks: they hold off a call that a listener makes from inside a running
// operation.
struct BettingSemaphors {
    // An operation of the manager is under way.
    bool SendingToServer = false;
    // Never set; cleared by every timed send.
    bool WaitingForServerToSendBets = false;
    // A verdict waits for the running operation to end.
    bool WaitingForParsingResponse = false;
    bool WaitingForUndoLast = false;
    bool WaitingForUndoAll = false;

    bool checkUndoBet() const {
        return !SendingToServer && !WaitingForServerToSendBets && !WaitingForParsingResponse;
    }
    bool checkUndoAll() const { return checkUndoBet() && !WaitingForUndoLast; }
    bool checkPlaceBet() const { return !WaitingForUndoAll && checkUndoAll(); }
};

} // namespace client::interfaces::content::betting
