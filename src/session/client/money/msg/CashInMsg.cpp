/*
 * Builds the cash-in and cash-out requests. Both constructors validate the model through required,
 * fill a new command with the amount and currency, and finish by adding the command id and type;
 * only a cash-in also names a payment provider.
 */
#include "session/client/money/msg/CashInMsg.h"

#include "platform/number/NumberText.h"

#include <stdexcept>

namespace client::money::msg {

namespace {

using interfaces::money::model::CashInOutModel;

// Returns a reference into the caller's model, not a copy. It stays valid in the constructors
// because their shared pointer argument keeps the model alive.
const CashInOutModel& required(const std::shared_ptr<CashInOutModel>& model) {
    if (!model) {
        throw std::invalid_argument("no cash-in or cash-out to send");
    }
    return *model;
}

} // namespace

CashInMsg::CashInMsg(const std::shared_ptr<CashInOutModel>& model) {
    const auto& cash = required(model);
    auto command = newCommand(CASH_IN_MESSAGE_TYPE);
    command.setAttribute(CASH_IN_AMOUNT, platform::number::toString(cash.Amount));
    command.setAttribute(CASH_IN_CURRENCY, textOrNull(cash.Currency));
    command.setAttribute(CASH_IN_PROVIDER, textOrNull(cash.PaymentProvider));
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

CashOutMsg::CashOutMsg(const std::shared_ptr<CashInOutModel>& model) {
    const auto& cash = required(model);
    auto command = newCommand(CASH_OUT_MESSAGE_TYPE);
    command.setAttribute(CASH_OUT_AMOUNT, platform::number::toString(cash.Amount));
    command.setAttribute(CASH_OUT_CURRENCY, textOrNull(cash.Currency));
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

} // namespace client::money::msg
