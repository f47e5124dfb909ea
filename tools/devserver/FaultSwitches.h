#pragma once

#include <string>

namespace devserver {

// Misbehaviour on request, so that tests can see how the client copes. 0 switches a fault off.
struct FaultSwitches {
    // Keep the socket port bound but not listening: connecting is refused, the client falls back to HTTP.
    bool refuseSocket = false;
    // After this many commands of a connection: end the session (SessionStatus, then the disconnect frame,
    // or DISCONNECTED over HTTP).
    int disconnectAfter = 0;
    // On this many-th command of a connection: close it without answering.
    int dropAfter = 0;
    // Hold every answer back this long.
    int delayMs = 0;
    // Write every frame in pieces of this many bytes.
    int splitBytes = 0;
    // After the first command of this name on a connection: end the session the same way, once its
    // answer is out. Empty for never.
    std::string disconnectAfterCommand;

    // Whether the commands just handled (counts before and after, of all commands and of those named
    // by disconnectAfterCommand) reach the point where the session is to end.
    bool endsSessionNow(int before, int handled, int namedBefore, int namedHandled) const {
        const bool afterCount = disconnectAfter > 0 && before < disconnectAfter && handled >= disconnectAfter;
        const bool afterCommand = !disconnectAfterCommand.empty() && namedBefore == 0 && namedHandled > 0;
        return afterCount || afterCommand;
    }
};

} // namespace devserver
