#pragma once

#include "session/client/interfaces/money/model/CreditsDataModel.h"
#include "session/client/money/msg/MoneyServiceMsg.h"

#include <memory>

namespace client::money::msg {

// The server's answer to a credits request: "Amount", "Currency" and generic parameters.
class CreditsDataMsg : public MoneyServiceMsg {
public:
    static constexpr const char* CREDITS_DATA_MESSAGE_TYPE = "CreditsData";
    static constexpr const char* CREDITS_DATA_CREDIT_AMOUNT = "Amount";
    static constexpr const char* CREDITS_DATA_CURRENCY = "Currency";

    explicit CreditsDataMsg(const platform::xml::Node& command) : MoneyServiceMsg(command) {}

    // The parameters are read in document order, an empty list when there are none; none when the
    // answer cannot be read.
    interfaces::money::model::CreditsDataModelPtr GetCreditsDataModel() const;
};

// The server's answer to an external account credits request: "Amount", "Currency" and
// "ExternalAccountStatus"; it has no generic parameters.
class ExternalCreditsDataMsg : public MoneyServiceMsg {
public:
    static constexpr const char* EXTERNAL_CREDITS_DATA_MESSAGE_TYPE = "ExternalCreditsData";
    static constexpr const char* EXTERNAL_CREDITS_DATA_CREDIT_AMOUNT = "Amount";
    static constexpr const char* EXTERNAL_CREDITS_DATA_CURRENCY = "Currency";
    static constexpr const char* EXTERNAL_SESSION_STATUS = "ExternalAccountStatus";

    explicit ExternalCreditsDataMsg(const platform::xml::Node& command) : MoneyServiceMsg(command) {}

    interfaces::money::model::CreditsDataModelPtr GetExternalCreditsDataModel() const;
};

} // namespace client::money::msg
