#pragma once

#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <memory>
#include <string>

namespace client::interfaces::money::model {

// The player's credits as the server reports them, in currency units. The generic parameters of
// a credits answer (such as "Freebet" and "BonusPercent") are the base's list.
class CreditsDataModel : public general::model::GenericParamsModel {
public:
    double amount = 0;
    std::string currency;
    // The external account status; set only from an external credits answer.
    std::string status;

    std::string toString() const override;
    std::string className() const override { return "CreditsDataModel"; }
};

using CreditsDataModelPtr = std::shared_ptr<CreditsDataModel>;

} // namespace client::interfaces::money::model
