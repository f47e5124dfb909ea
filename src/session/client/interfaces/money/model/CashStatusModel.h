#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::money::model {

// The server's verdict on a cash-in or cash-out. NewAmount stays -1 when the answer names no
// new amount.
class CashStatusModel : public platform::Object {
public:
    std::string Status;
    double NewAmount = -1;

    std::string className() const override { return "CashStatusModel"; }
};

using CashStatusModelPtr = std::shared_ptr<CashStatusModel>;

} // namespace client::interfaces::money::model
