#pragma once

namespace client::interfaces::money::model {

// Who moves the money of a cash-in.
struct PaymentProviderEnum {
    static constexpr const char* INTERNAL_PROVIDER = "INTERNAL";
    static constexpr const char* THIRD_PARTY_PROVIDER = "THIRD_PARTY";
};

} // namespace client::interfaces::money::model
