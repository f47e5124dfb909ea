/*
 * Implements the client's shared helpers: guarded calls of methods by name, parsing of separated
 * lists, byte and text conversion, rounding and currency formatting. Apart from the command id
 * counter, the logger and one currency record, nothing is kept between calls; setCurrencyData
 * replaces that record and formatTheCurrencyValue reads it. Two pairs mirror each other:
 * StringToByteArray with ByteArrayToString, and removeInvalidXMLCharacters with preformUnescape,
 * which takes off the blank that the former appends.
 */
#include "foundation/client/util/Utils.h"

#include "foundation/client/util/CommandIdCounter.h"
#include "foundation/client/util/MaskedMessageText.h"
#include "foundation/client/util/ServerText.h"
#include "foundation/client/util/Utf16.h"
#include "foundation/logging/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace client::util {

namespace {

// Fetched on the first call and then kept; returning a reference spares each log call a copy of
// the shared pointer.
const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.util.Utils");
    return instance;
}

struct CurrencyData {
    std::string code = "EUR";
    std::string sign;
    std::string decimalSign;
    std::string leading;
    std::string commaSign;
};

// The getters hand out references into this one object, so a later setCurrencyData also changes
// the text behind a reference obtained earlier.
CurrencyData& currency() {
    static CurrencyData data;
    return data;
}

// For log lines only: a Number goes through a stream with its default six significant digits, so
// 1234567 reads 1.23457e+06.
std::string describe(const platform::ObjectPtr& value) {
    if (!value) {
        return "null";
    }
    if (auto text = std::dynamic_pointer_cast<platform::Text>(value)) {
        return text->value();
    }
    if (auto number = std::dynamic_pointer_cast<platform::Number>(value)) {
        std::ostringstream out;
        out << number->value();
        return out.str();
    }
    if (auto flag = std::dynamic_pointer_cast<platform::Flag>(value)) {
        return flag->value() ? "true" : "false";
    }
    return "[object " + value->className() + "]";
}

std::string describe(const std::shared_ptr<platform::List>& list) {
    if (!list) {
        return "null";
    }
    std::string text;
    for (const auto& item : list->items()) {
        if (!text.empty()) {
            text += ',';
        }
        text += describe(item);
    }
    return text;
}

// The leading numeric part of the text, as a real or an integer; not a number when there is none.
double leadingNumber(const std::string& text, Utils::ValueType type) {
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') {
        ++begin;
    }
    char* end = nullptr;
    // Both functions stop at the first character that does not fit and leave end there: "12.7"
    // gives 12 as Integer and 12.7 as Real, and "12abc" gives 12 for either.
    const double value = type == Utils::ValueType::Integer
                             ? static_cast<double>(std::strtoll(begin, &end, 10))
                             : std::strtod(begin, &end);
    // An end that has not moved means that no digit was read. This tells "abc", which gives NaN,
    // from "0", which gives 0.
    return end == begin ? std::numeric_limits<double>::quiet_NaN() : value;
}

// An absent value becomes a null pointer for Text but a Number holding NaN for the numeric types,
// so a caller that asked for numbers has to test for NaN, not for null.
platform::ObjectPtr convert(const std::optional<std::string>& text, Utils::ValueType type) {
    if (type == Utils::ValueType::Text) {
        return text ? std::make_shared<platform::Text>(*text) : nullptr;
    }
    return std::make_shared<platform::Number>(leadingNumber(text.value_or(""), type));
}

// Keeps empty parts, so the result has one part more than there are separators: "a;;b" gives three
// parts, and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Places outside the range are clamped, not refused: -2 gives 1 and 12 gives 1000000000.
double powerOfTen(int numDecimalPlaces) {
    // The factor is a 32-bit integer, which holds 10 to the 9th at most.
    const int places = numDecimalPlaces < 0 ? 0 : numDecimalPlaces > 9 ? 9 : numDecimalPlaces;
    std::int32_t factor = 1;
    for (int i = 0; i < places; ++i) {
        factor *= 10;
    }
    return factor;
}

