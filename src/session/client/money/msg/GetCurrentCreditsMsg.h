#pragma once

#include "session/client/money/msg/MoneyServiceMsg.h"

namespace client::money::msg {

// Asks for the player's current credits; answered by "CreditsData".
class GetCurrentCreditsMsg : public MoneyServiceMsg {
public:
    static constexpr const char* GET_CURRENT_CREDITS_MESSAGE_TYPE = "GetCurrentCredits";

    GetCurrentCreditsMsg() { buildEmptyRequest(GET_CURRENT_CREDITS_MESSAGE_TYPE); }
};

// Asks for the credits of the player's external account; answered by "ExternalCreditsData".
class GetExternalAccountCreditsMsg : public MoneyServiceMsg {
public:
    static constexpr const char* GET_EXTERNAL_ACCOUNT_CREDITS_MESSAGE_TYPE = "GetExternalAccountCredits";

    GetExternalAccountCreditsMsg() { buildEmptyRequest(GET_EXTERNAL_ACCOUNT_CREDITS_MESSAGE_TYPE); }
};

} // namespace client::money::msg
