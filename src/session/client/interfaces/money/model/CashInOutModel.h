#pragma once

#include "platform/Object.h"

#include <limits>
#include <optional>
#include <string>

namespace client::interfaces::money::model {

// A cash-in or cash-out request. A currency never set is sent as "null"; the provider is
// "INTERNAL" or "THIRD_PARTY" (PaymentProviderEnum) and is sent with a cash-in only.
class CashInOutModel : public platform::Object {
public:
    double Amount = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> Currency;
    std::optional<std::string> PaymentProvider;

    std::string className() const override { return "CashInOutModel"; }
};

} // namespace client::interfaces::money::model
