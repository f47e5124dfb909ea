/*
 * Picks a symbol by exact, case-sensitive match, so "usd" yields the euro sign.
 */
#include "session/client/interfaces/money/CurrencyConfiguration.h"

namespace client::interfaces::money {

const std::string& CurrencyConfiguration::getCurrencySymbol(const std::string& code) {
    return code == "US" || code == "USD" ? US_DOLAR : EURO;
}

} // namespace client::interfaces::money
