#include "session/client/interfaces/money/model/CreditsDataModel.h"

#include "platform/number/NumberText.h"

namespace client::interfaces::money::model {

std::string CreditsDataModel::toString() const {
    return "[CreditsDataModel]: amount=" + platform::number::toString(amount) + " currency=" + currency +
           " status=" + status + " " + GenericParamsModel::toString();
}

} // namespace client::interfaces::money::model
