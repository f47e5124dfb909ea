#pragma once

#include "session/client/interfaces/money/model/CreditsDataModel.h"

#include <cstdint>

namespace client::interfaces::money::model {

// A deposit the player entered: its amount and currency. The credit type is the form's own and
// is not sent.
class AddDepositModel : public CreditsDataModel {
public:
    std::int32_t CreditType = 0;

    std::string className() const override { return "AddDepositModel"; }
};

} // namespace client::interfaces::money::model
