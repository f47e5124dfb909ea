/*
 * Shows which values of a transport info record are global: the hostname and configured content id
 * set through one record are read through another, while the server stays with the record it was
 * set on. A second test checks that a new handler info has no message and is unhandled.
 */
#include "comm/client/transport/TransportServiceInfo.h"

#include "comm/client/interfaces/transport/msg/MessageHandlerInfo.h"
#include "foundation/client/settings/VariableHolder.h"

#include <gtest/gtest.h>

using client::settings::VariableHolder;
using client::transport::TransportServiceInfo;

TEST(TransportServiceInfoTest, HostnameAndConfiguredContentAreTheGlobalSettingsForEveryRecord) {
    auto& settings = VariableHolder::getInstance();
    // Kept so that both can be put back at the end, because the records write straight into the
    // shared settings.
    const auto hostname = settings.clientHostname();
    const auto configured = settings.ConfiguredContentId();

    TransportServiceInfo first;
    TransportServiceInfo second;
    first.hostname("desk-7");
    first.configuredContentId(1204);
    EXPECT_EQ(second.hostname(), "desk-7");
    EXPECT_EQ(second.configuredContentId(), 1204);
    EXPECT_EQ(settings.clientHostname(), "desk-7");

    second.server("games.example");
    second.port(4502);
    second.url("https://games.example/QxRgs/GameApi/Service");
    EXPECT_EQ(first.server(), "");
    // The content id 1204 was set through the first record and still appears in the second one's
    // text.
    EXPECT_EQ(second.toString(), "TransportServiceInfo object: server=games.example, port=4502, configured "
                                 "content=1204, url=https://games.example/QxRgs/GameApi/Service");

    settings.clientHostname(hostname);
    settings.ConfiguredContentId(configured);
}

TEST(MessageHandlerInfoTest, StartsWithoutMessageAndUnhandled) {
    client::interfaces::transport::msg::MessageHandlerInfo info;
    EXPECT_EQ(info.message(), nullptr);
    EXPECT_FALSE(info.handled());
}
