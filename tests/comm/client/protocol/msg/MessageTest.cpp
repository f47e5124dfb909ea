/*
 * Pins down how a command is written to XML and read back: the envelope, its attributes, and typed
 * parameters in both directions. Outgoing commands are built through CommandMsgDouble and compared
 * as exact text, so attribute order and number format count. Incoming ones are parsed from literal
 * XML. Writing picks the type word from the value, reading picks the value's class from the type
 * word, and the last test joins the two.
 */
#include "comm/client/protocol/msg/Message.h"

#include "comm/client/CommandMsgDouble.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using client::interfaces::util::model::NamedParameter;
using client::protocol::msg::Message;
using client::testing::CommandMsgDouble;
using client::testing::LogCapture;
using platform::xml::XmlParser;

namespace {

const char* const LOGGER = "net.Lumora.online.client.protocol.msg.Message";

std::shared_ptr<CommandMsgDouble> received(const std::string& command) {
    return std::make_shared<CommandMsgDouble>("GameServices", XmlParser::parse(command));
}

// Returns the base pointer rather than a Number pointer, so that a braced vector mixing number and
// text deduces one element type, platform::ObjectPtr.
platform::ObjectPtr number(double value) {
    return std::make_shared<platform::Number>(value);
}
platform::ObjectPtr text(const std::string& value) {
    return std::make_shared<platform::Text>(value);
}

std::vector<platform::xml::Node> parameters(const std::string& xml) {
    return XmlParser::parse(xml).elements("Parameter");
}

} // namespace

TEST(MessageTest, HandBuiltCommandGivesTheExactEnvelopeText) {
    // The service name becomes the outer element and the method name the inner one. The retry mark
    // starts at 0 without being set, and the double 7 is written without a decimal point.
    auto message = CommandMsgDouble::outgoing("GeneralServices", "GetGameConfiguration", 7,
                                              Message::MESSAGE_TYPE_COMPLEX_REQUEST);
    CommandMsgDouble::appendMethodParametersToMessage(
        std::make_shared<platform::List>(std::vector{text("base")}), message->command());

    EXPECT_EQ(message->getMessage().toXmlString(),
              "<Message>\n"
              "  <GeneralServices>\n"
              "    <GetGameConfiguration CommandId=\"7\" CommandType=\"ComplexRequest\" CommandRetry=\"0\">\n"
              "      <Parameter Type=\"String\" Value=\"base\"/>\n"
              "    </GetGameConfiguration>\n"
              "  </GeneralServices>\n"
              "</Message>");
    EXPECT_EQ(message->getCommandId(), 7);
    EXPECT_EQ(message->getCommandType(), "ComplexRequest");
}

TEST(MessageTest, SetCommandRetryChangesOnlyTheRetryMarkInItsPlace) {
    auto message =
        CommandMsgDouble::outgoing("GameServices", "PrimaryWager", 12, Message::MESSAGE_TYPE_REQUEST);
    message->setCommandRetry(Message::MESSAGE_COMMAND_RETRY_TRUE);
    EXPECT_EQ(message->command().toXmlString(),
              R"(<PrimaryWager CommandId="12" CommandType="Request" CommandRetry="1"/>)");
}

TEST(MessageTest, UserGuidGoesOnTheRoot) {
    Message message;
    message.setUserGuid("abc");
    EXPECT_EQ(message.getMessage().toXmlString(), R"(<Message Guid="abc"/>)");
}

TEST(MessageTest, EmptyEnvelopeReadsAsNoCommandAfterTheSevereLine) {
    LogCapture log(LOGGER);
    Message message;
    EXPECT_EQ(message.getCommandId(), 0);
    EXPECT_EQ(message.getCommandType(), std::nullopt);
    // With no command element there is nothing to mark, so the envelope stays as it was. Each of
    // the three calls logs its own SEVERE line, which makes 3.
    message.setCommandRetry(1);
    EXPECT_EQ(message.getMessage().toXmlString(), "<Message/>");
    EXPECT_EQ(log.atLevel("SEVERE").size(), 3u);
    EXPECT_EQ(log.atLevel("SEVERE").front().rfind("SEVERE Error parsing XML: ", 0), 0u);
}

