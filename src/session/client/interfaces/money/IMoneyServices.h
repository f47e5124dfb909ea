#pragma once

#include "foundation/client/interfaces/service/IService.h"
#include "platform/Object.h"
#include "session/client/interfaces/money/model/AddDepositModel.h"
#include "session/client/interfaces/money/model/CashInOutModel.h"

#include <memory>

namespace client::interfaces::money {

// The money service of a connection: credits and deposit. Every operation sends one command and
// answers with an event; the correlation object is ignored.
class IMoneyServices : public service::IService {
public:
    // Answered by "getCurrentCreditsCompleted".
    virtual void getCurrentCreditsAsync(const platform::ObjectPtr& correlation) = 0;
    // A cash-in of the deposit's amount and currency through the internal provider; answered by
    // "cashInResponseReceived".
    virtual void addDepositAsync(const platform::ObjectPtr& correlation,
                                 const std::shared_ptr<model::AddDepositModel>& model) = 0;
    virtual void cashInAsync(const platform::ObjectPtr& correlation,
                             const std::shared_ptr<model::CashInOutModel>& model) = 0;
    // Answered by "cashOutResponseReceived".
    virtual void cashOutAsync(const platform::ObjectPtr& correlation,
                              const std::shared_ptr<model::CashInOutModel>& model) = 0;
    // Answered by "getExternalCreditsCompleted".
    virtual void getExternalCreditsAsync(const platform::ObjectPtr& correlation) = 0;
};

} // namespace client::interfaces::money