// Expects a whole part that is not negative, since a minus sign would be counted as a digit; the
// caller passes an absolute amount.
std::string groupedWholePart(long long whole, const std::string& separator) {
    std::string digits = std::to_string(whole);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: 1234567 gets
        // one before the 2, with six left, and one before the 5, with three left. The test on i
        // keeps one from leading the number.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return out;
}

// One character per byte, in UTF-8. Zeros from position 31 on are the sender's padding of the
// last cipher block and are skipped.
std::string charactersOf(const std::vector<std::uint8_t>& chars) {
    constexpr std::size_t KEPT_ZEROS = 31;
    // OR-ing all bytes shows in one pass whether a high bit is set anywhere. If none is, the bytes
    // already are valid UTF-8 and can be copied in one go.
    unsigned char highBits = 0;
    for (std::uint8_t c : chars) {
        highBits |= c;
    }
    std::string text;
    if (highBits < 0x80) {
        text.assign(reinterpret_cast<const char*>(chars.data()), chars.size());
        if (text.size() > KEPT_ZEROS) {
            // Removes each zero from index 31 on, not just those at the end, which matches the
            // test in the slower loop below.
            text.erase(std::remove(text.begin() + KEPT_ZEROS, text.end(), '\0'), text.end());
        }
        return text;
    }
    text.reserve(chars.size() * 2);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::uint8_t c = chars[i];
        if (c == 0 && i >= KEPT_ZEROS) {
            continue;
        }
        // Every code is below U+0100: one UTF-8 byte, or two.
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // 0xE4 splits into 0xC3 and 0xA4.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

} // namespace

std::int32_t Utils::commandId() {
    // Being static, this one counter serves every caller in the process.
    static CommandIdCounter counter;
    return counter.next();
}

void Utils::InvokeMethod(const IInvokable& callback, const std::string& methodName,
                         const std::shared_ptr<platform::List>& params) {
    // The log line below is inside the try as well, so an exception thrown while the parameters
    // are described is also caught and logged.
    try {
        logger()->fine("Method name is " + methodName + ", callback = [object " +
                       platform::unqualifiedTypeName(typeid(callback)) + "], params = " + describe(params));
        const InvokableMethods::Entry* entry = callback.invokableMethods().find(methodName);
        if (!entry) {
            logger()->warning("Method " + methodName + " is not offered by the callback; call ignored");
            return;
        }
        // Without params the method still gets one null per declared value, never fewer.
        std::vector<platform::ObjectPtr> none(entry->arity());
        // A reference, not a copy: the resize below, and whatever the method does to its values,
        // reaches the caller's own list.
        std::vector<platform::ObjectPtr>& values = params ? params->items() : none;
        if (params && values.size() != entry->arity()) {
            logger()->severe("Method " + methodName + " but server sent " + std::to_string(values.size()) +
                             ", expects " + std::to_string(entry->arity()));
            // With two declared values, a list of three loses its last one and a list of one gains
            // a null.
            values.resize(entry->arity());
        }
        // Runs after the resize, so there is one value for each declared type. The index counts
        // from zero, hence the + 1 in the message.
        if (const auto mismatch = entry->firstMismatch(values)) {
            logger()->severe("Method " + methodName + " expects " +
                             InvokableMethods::nameOf(entry->parameterTypes[*mismatch]) + " as value " +
                             std::to_string(*mismatch + 1) + ", but server sent " +
                             describe(values[*mismatch]) + "; call refused");
            return;
        }
        entry->method(values);
    } catch (const std::exception& error) {
        logger()->severe(std::string("Error invoking method ") + error.what());
    }
}

