/*
 * Runs actions under a nesting counter so that an ActionError travels up to the outermost
 * dispatch, which then has it logged and passed to the registered handlers. The counter and the
 * handling flag are set through scope guards, so they return to their earlier values even when an
 * exception passes. Exceptions of other types are not caught here and leave dispatch.
 */
#include "mvc/online/mvc/client/interfaces/actions/ActionErrorGuard.h"

#include "foundation/logging/Logger.h"

#include <algorithm>
#include <optional>

namespace online::mvc::client::interfaces::actions {

namespace {
constexpr const char* LOGGER_NAME = "net.lumora.online.client.actions.ActionsFactory";
constexpr const char* CAUGHT = "Error while handling ";
constexpr const char* CAUGHT_IN_RECOVERY = "Error while recovering from an error, handling ";
} // namespace

ActionErrorGuard::ActionErrorGuard() : _logger(logging::Logger::getLogger(LOGGER_NAME)) {}

ActionErrorGuard::HandlerId ActionErrorGuard::addHandler(Handler handler) {
    // Ids count up from 1 and are not handed out again, so a late removal cannot hit a newer
    // handler.
    const HandlerId id = _nextId++;
    _handlers.emplace_back(id, std::move(handler));
    return id;
}

void ActionErrorGuard::removeHandler(HandlerId id) {
    // An unknown id matches nothing and leaves the list as it was.
    _handlers.erase(std::remove_if(_handlers.begin(), _handlers.end(),
                                   [id](const auto& entry) { return entry.first == id; }),
                    _handlers.end());
}

namespace {
// Restores a counter or flag when the scope ends, however it ends.
template <typename T> class Restore {
public:
    Restore(T& value, T during) : _value(value), _before(value) { _value = during; }
    ~Restore() { _value = _before; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& _value;
    T _before;
};
} // namespace

void ActionErrorGuard::dispatch(const std::string& actionId, const std::function<void()>& run) {
    // Read before the counter rises. An action raised inside another one finds a depth of 1, so
    // its error passes through to the outer catch.
    const bool outermost = _depth == 0;
    std::optional<ActionError> caught;
    {
        Restore<std::int32_t> depth(_depth, _depth + 1);
        if (!outermost) {
            run();
            return;
        }
        try {
            run();
        } catch (const ActionError& error) {
            // Copied, because the caught object does not outlive the catch block and handle runs
            // after it.
            caught.emplace(error);
        }
    }
    // Handled once the chain has fully unwound, so the handlers' own actions are outermost again.
    if (caught) {
        handle(actionId, *caught);
    }
}

void ActionErrorGuard::handle(const std::string& actionId, const ActionError& error) {
    // Reached when an action raised by a handler fails: the depth is back at 0, so that action's
    // own dispatch catches the error and comes here.
    if (_handling) {
        _logger->severe(CAUGHT_IN_RECOVERY + actionId + ": " + error.what());
        return;
    }
    _logger->severe(CAUGHT + actionId + ": " + error.what());
    Restore<bool> handling(_handling, true);
    // A handler may add or remove handlers; the call goes to those present when the error came.
    const auto handlers = _handlers;
    for (const auto& entry : handlers) {
        try {
            entry.second(actionId, error);
        } catch (const ActionError& again) {
            // Catches what a handler throws outside a dispatch, so the handlers after it are still
            // called.
            _logger->severe(CAUGHT_IN_RECOVERY + actionId + ": " + again.what());
        }
    }
}

} // namespace online::mvc::client::interfaces::actions
