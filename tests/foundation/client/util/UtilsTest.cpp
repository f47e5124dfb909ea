/*
 * Exercises the static helpers in Utils: calling a method by name with values from the server,
 * rounding, byte and text conversion, parsing of separated values and currency formatting. The
 * invocation tests pair a callback that records its arguments with a log collector, since a
 * refused or failed call shows up as a log message and not as an exception. The other tests
 * compare return values directly; the currency test also relies on data that Utils keeps between
 * calls.
 */
#include "foundation/client/util/Utils.h"
#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/LoggingSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace client::util;
using logging::testing::RecordingPublisher;

namespace {

// Collects what Utils logs, from FINEST up.
class UtilsLog {
public:
    // The level is lowered to ALL so that no message is held back by it. The publisher is declared
    // after the logger, but both members exist before this body runs.
    UtilsLog() : _logger(logging::Logger::getLogger("net.Lumora.online.client.util.Utils")) {
        _logger->setLevel(&logging::Level::ALL);
        _logger->addPublisher(_publisher);
    }
    // The logger is shared by name and outlives this object; without the removal, a collector from
    // an earlier test would keep receiving.
    ~UtilsLog() { _logger->removePublisher(_publisher); }
    const std::vector<std::string>& messages() const { return _publisher->received(); }

private:
    std::shared_ptr<logging::Logger> _logger;
    std::shared_ptr<RecordingPublisher> _publisher = std::make_shared<RecordingPublisher>();
};

// Offers three methods by name with declared parameter types and keeps the arguments of the calls
// that get through. The lambdas hold this, so the object has to stay where it was built; a copy
// would record into the original.
class Callback : public IInvokable {
public:
    Callback() {
        using Type = InvokableMethods::ParameterType;
        _methods.add("pair", {Type::Any, Type::Any}, [this](const auto& values) { calls.push_back(values); });
        // The text "boom" comes back at the end of the logged error, which is how the test knows
        // that this exception was caught.
        _methods.add("fails", {}, [](const auto&) -> void { throw std::runtime_error("boom"); });
        _methods.add("typed", {Type::Integer, Type::Number, Type::Text},
                     [this](const auto& values) { calls.push_back(values); });
    }
    const InvokableMethods& invokableMethods() const override { return _methods; }
    std::vector<std::vector<platform::ObjectPtr>> calls;

private:
    InvokableMethods _methods;
};

std::shared_ptr<platform::List> textList(std::vector<std::string> texts) {
    auto list = std::make_shared<platform::List>();
    for (auto& text : texts) {
        list->items().push_back(std::make_shared<platform::Text>(text));
    }
    return list;
}

// Counts by prefix, because the collector also receives whatever else Utils logs while a method is
// invoked.
int severeCount(const std::vector<std::string>& messages) {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [](const auto& m) {
        return m.starts_with("Method pair but server sent");
    }));
}

} // namespace

// Covers too many, too few and no values for a method that declares two. Three values are cut to
// the first two, one value is filled up with a null, and a null list becomes two nulls, so the
// callback sees two arguments each time.
TEST(UtilsTest, InvokeMethodAdaptsParamsToTheDeclaredCount) {
    UtilsLog log;
    Callback callback;
    auto three = textList({"a", "b", "c"});
    Utils::InvokeMethod(callback, "pair", three);
    // The surplus value is removed from the caller's own list, not from a copy.
    EXPECT_EQ(three->items().size(), 2u);
    auto one = textList({"a"});
    Utils::InvokeMethod(callback, "pair", one);
    Utils::InvokeMethod(callback, "pair", nullptr);

    ASSERT_EQ(callback.calls.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Text>(callback.calls[0][1])->value(), "b");
    ASSERT_EQ(callback.calls[1].size(), 2u);
    EXPECT_EQ(callback.calls[1][1], nullptr);
    EXPECT_EQ(callback.calls[2], (std::vector<platform::ObjectPtr>{nullptr, nullptr}));
    // Three calls are made but two count mismatches are expected in the log.
    EXPECT_EQ(severeCount(log.messages()), 2);
    EXPECT_NE(
        std::find(log.messages().begin(), log.messages().end(), "Method pair but server sent 3, expects 2"),
        log.messages().end());
}

TEST(UtilsTest, InvokeMethodIgnoresUnknownNamesAndCatchesFailures) {
    UtilsLog log;
    Callback callback;
    // A name that was not registered is passed over without a call and without an exception.
    EXPECT_NO_THROW(Utils::InvokeMethod(callback, "deleteEverything", textList({})));
    EXPECT_NO_THROW(Utils::InvokeMethod(callback, "fails", nullptr));
    EXPECT_TRUE(callback.calls.empty());
    // The failing call has to come last, because back() looks at the newest message.
    EXPECT_EQ(log.messages().back(), "Error invoking method boom");
}

