#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::transport {
class ITransportServiceInfo;
}

namespace client::service {

// The opening of a new factory's session that ServiceFactoryCreator asks for: connect the
// factory's transport, agree a key and send Init, and again on every later connect. The transport
// and the general service live above the foundation, so the session library supplies the opening
// (ServiceCreators::sessionStart). It listens until stop or its end.
class SessionStart {
public:
    struct Request {
        std::shared_ptr<interfaces::transport::ITransportServiceInfo> transportParameters;
        std::optional<std::string> loginSessionId;
        double contentId;
        double configuredContentId;
        double egmId;
        double tournamentId;
        std::optional<std::string> positionId;
    };
    // The statuses of the Init answer.
    struct InitAnswer {
        std::optional<std::string> contentSessionStatus;
        std::optional<std::string> contentSessionId;
        std::optional<std::string> loginSessionStatus;
        std::optional<std::string> serverVersion;
    };
    struct Handlers {
        std::function<void(const InitAnswer&)> initAnswered;
        // Why the session cannot open: no transport, a transport failure, an Init answer without data.
        std::function<void(const std::string& reason)> failed;
    };

    virtual ~SessionStart() = default;

    // Removes every listener of the opening; safe from inside a handler.
    virtual void stop() = 0;
};

} // namespace client::service
