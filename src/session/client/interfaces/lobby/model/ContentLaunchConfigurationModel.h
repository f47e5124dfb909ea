#pragma once

#include "comm/client/transport/socket/IFailoverConfiguration.h"
#include "platform/Object.h"
#include "session/client/interfaces/lobby/model/ContentInfoModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace client::interfaces::lobby::model {

// Where and how a launched content runs: the game server to connect to, the service factory to
// make for it, the toolbar and failover flags and the content's identity. Kept in the global
// settings while the game runs, it is also what the socket transport asks about failover.
class ContentLaunchConfigurationModel : public platform::Object,
                                        public ::client::transport::socket::IFailoverConfiguration {
public:
    std::string startupClass;
    // The game server as host, ":" and port.
    std::string communicationSettings;
    std::string launchUrl;
    double contentInstanceId = 0;
    std::int32_t showMenuToolbar = 0;
    std::int32_t hideUserToolbar = 0;
    ContentInfoModelPtr info = std::make_shared<ContentInfoModel>();

    // Reconnect after the server's disconnect frame.
    bool failover() const override { return _failover; }
    void failover(bool value) { _failover = value; }

    // The text before the first ":", the whole text when there is none.
    std::string server() const;
    // The text between the first and a second ":" as a number; NaN when there is none or it is no
    // number.
    double port() const;
    // A whole number from 1 to 65535: the only ports a connection can be opened to.
    bool hasValidPort() const;

    std::string className() const override { return "ContentLaunchConfigurationModel"; }

private:
    bool _failover = false;
};

using ContentLaunchConfigurationModelPtr = std::shared_ptr<ContentLaunchConfigurationModel>;

} // namespace client::interfaces::lobby::model
