/*
 * Splits the host and port text anew on each call, so the results follow any change to
 * communicationSettings.
 */
#include "session/client/interfaces/lobby/model/ContentLaunchConfigurationModel.h"

#include "platform/number/NumberText.h"

#include <cmath>
#include <limits>

namespace client::interfaces::lobby::model {

std::string ContentLaunchConfigurationModel::server() const {
    return communicationSettings.substr(0, communicationSettings.find(':'));
}

double ContentLaunchConfigurationModel::port() const {
    const auto colon = communicationSettings.find(':');
    if (colon == std::string::npos) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const auto rest = std::string_view(communicationSettings).substr(colon + 1);
    const auto text = rest.substr(0, rest.find(':'));
    // "host:" and "host::7" end here with NaN, while "host:9000:x" goes on with the text "9000".
    if (text.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return platform::number::toNumber(text);
}

bool ContentLaunchConfigurationModel::hasValidPort() const {
    const double value = port();
    // NaN and infinity fail first; the floor test rejects 8080.5, and the range rejects 0 and
    // 65536.
    return std::isfinite(value) && value == std::floor(value) && value >= 1 && value <= 65535;
}

} // namespace client::interfaces::lobby::model