std::optional<Utils::KeyValueMap> Utils::parseToKeyValueArray(const std::string& inputString,
                                                              ValueType valueType) {
    if (inputString.empty()) {
        return std::nullopt;
    }
    KeyValueMap result;
    for (const auto& pair : split(inputString, ';')) {
        // Only the first bar separates, so "a|1|2" has the value "1|2". Without a bar the whole
        // pair is the key and the value is absent, which differs from the empty value of "a|".
        const auto bar = pair.find('|');
        const std::string key = pair.substr(0, bar);
        const auto value = bar == std::string::npos ? std::nullopt : std::optional(pair.substr(bar + 1));
        // A key that occurs twice keeps its last value. A semicolon at the end of the input adds
        // an entry with an empty key.
        result[key] = convert(value, valueType);
        logger()->fine("parseToKeyValueArray: " + key + " = " + describe(result[key]));
    }
    return result;
}

std::optional<std::vector<platform::ObjectPtr>> Utils::parseToArray(const std::string& inputString,
                                                                    ValueType valueType) {
    if (inputString.empty()) {
        return std::nullopt;
    }
    std::vector<platform::ObjectPtr> result;
    for (const auto& value : split(inputString, ';')) {
        result.push_back(convert(value, valueType));
        logger()->fine("parseToArray: " + describe(result.back()));
    }
    return result;
}

std::vector<std::uint8_t> Utils::StringToByteArray(const std::string& str) {
    std::vector<std::uint8_t> bytes;
    // Every payload the cipher sees is ASCII or Latin-1; ASCII needs no decoding at all.
    unsigned char highBits = 0;
    for (char c : str) {
        highBits |= static_cast<unsigned char>(c);
    }
    if (highBits < 0x80) {
        // Room for the cipher's zero padding, which follows at once, so that it does not move
        // the bytes again.
        bytes.reserve((str.size() + 15) / 16 * 16);
        bytes.assign(str.begin(), str.end());
    } else {
        // Decoding comes first so that a character gives one byte, not its UTF-8 bytes: C3 A4 is
        // the single unit 0x00E4 and becomes E4. A unit above 0xFF loses its high byte, so 0x20AC
        // becomes AC.
        const std::u16string units = Utf16::fromUtf8(str);
        bytes.reserve(units.size());
        for (char16_t c : units) {
            bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        }
    }
    if (logger()->isFineEnabled()) {
        logger()->fine("StringToByteArray finished.");
    }
    return bytes;
}

std::string Utils::ByteArrayToString(const std::vector<std::uint8_t>& chars) {
    // Both lines are checked before their text is made: this runs for every message received.
    const bool fine = logger()->isFineEnabled();
    if (fine) {
        logger()->fine("ByteArrayToString invoked.");
    }
    std::string text = charactersOf(chars);
    if (fine) {
        logger()->fine("ByteArrayToString finished with " + MaskedMessageText::withoutSessionIds(text));
    }
    return text;
}

double Utils::roundValue(double value, int numDecimalPlaces) {
    const double factor = powerOfTen(numDecimalPlaces);
    // With one place, 1.25 becomes 12.5, then 13, and gives 1.3; -1.25 becomes -12.5, then -12,
    // and gives -1.2.
    return std::floor(value * factor + 0.5) / factor;
}

double Utils::cutValue(double value, int numDecimalPlaces) {
    const double factor = powerOfTen(numDecimalPlaces);
    // With one place, -1.29 becomes -12.9, is cut to -12 and gives -1.2, where floor would give
    // -1.3.
    return std::trunc(value * factor) / factor;
}

std::string Utils::removeInvalidXMLCharacters(const std::string& text) {
    std::u16string kept;
    for (char16_t c : Utf16::fromUtf8(text)) {
        // Must come before the range test, which would accept 0x2013 and keep the dash unchanged.
        if (c == 0x2013) {
            logger()->fine("Replacing 0x2013 with '-'");
            kept += u'-';
        } else if (c == 9 || c == 10 || c == 13 || (c >= 32 && c <= 55295) || (c >= 57344 && c <= 65533)) {
            kept += c;
        } else {
            logger()->fine("Not valid xml char, removing!");
        }
    }
    // Appended before escaping, so it leaves as "%20": an input of "ab" returns "ab%20".
    kept += u' ';
    std::string escaped = ServerText::escape(Utf16::toUtf8(kept));
    logger()->fine("Returning: " + escaped);
    return escaped;
}

