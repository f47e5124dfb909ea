/*
 * Wraps a record into the protocol envelope and checks two outcomes: the envelope refers to the
 * very record passed in, or, when the names lead to no fitting place, the result is null and two
 * warnings are logged.
 */
#include "comm/client/protocol/msg/SerializationWrapper.h"

#include "comm/client/interfaces/models/GeneralServices.h"
#include "comm/client/interfaces/models/KeyExchangeData.h"
#include "foundation/client/LogCapture.h"

#include <gtest/gtest.h>

using client::interfaces::models::KeyExchangeData;
using client::protocol::msg::SerializationWrapper;
using client::testing::LogCapture;

TEST(SerializationWrapperTest, TheEnvelopeHoldsTheRecordItselfInItsServiceContainer) {
    auto record = std::make_shared<KeyExchangeData>();
    record->Status = "INIT";
    const auto envelope = SerializationWrapper::wrapAround(record, "KeyExchangeData", "GeneralServices");
    ASSERT_NE(envelope, nullptr);
    ASSERT_NE(envelope->GeneralServices, nullptr);
    EXPECT_EQ(envelope->GeneralServices->KeyExchangeData, record);
    // Written after wrapping on purpose: the envelope can show this value only if it shares the
    // record, and a copy would still have the old field.
    record->CommandType = "ComplexRequest";
    EXPECT_EQ(envelope->GeneralServices->KeyExchangeData->CommandType, "ComplexRequest");
}

TEST(SerializationWrapperTest, NamesWithoutRecordOrFieldGiveNullAndTwoWarnings) {
    // The record passed is a valid KeyExchangeData in all three rows, so the null result comes
    // from the names alone.
    const struct {
        const char* recordName;
        const char* serviceName;
    } cases[] = {{"KeyExchangeData", "NoSuchServices"},
                 {"NoSuchCommand", "GeneralServices"},
                 {"KeyExchangeData", "CommandInfo"}};
    for (const auto& c : cases) {
        // A new capture per row keeps the count of two warnings to this one call.
        LogCapture log("net.Lumora.online.client.protocol.msg.SerializationWrapper");
        EXPECT_EQ(SerializationWrapper::wrapAround(std::make_shared<KeyExchangeData>(), c.recordName,
                                                   c.serviceName),
                  nullptr)
            << c.serviceName;
        ASSERT_EQ(log.atLevel("WARNING").size(), 2u) << c.serviceName;
        EXPECT_EQ(log.lines()[0], "WARNING Cannot wrap the message correctly");
        // Position 0 makes rfind a prefix test, which leaves the error text after it free.
        EXPECT_EQ(log.lines()[1].rfind("WARNING Error = ", 0), 0u);
    }
}