// Checks values against Integer, Number and Text before the call. Null fits any of the three,
// which is why a list holding just the 3 is accepted after being filled up. 3.5 does not fit
// Integer, and the text "2" is not converted to a number.
TEST(UtilsTest, InvokeMethodCallsOnlyWithValuesOfTheDeclaredTypes) {
    using platform::Number;
    using platform::Text;
    const auto list = [](std::vector<platform::ObjectPtr> items) {
        return std::make_shared<platform::List>(std::move(items));
    };
    // Wraps a value under the key "k"; the type check has to look through the wrapper, so a
    // wrapped null fits Text and a wrapped text fails Integer.
    const auto named = [](platform::ObjectPtr value) {
        return std::make_shared<client::interfaces::util::model::NamedParameter>("k", std::move(value));
    };
    struct Case {
        const char* name;
        std::shared_ptr<platform::List> params;
        bool called;
    };
    for (const auto& c : std::vector<Case>{
             {"all fit",
              list({std::make_shared<Number>(3), std::make_shared<Number>(2.5), std::make_shared<Text>("a")}),
              true},
             {"a named value is judged by its value",
              list({named(std::make_shared<Number>(3)), std::make_shared<Number>(1), named(nullptr)}), true},
             {"missing values fit", list({std::make_shared<Number>(3)}), true},
             {"a real for an integer",
              list({std::make_shared<Number>(3.5), std::make_shared<Number>(1), nullptr}), false},
             {"a text for a number",
              list({std::make_shared<Number>(1), std::make_shared<Text>("2"), std::make_shared<Text>("a")}),
              false},
             {"a number for a text",
              list({std::make_shared<Number>(1), std::make_shared<Number>(2), std::make_shared<Number>(3)}),
              false},
             {"a named text for an integer",
              list({named(std::make_shared<Text>("x")), std::make_shared<Number>(1), nullptr}), false},
         }) {
        // A new collector and callback for each row keep the call count at zero and make the last
        // message belong to this row.
        UtilsLog log;
        Callback callback;
        Utils::InvokeMethod(callback, "typed", c.params);
        EXPECT_EQ(callback.calls.size(), c.called ? 1u : 0u) << c.name;
        if (!c.called) {
            EXPECT_TRUE(log.messages().back().ends_with("; call refused")) << c.name;
        }
    }
}

// Halves go towards positive infinity, so 2.5 gives 3 but -2.5 gives -2. A negative count of
// places acts like zero: 7.77 with -3 gives 8, not 0. Twelve places leave 1.5 as it is.
TEST(UtilsTest, RoundValueRoundsHalvesUp) {
    struct Case {
        double value;
        int places;
        double expected;
    };
    for (const auto& c : std::vector<Case>{{2.5, 0, 3},
                                           {-2.5, 0, -2},
                                           {0.125, 2, 0.13},
                                           {1.23456789, 5, 1.23457},
                                           {1.5, 12, 1.5},
                                           {7.77, -3, 8}}) {
        EXPECT_DOUBLE_EQ(Utils::roundValue(c.value, c.places), c.expected) << c.value << " to " << c.places;
    }
    // Without a count of places the result is the same as with five.
    EXPECT_DOUBLE_EQ(Utils::roundValue(1.23456789), 1.23457);
    EXPECT_TRUE(std::isnan(Utils::roundValue(std::nan(""), 2)));
    EXPECT_DOUBLE_EQ(Utils::cutValue(1.239, 2), 1.23);
    // Cutting goes towards zero, so -1.239 becomes -1.23; rounding down would give -1.24.
    EXPECT_DOUBLE_EQ(Utils::cutValue(-1.239, 2), -1.23);
}

TEST(UtilsTest, ByteConversionsKeepLowBitsAndDropPaddingZerosOnly) {
    // The two bytes C5 81 are the character U+0141, whose low eight bits are 0x41, or 65, the same
    // as the plain A after it. The literal is split because the A would otherwise be read as a
    // further digit of the hex escape.
    EXPECT_EQ(Utils::StringToByteArray("\xC5\x81"
                                       "A"),
              (std::vector<std::uint8_t>{65, 65}));

    // Of the two zeros among 40 bytes, the one at index 5 survives and the one at index 35 goes,
    // hence 39 characters.
    std::vector<std::uint8_t> bytes(40, 'x');
    bytes[5] = 0;
    bytes[35] = 0;
    const std::string text = Utils::ByteArrayToString(bytes);
    EXPECT_EQ(text.size(), 39u);
    EXPECT_EQ(text[5], '\0');
    // A byte above 127 is taken as a code point and written as UTF-8, so the single byte E9 turns
    // into two.
    EXPECT_EQ(Utils::ByteArrayToString({0xE9}), "\xC3\xA9");
}

