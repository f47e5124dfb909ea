/*
 * Checks the XML text that the record mapper makes from typed records, mostly by comparing whole
 * strings, so attribute order, indentation and escaping are all part of what is tested. Records
 * pass through two small helpers that use the shared protocol schema and turn an absent result
 * into the text "(none)" or a null pointer. Some tests read the result back to show that values
 * survive the round trip. The last test covers input that yields no element, together with the log
 * lines that go with it.
 */
#include "comm/client/serialization/XMLSerialization/XMLSerializer.h"

#include "comm/client/interfaces/models/CardElement.h"
#include "comm/client/interfaces/models/ErrorCardElement.h"
#include "comm/client/interfaces/models/GeneralServices.h"
#include "comm/client/interfaces/models/KeyExchangeData.h"
#include "comm/client/interfaces/models/Message.h"
#include "comm/client/interfaces/models/Parameter.h"
#include "comm/client/interfaces/models/SetGameConfiguration.h"
#include "comm/client/interfaces/models/ShowMessage.h"
#include "comm/client/serialization/XMLSerialization/SerializationSupport.h"
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

using namespace client::interfaces::models;
using namespace client::serialization::xmlserialization;
using namespace client::serialization::xmlserialization::testing;
using logging::Level;

namespace {

// Gives a string for success and refusal alike, so one comparison covers both. "(none)" cannot be
// mistaken for a written record, which starts with an angle bracket.
std::string write(const platform::ObjectPtr& record) {
    auto element = XMLSerializationController().serializeObject(protocolShema(), record);
    return element ? element->toXmlString() : "(none)";
}

// The cast gives null both when nothing could be read and when the record has another type, so
// check the result before using it.
template <typename T> std::shared_ptr<T> read(const std::string& xml) {
    return std::dynamic_pointer_cast<T>(XMLSerializationController().deserializeObject(
        protocolShema(), platform::xml::XmlParser::parse(xml)));
}

} // namespace

TEST(XMLSerializerTest, KeyExchangeInitEnvelopeIsWrittenExactly) {
    auto command = std::make_shared<KeyExchangeData>();
    command->Status = "INIT";
    command->P = "null";
    command->G = "null";
    command->PublicKey = "null";
    command->CommandType = "ComplexRequest";
    command->CommandRetry = 3;
    auto services = std::make_shared<GeneralServices>();
    services->KeyExchangeData = command;
    auto message = std::make_shared<Message>();
    message->GeneralServices = services;

    // CommandId was not set above and still appears, as 0, while CommandRetry was set to 3 and
    // does not appear. The text "null" is an ordinary value here and is written like any other.
    EXPECT_EQ(write(message), "<Message>\n"
                              "  <GeneralServices>\n"
                              "    <KeyExchangeData Status=\"INIT\" P=\"null\" G=\"null\" PublicKey=\"null\" "
                              "CommandId=\"0\" CommandType=\"ComplexRequest\"/>\n"
                              "  </GeneralServices>\n"
                              "</Message>");
}

TEST(XMLSerializerTest, OptionalValuesAreWrittenOnlyWhenPresent) {
    struct Case {
        const char* what;
        std::function<void(ShowMessage&)> change;
        const char* expected;
    };
    const std::string command = R"(CommandId="0" CommandType="Request")";
    const Case cases[] = {
        {"unset texts are null, an unflagged option stays out", [](ShowMessage& m) { m.Timeout = 30; },
         R"(<ShowMessage MessageCode="null" Type="0" Option="0" Message="null" Title="null" Key="null" )"},
        {"a flagged option is written",
         [](ShowMessage& m) {
             // Timeout is 30 in both cases. What differs is TimeoutSpecified, and that flag
             // decides whether the attribute is written.
             m.Timeout = 30;
             m.TimeoutSpecified = true;
             // False is written out as well: presence depends on the flag, not on the value.
             m.Transparent = false;
             m.TransparentSpecified = true;
         },
         R"(<ShowMessage MessageCode="null" Type="0" Option="0" Message="null" Title="null" Key="null" )"
         R"(Transparent="false" Timeout="30" )"},
    };
    for (const Case& c : cases) {
        auto record = std::make_shared<ShowMessage>();
        record->CommandType = "Request";
        c.change(*record);
        // The expected texts end in a space, so the command attributes and the closing "/>" can be
        // appended directly to make the whole element.
        EXPECT_EQ(write(record), c.expected + command + "/>") << c.what;
    }

    auto message = std::make_shared<Message>();
    EXPECT_EQ(write(message), "<Message/>");
    // An unset Guid leaves the attribute out, but an empty one is a value and is written as an
    // empty attribute. Code that treats the two alike would fail here.
    message->Guid = "";
    EXPECT_EQ(write(message), "<Message Guid=\"\"/>");
}

