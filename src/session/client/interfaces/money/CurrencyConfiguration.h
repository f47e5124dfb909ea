#pragma once

#include <string>

namespace client::interfaces::money {

// The symbols shown beside amounts. Every code but the dollar ones, the empty code included,
// shows the euro sign.
class CurrencyConfiguration {
public:
    static inline const std::string EURO = "€";
    static inline const std::string US_DOLAR = "$";

    static const std::string& getCurrencySymbol(const std::string& code);
    static const std::string& getDefaultCurrencySymbol() { return EURO; }
};

} // namespace client::interfaces::money