TEST(MessageTest, MissingOrBadAttributesOfAReceivedCommand) {
    auto bare = received("<InitData/>");
    EXPECT_EQ(bare->getCommandId(), 0);
    // An attribute missing from an existing command reads as an empty string, whereas an envelope
    // with no command at all gives nullopt.
    EXPECT_EQ(bare->getCommandType(), "");
    // An id that is no number reads as NaN, not 0. NaN equals nothing, itself included, so
    // EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(received(R"(<InitData CommandId="x1"/>)")->getCommandId()));
}

// The mark must be a child element, not an attribute, and must occur exactly once: two children
// that both read true count as false. Letter case does not matter.
TEST(MessageTest, RestoreMarkIsOneRestoreChildReadingTrue) {
    const struct {
        const char* command;
        bool restore;
    } cases[] = {
        {"<A><Restore>true</Restore></A>", true},
        {"<A><Restore>TRUE</Restore></A>", true},
        {"<A><Restore>True</Restore></A>", true},
        {"<A><Restore>yes</Restore></A>", false},
        {"<A/>", false},
        {R"(<A Restore="true"/>)", false},
        {"<A><Restore>true</Restore><Restore>true</Restore></A>", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(received(c.command)->isRestore(), c.restore) << c.command;
    }
}

TEST(MessageTest, ToBoolIsCaseBlindTrue) {
    EXPECT_TRUE(CommandMsgDouble::toBool("tRuE"));
    EXPECT_FALSE(CommandMsgDouble::toBool("1"));
    EXPECT_FALSE(CommandMsgDouble::toBool(""));
}

TEST(MessageTest, OutgoingParametersTakeTheirTypeFromTheValue) {
    // 2^33, that is 8589934592: a whole number, yet too large for 32 bits, so it must go out as
    // Decimal.
    const double aboveInt32 = 4294967296.0 * 2;
    // A number goes out as Int when it is whole and fits a signed 32-bit integer: -2147483648
    // still does, 2147483648 is one too many, and 2.5 and NaN are not whole. The flag becomes a
    // String reading true. The closing null is left out, so 13 entries give 12 elements.
    auto params = std::make_shared<platform::List>(std::vector<platform::ObjectPtr>{
        number(5), number(2.5), text("abc"), std::make_shared<NamedParameter>("base", number(aboveInt32)),
        number(7.0), number(0.1), std::make_shared<platform::Flag>(true), number(-2147483648.0),
        number(2147483648.0), number(std::numeric_limits<double>::quiet_NaN()), number(1e21),
        std::make_shared<NamedParameter>("", text("x")), nullptr});
    auto message = CommandMsgDouble::outgoing("GameServices", "Bet", 1, Message::MESSAGE_TYPE_REQUEST);
    CommandMsgDouble::appendMethodParametersToMessage(params, message->command());
    // A null list is accepted and adds nothing, which the element count below confirms.
    CommandMsgDouble::appendMethodParametersToMessage(nullptr, message->command());

    const char* const expected[] = {
        R"(<Parameter Type="Int" Value="5"/>)",
        R"(<Parameter Type="Decimal" Value="2.5"/>)",
        R"(<Parameter Type="String" Value="abc"/>)",
        R"(<Parameter Type="Decimal" Value="8589934592" Name="base"/>)",
        R"(<Parameter Type="Int" Value="7"/>)",
        R"(<Parameter Type="Decimal" Value="0.1"/>)",
        R"(<Parameter Type="String" Value="true"/>)",
        R"(<Parameter Type="Int" Value="-2147483648"/>)",
        R"(<Parameter Type="Decimal" Value="2147483648"/>)",
        R"(<Parameter Type="Decimal" Value="NaN"/>)",
        R"(<Parameter Type="Decimal" Value="1e+21"/>)",
        R"(<Parameter Type="String" Value="x" Name=""/>)",
    };
    const auto written = message->command().elements("Parameter");
    // Must stop the test on a mismatch, since the loop indexes expected by the position in
    // written.
    ASSERT_EQ(written.size(), std::size(expected));
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i].toXmlString(), expected[i]) << i;
    }
}

