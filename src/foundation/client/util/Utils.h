#pragma once

#include "foundation/client/util/InvokableMethods.h"
#include "platform/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::util {

// Process-wide helpers: command ids, calls of methods named by the server, text and byte
// conversions, rounding, the text form of server texts and the running game's currency data.
// Texts are UTF-8; where a rule speaks of characters it means 16-bit characters.
class Utils {
public:
    enum class ValueType { Text, Real, Integer };
    using KeyValueMap = std::map<std::string, platform::ObjectPtr>;

    // The next command id: 1 for the first, one more for each later one, never reset. After
    // the largest 32-bit id it starts again at 1, since an answer with id 0 is never matched.
    static std::int32_t commandId();

    // Calls the named method from the callback's table with params adapted to its declared
    // number of values (cut from the end, or filled with nulls; params itself is changed). An
    // unknown name, and a value that does not fit its declared type, are logged and the call is
    // not made; no error leaves this call.
    static void InvokeMethod(const IInvokable& callback, const std::string& methodName,
                             const std::shared_ptr<platform::List>& params);

    // "k1|v1;k2|v2" into a map, "v1;v2" into a list, each value converted to the type; an empty
    // input gives none.
    static std::optional<KeyValueMap> parseToKeyValueArray(const std::string& inputString,
                                                           ValueType valueType);
    static std::optional<std::vector<platform::ObjectPtr>> parseToArray(const std::string& inputString,
                                                                        ValueType valueType);

    // One byte per character: the low 8 bits of its code.
    static std::vector<std::uint8_t> StringToByteArray(const std::string& str);
    // One character per byte; a zero byte from position 31 on is skipped.
    static std::string ByteArrayToString(const std::vector<std::uint8_t>& chars);

    // Rounded to 0 to 9 places, a half going up (toward positive infinity).
    static double roundValue(double value, int numDecimalPlaces = 5);
    // Cut toward zero after 0 to 9 places.
    static double cutValue(double value, int numDecimalPlaces = 5);

    // Drops what XML cannot hold, writes an en dash as "-", appends a blank and escapes the text.
    static std::string removeInvalidXMLCharacters(const std::string& text);
    // Unescapes a server text and drops one trailing blank.
    static std::string preformUnescape(const std::string& val);
    // Without white space at the start and end of each line.
    static std::string trim(const std::string& s);

    static void setCurrencyData(const std::string& currencyCode, const std::string& currencySign,
                                const std::string& decimalSign, const std::string& leading,
                                const std::string& commaSign);
    static const std::string& getCurrencyCode();
    static const std::string& getCurrencySign();
    static const std::string& getDecimalSign();
    static const std::string& getLeading();
    static const std::string& getCommaSign();
    // The amount in the stored currency form, e.g. "1.234,50 €" or "€1,234.50".
    static std::string formatTheCurrencyValue(double value);

    // Asks the hosting page to reload for real play; the phone has no hosting page.
    static void reloadForRealPlay();
};

} // namespace client::util
