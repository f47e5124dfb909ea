/*
 * Keeps server, port and url in the object but passes the host name and the configured content id
 * straight through to the settings singleton.
 */
#include "comm/client/transport/TransportServiceInfo.h"

#include "foundation/client/settings/VariableHolder.h"
#include "platform/number/NumberText.h"

namespace client::transport {

namespace {

settings::VariableHolder& settingsHolder() {
    return settings::VariableHolder::getInstance();
}

} // namespace

std::optional<std::string> TransportServiceInfo::hostname() const {
    return settingsHolder().clientHostname();
}

void TransportServiceInfo::hostname(const std::optional<std::string>& hostname) {
    settingsHolder().clientHostname(hostname);
}

void TransportServiceInfo::configuredContentId(double id) {
    settingsHolder().ConfiguredContentId(id);
}

double TransportServiceInfo::configuredContentId() const {
    return settingsHolder().ConfiguredContentId();
}

// The content id is read from the settings at the time of the call, so the text can change
// although this object did not.
std::string TransportServiceInfo::toString() const {
    return "TransportServiceInfo object: server=" + _server + ", port=" + std::to_string(_port) +
           ", configured content=" + platform::number::toString(configuredContentId()) + ", url=" + _url;
}

} // namespace client::transport