TEST(MessageTest, IncomingParametersAreConvertedByTheirTypeWord) {
    // Int drops the fraction towards zero and wraps at 32 bits: 4294967297 is 2^32 + 1 and gives
    // 1. Blanks around a hex value are ignored, 0x1A being 26, and text that is no number gives 0.
    // The type word is case-sensitive, so int is read as a String.
    const struct {
        const char* parameter;
        const char* className;
        double number;
        const char* text;
    } cases[] = {
        {R"(<Parameter Type="Int" Value="7"/>)", "Number", 7, ""},
        {R"(<Parameter Type="Int" Value="2.9"/>)", "Number", 2, ""},
        {R"(<Parameter Type="Int" Value="-2.9"/>)", "Number", -2, ""},
        {R"(<Parameter Type="Int" Value="4294967297"/>)", "Number", 1, ""},
        {R"(<Parameter Type="Int" Value=" 0x1A "/>)", "Number", 26, ""},
        {R"(<Parameter Type="Int" Value=""/>)", "Number", 0, ""},
        {R"(<Parameter Type="Int" Value="abc"/>)", "Number", 0, ""},
        {R"(<Parameter Type="Decimal" Value="0.1"/>)", "Number", 0.1, ""},
        {R"(<Parameter Type="Decimal" Value=""/>)", "Number", 0, ""},
        {R"(<Parameter Type="String" Value="true"/>)", "String", 0, "true"},
        {R"(<Parameter Type="int" Value="5"/>)", "String", 0, "5"},
    };
    for (const auto& c : cases) {
        const auto params = Message::getParams(parameters(std::string("<C>") + c.parameter + "</C>"));
        ASSERT_EQ(params.size(), 1u) << c.parameter;
        EXPECT_EQ(params[0]->className(), c.className) << c.parameter;
        if (auto n = std::dynamic_pointer_cast<platform::Number>(params[0])) {
            EXPECT_EQ(n->value(), c.number) << c.parameter;
        } else {
            EXPECT_EQ(std::dynamic_pointer_cast<platform::Text>(params[0])->value(), c.text) << c.parameter;
        }
    }
    // Tested apart from the table because NaN compares unequal to itself. Decimal keeps the NaN
    // where Int gives 0 for the same text.
    const auto nan = Message::getParams(parameters(R"(<C><Parameter Type="Decimal" Value="abc"/></C>)"));
    EXPECT_TRUE(std::isnan(std::dynamic_pointer_cast<platform::Number>(nan.at(0))->value()));
}

TEST(MessageTest, IncomingParametersSkipUntypedAndValuelessAndKeepOrderAndNames) {
    LogCapture log(LOGGER);
    // Two of the five lack a usable type, an empty word counting as missing, and one lacks a
    // value; the first and the last remain, in order.
    const auto params = Message::getParams(parameters(R"(<C>
        <Parameter Type="Int" Value="1" Name="lines"/>
        <Parameter Value="2"/>
        <Parameter Type="" Value="3"/>
        <Parameter Type="Int"/>
        <Parameter Type="String" Value="last" Name=""/>
    </C>)"));
    ASSERT_EQ(params.size(), 2u);
    const auto named = std::dynamic_pointer_cast<NamedParameter>(params[0]);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->key(), "lines");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Number>(named->value())->value(), 1);
    // The empty Name yields a plain Text and no NamedParameter, so an empty name written on the
    // way out does not come back as one.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Text>(params[1])->value(), "last");
    EXPECT_EQ(log.count("FINER Param does not have defined type. Ignoring..."), 2u);
    EXPECT_EQ(log.count("FINER Param does not have defined value. Ignoring..."), 1u);
    EXPECT_TRUE(Message::getParams({}).empty());
}

TEST(MessageTest, ParametersSurviveARoundTrip) {
    auto message = CommandMsgDouble::outgoing("GameServices", "Bet", 1, Message::MESSAGE_TYPE_REQUEST);
    CommandMsgDouble::appendMethodParametersToMessage(
        std::make_shared<platform::List>(std::vector{number(7), number(0.1), text("abc")}),
        message->command());
    const auto params = Message::getParams(message->command().elements("Parameter"));
    ASSERT_EQ(params.size(), 3u);
    // The comparison is exact on purpose: the decimal text written for 0.1 must read back as the
    // very same double.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Number>(params[0])->value(), 7);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Number>(params[1])->value(), 0.1);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Text>(params[2])->value(), "abc");
}
