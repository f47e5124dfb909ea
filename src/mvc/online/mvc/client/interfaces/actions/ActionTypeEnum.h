#pragma once

namespace online::mvc::client::interfaces::actions {

// Suffixes that form action ids from other names.
struct ActionTypeEnum {
    static constexpr const char* RESPONSE = "_Response";
    static constexpr const char* COMPLETED = "_Completed";
    static constexpr const char* NORMAL = "_Normal";
};

} // namespace online::mvc::client::interfaces::actions
