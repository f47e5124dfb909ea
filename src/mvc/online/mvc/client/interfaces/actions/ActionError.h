#pragma once

#include <stdexcept>
#include <string>

namespace online::mvc::client::interfaces::actions {

// An impossible state met while an action is handled. Thrown out of the handler, it unwinds the
// whole chain of actions to the dispatch where the chain began; that dispatch logs its text and
// hands it to the error handlers (ActionErrorGuard), so the game recovers and the process goes on.
class ActionError : public std::runtime_error {
public:
    explicit ActionError(const std::string& text) : std::runtime_error(text) {}
};

} // namespace online::mvc::client::interfaces::actions