std::string Utils::preformUnescape(const std::string& val) {
    logger()->fine("preformUnescape called for: " + val);
    std::string text = ServerText::unescape(val);
    logger()->fine("after unescape value is: " + text);
    // Tested after unescaping, because the blank arrives as "%20". Only one is dropped, so a text
    // that ended in a blank of its own keeps it.
    if (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    logger()->fine("after removing trailing space value is: " + text);
    return text;
}

std::string Utils::trim(const std::string& s) {
    // The carriage return counts as white space, so lines ending in "\r\n" come out ending in
    // "\n".
    constexpr const char* whiteSpace = " \t\r\n";
    std::string out;
    const auto lines = split(s, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        const auto first = line.find_first_not_of(whiteSpace);
        const auto trimmed = first == std::string::npos
                                 ? std::string()
                                 : line.substr(first, line.find_last_not_of(whiteSpace) - first + 1);
        if (i > 0) {
            out += '\n';
        }
        out += trimmed;
    }
    // The second pass removes the line breaks that empty first or last lines leave behind; empty
    // lines in the middle stay. " a \n\n b \n" becomes "a\n\nb".
    const auto first = out.find_first_not_of(whiteSpace);
    return first == std::string::npos ? std::string()
                                      : out.substr(first, out.find_last_not_of(whiteSpace) - first + 1);
}

void Utils::setCurrencyData(const std::string& currencyCode, const std::string& currencySign,
                            const std::string& decimalSign, const std::string& leading,
                            const std::string& commaSign) {
    // Replaces all five fields together, so an empty argument clears the earlier value and the
    // fallbacks in formatTheCurrencyValue apply.
    currency() = CurrencyData{currencyCode, currencySign, decimalSign, leading, commaSign};
}

const std::string& Utils::getCurrencyCode() {
    return currency().code;
}
const std::string& Utils::getCurrencySign() {
    return currency().sign;
}
const std::string& Utils::getDecimalSign() {
    return currency().decimalSign;
}
const std::string& Utils::getLeading() {
    return currency().leading;
}
const std::string& Utils::getCommaSign() {
    return currency().commaSign;
}

std::string Utils::formatTheCurrencyValue(double value) {
    const auto& data = currency();
    // Rounding to whole cents before splitting lets a carry reach the whole part: 0.999 becomes
    // 100 cents and prints as 1.00, not as 0 with 100 hundredths.
    const long long cents = std::llround(std::fabs(value) * 100);
    const long long hundredths = cents % 100;
    // For 1234.05 there are 123405 cents: 1234 is grouped, and the remainder 5 needs the extra "0"
    // to read as 05.
    std::string amount = groupedWholePart(cents / 100, data.commaSign) +
                         (data.decimalSign.empty() ? "." : data.decimalSign) + (hundredths < 10 ? "0" : "") +
                         std::to_string(hundredths);
    // The test on cents avoids a negative zero: -0.004 rounds to 0 cents and is written without a
    // minus.
    if (value < 0 && cents != 0) {
        amount = "-" + amount;
    }
    const std::string& sign = data.sign.empty() ? data.code : data.sign;
    // Only the exact text "1" puts the sign in front, without a blank; any other value puts it
    // behind, after one.
    return data.leading == "1" ? sign + amount : amount + " " + sign;
}

// Writes two log lines and changes nothing, so the caller simply carries on.
void Utils::reloadForRealPlay() {
    logger()->fine("reloadForRealPlay invoked");
    logger()->fine("reloadForRealPlay: no hosting page present, nothing reloaded");
}

} // namespace client::util
