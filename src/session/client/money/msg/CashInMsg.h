#pragma once

#include "session/client/interfaces/money/model/CashInOutModel.h"
#include "session/client/money/msg/MoneyServiceMsg.h"

#include <memory>

namespace client::money::msg {

// A cash-in: "Amount", "Currency" and "PaymentProvider", then the command attributes.
class CashInMsg : public MoneyServiceMsg {
public:
    static constexpr const char* CASH_IN_MESSAGE_TYPE = "CashIn";
    static constexpr const char* CASH_IN_AMOUNT = "Amount";
    static constexpr const char* CASH_IN_CURRENCY = "Currency";
    static constexpr const char* CASH_IN_PROVIDER = "PaymentProvider";

    // Throws for a missing model.
    explicit CashInMsg(const std::shared_ptr<interfaces::money::model::CashInOutModel>& model);
};

// A cash-out: "Amount" and "Currency", then the command attributes.
class CashOutMsg : public MoneyServiceMsg {
public:
    static constexpr const char* CASH_OUT_MESSAGE_TYPE = "CashOut";
    static constexpr const char* CASH_OUT_AMOUNT = "Amount";
    static constexpr const char* CASH_OUT_CURRENCY = "Currency";

    // Throws for a missing model.
    explicit CashOutMsg(const std::shared_ptr<interfaces::money::model::CashInOutModel>& model);
};

} // namespace client::money::msg
