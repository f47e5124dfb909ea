#include "session/client/game/msg/PrimaryGameEndedMsg.h"

#include "comm/client/protocol/msg/Message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using client::game::msg::PrimaryGameEndedMsg;
using client::interfaces::game::model::PrimaryGameEndedModel;
using client::interfaces::util::model::NamedParameter;

namespace {

std::shared_ptr<platform::Number> number(double value) {
    return std::make_shared<platform::Number>(value);
}

// The parameter writing is shared by every command that carries generic parameters.
TEST(PrimaryGameEndedMsg, WritesEachParameterTypedByItsValueAndReadsItBack) {
    auto model = std::make_shared<PrimaryGameEndedModel>("G1");
    auto& params = *model->genericParams();
    params.AddParameter(number(5.0));
    params.AddParameter(number(0.5));
    params.AddParameter(number(2147483648.0));
    params.AddNamedParameter("", std::make_shared<platform::Text>("x"));
    params.AddNamedParameter("real", std::make_shared<platform::Flag>(true));

    const PrimaryGameEndedMsg message(model);
    const auto command = message.getGameServiceMessage().elements("PrimaryGameEnded").front();
    const auto written = command.elements("Parameter");
    ASSERT_EQ(written.size(), 5U);
    const std::vector<std::string> expected{
        "<Parameter Type=\"Int\" Value=\"5\"/>",
        "<Parameter Type=\"Decimal\" Value=\"0.5\"/>",
        "<Parameter Type=\"Decimal\" Value=\"2147483648\"/>",
        "<Parameter Type=\"String\" Value=\"x\" Name=\"\"/>",
        "<Parameter Type=\"String\" Value=\"true\" Name=\"real\"/>",
    };
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(written[index].toXmlString(), expected[index]);
    }

    const auto read = client::protocol::msg::Message::getParams(written);
    ASSERT_EQ(read.size(), 5U);
    EXPECT_FALSE(std::dynamic_pointer_cast<NamedParameter>(read[3])) << "an empty name reads as a bare entry";
    const auto flag = std::dynamic_pointer_cast<NamedParameter>(read[4]);
    ASSERT_TRUE(flag);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Text>(flag->value()))
        << "a truth value comes back as text";
}

TEST(PrimaryGameEndedMsg, RefusesParametersThatHaveNoWireForm) {
    auto model = std::make_shared<PrimaryGameEndedModel>("G1");
    model->genericParams()->AddNamedParameter("gambleInput", nullptr);
    EXPECT_THROW(PrimaryGameEndedMsg{model}, std::invalid_argument);
    EXPECT_THROW(PrimaryGameEndedMsg{nullptr}, std::invalid_argument);
}

} // namespace