TEST(UtilsTest, ServerTextsUnescapeAndEscape) {
    struct Case {
        std::string in;
        std::string out;
    };
    // One trailing blank is taken off after decoding: "two" with two blanks keeps one. Incomplete
    // or non-hex escapes such as "%zz" and "%u12" stay as they are.
    for (const auto& c : std::vector<Case>{{"a%20b%20", "a b"},
                                           {"x%u20ACy", "x\xE2\x82\xAC"
                                                        "y"},
                                           {"two  ", "two "},
                                           {"100%", "100%"},
                                           {"%zz%u12", "%zz%u12"},
                                           {"%41%u0042", "AB"}}) {
        EXPECT_EQ(Utils::preformUnescape(c.in), c.out) << c.in;
    }
    // The result ends in an escaped blank, the very one that preformUnescape takes off again. The
    // en dash becomes a plain hyphen and the control character 01 disappears.
    EXPECT_EQ(Utils::removeInvalidXMLCharacters("a\xE2\x80\x93\x01"), "a-%20");
    EXPECT_EQ(Utils::removeInvalidXMLCharacters("\xE2\x82\xAC@*_+-./&"), "%u20AC@*_+-./%26%20");
    // Both halves of a character beyond the basic plane are dropped.
    EXPECT_EQ(Utils::removeInvalidXMLCharacters("\xF0\x9F\x8E\xB0"), "%20");
}

TEST(UtilsTest, TrimRemovesWhiteSpaceAroundEachLine) {
    EXPECT_EQ(Utils::trim("  OK \t"), "OK");
    EXPECT_EQ(Utils::trim(""), "");
    // Carriage returns go with the other white space, the lines are joined by a single line feed,
    // and the empty piece after the last one leaves no trace.
    EXPECT_EQ(Utils::trim(" 0:guid:sid:1 \r\n  <Message/>  \n"), "0:guid:sid:1\n<Message/>");
}

TEST(UtilsTest, ParsesSeparatedValuesIntoTheGivenType) {
    EXPECT_EQ(Utils::parseToArray("", Utils::ValueType::Text), std::nullopt);
    // Semicolons part the entries and a bar parts key from value. Reading is lenient here, unlike
    // in StrictNumber: "1.5x" gives 1.5 and "none" gives NaN.
    auto numbers = Utils::parseToKeyValueArray("a|1.5x;b|none;c", Utils::ValueType::Real);
    ASSERT_TRUE(numbers);
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<platform::Number>(numbers->at("a"))->value(), 1.5);
    EXPECT_TRUE(std::isnan(std::dynamic_pointer_cast<platform::Number>(numbers->at("b"))->value()));
    auto texts = Utils::parseToKeyValueArray("c", Utils::ValueType::Text);
    // A key without a bar is still entered, with a null value when the type is Text.
    EXPECT_EQ(texts->at("c"), nullptr);
    // Integers drop the fraction, so 7.9 gives 7.
    auto integers = Utils::parseToArray("7.9;-3", Utils::ValueType::Integer);
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<platform::Number>(integers->at(0))->value(), 7);
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<platform::Number>(integers->at(1))->value(), -3);
}

TEST(UtilsTest, FormatsCurrencyFromStoredData) {
    // The data stays in Utils until the next call replaces it. Here the third argument parts the
    // decimals and the fifth the thousands; "0" puts the sign behind the amount after a blank, and
    // 1234567.899 is rounded to two decimals.
    Utils::setCurrencyData("EUR", "\xE2\x82\xAC", ",", "0", ".");
    EXPECT_EQ(Utils::formatTheCurrencyValue(1234567.899), "1.234.567,90 \xE2\x82\xAC");
    // With an empty sign the code "USD" is printed, and "1" puts it in front with no blank
    // between.
    Utils::setCurrencyData("USD", "", ".", "1", ",");
    EXPECT_EQ(Utils::formatTheCurrencyValue(5), "USD5.00");
    // Gives back the thousands separator, the last argument of the latest setCurrencyData.
    EXPECT_EQ(Utils::getCommaSign(), ",");
}
