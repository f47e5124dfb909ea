#pragma once

#include "mvc/online/mvc/client/interfaces/actions/ActionError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace logging {
class Logger;
}

namespace online::mvc::client::interfaces::actions {

// Where an ActionError stops. Every entry into the registries (an action raised, a server answer
// delivered) runs through dispatch; nested dispatches let the error pass, the outermost one
// catches it, logs it at SEVERE and calls the handlers in the order they were added. Each
// handler decides from its own state whether the error concerns it (the content at start-up, the
// round's state logic during play).
class ActionErrorGuard {
public:
    using Handler = std::function<void(const std::string& actionId, const ActionError& error)>;
    using HandlerId = std::uint64_t;

    ActionErrorGuard();

    // The id removes the handler again; an owner removes it in its destroy or destructor.
    HandlerId addHandler(Handler handler);
    void removeHandler(HandlerId id);
    void dispatch(const std::string& actionId, const std::function<void()>& run);

private:
    void handle(const std::string& actionId, const ActionError& error);

    std::shared_ptr<logging::Logger> _logger;
    std::vector<std::pair<HandlerId, Handler>> _handlers;
    HandlerId _nextId = 1;
    std::int32_t _depth = 0;
    // A handler's own actions are guarded too, but an error in them is only logged: a recovery
    // that fails again must not start another recovery.
    bool _handling = false;
};

} // namespace online::mvc::client::interfaces::actions