TEST(XMLSerializerTest, DerivedRecordWritesItsOwnAttributesThenThoseOfItsBases) {
    auto card = std::make_shared<ErrorCardElement>();
    card->ErrorType = "MOVED";
    card->HandId = "h1";
    card->Order = 2;
    card->Value = std::make_shared<CardFaceValue>();
    card->Value->CurrentType = CardFaceValue::ACE;
    // Order was assigned before Value but is written after it, so the sequence of assignments has
    // no influence. The face value object appears as the name of its current type, in a single
    // attribute.
    EXPECT_EQ(write(card), R"(<ErrorCardElement ErrorType="MOVED" HandId="h1" Value="ACE" Order="2"/>)");
}

TEST(XMLSerializerTest, TextsAreEscapedAndReadBackUnchanged) {
    auto parameter = std::make_shared<Parameter>();
    parameter->Type = "String";
    // Holds the four characters that the expected text shows as entities: ampersand, less-than,
    // greater-than and double quote.
    parameter->Value = R"(a & b < c > "d")";
    EXPECT_EQ(write(parameter), R"(<Parameter Type="String" Value="a &amp; b &lt; c &gt; &quot;d&quot;"/>)");
    // The way back starts from the element itself, not from its text, so no parser takes part in
    // this round trip.
    auto element = XMLSerializationController().serializeObject(protocolShema(), parameter);
    auto back = std::dynamic_pointer_cast<Parameter>(
        XMLSerializationController().deserializeObject(protocolShema(), *element));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Value, parameter->Value);
}

TEST(XMLSerializerTest, ChildElementsAndListsFollowTheSchemaOrder) {
    auto configuration = std::make_shared<SetGameConfiguration>();
    configuration->CommandType = "Response";
    configuration->Denomination = 100000;
    // The list is optional and has to be created before anything can be pushed into it.
    configuration->Parameter.emplace();
    for (const char* value : {"1", "2"}) {
        auto parameter = std::make_shared<Parameter>();
        parameter->Type = "Int";
        parameter->Value = value;
        configuration->Parameter->push_back(parameter);
    }
    configuration->Help = std::make_shared<Help>();
    configuration->Help->HelpUrl = "h";
    // Denomination was set before the parameters and Help, yet it comes last, as a child element
    // with text, while the command values are attributes. List entries are written as repeated
    // Parameter elements without a wrapper around them, in the order they were pushed.
    EXPECT_EQ(write(configuration), "<SetGameConfiguration CommandId=\"0\" CommandType=\"Response\">\n"
                                    "  <Parameter Type=\"Int\" Value=\"1\"/>\n"
                                    "  <Parameter Type=\"Int\" Value=\"2\"/>\n"
                                    "  <Help HelpUrl=\"h\"/>\n"
                                    "  <Denomination>100000</Denomination>\n"
                                    "</SetGameConfiguration>");

    auto back = read<SetGameConfiguration>(write(configuration));
    // Stops the test here if nothing was read, because the lines below dereference the record.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Denomination, 100000);
    ASSERT_EQ(back->Parameter->size(), 2u);
    EXPECT_EQ(back->Help->HelpUrl, "h");
}

TEST(XMLSerializerTest, RecordsThatCannotBeWrittenGiveNothing) {
    LogCapture log;
    auto card = std::make_shared<CardElement>();
    // The suit object exists but has no value set. The whole card is then refused; it is not
    // written with the attribute left out.
    card->Suit = std::make_shared<CardSuit>();
    EXPECT_EQ(write(card), "(none)");
    EXPECT_EQ(write(std::make_shared<platform::Text>("not a record")), "(none)");
    EXPECT_EQ(write(nullptr), "(none)");
    // Three refusals, three log lines. The count is taken before the cases below so that it covers
    // just the writes above.
    EXPECT_EQ(log.lines().size(), 3u);

    // Unlike the Text above, this is a real record type, but its field table is empty and its
    // class name exists for this test alone.
    class Unknown : public platform::reflect::Record {
    public:
        const platform::reflect::FieldTable& fields() const override {
            static const auto table = platform::reflect::FieldTable::Builder<Unknown>().build();
            return table;
        }
        std::string className() const override { return "Unknown"; }
    };
    EXPECT_EQ(write(std::make_shared<Unknown>()), "(none)");
    // Calls the controller directly, since the helper always passes the protocol schema. A null
    // schema gives an empty result and a FINE log line, not an exception.
    EXPECT_EQ(XMLSerializationController().serializeObject(nullptr, std::make_shared<Message>()),
              std::nullopt);
    EXPECT_TRUE(log.contains(Level::FINE, "given shema not provided"));
}
