/*
 * Builds a one-line text of a meter update, writing "null" for an absent type or currency.
 */
#include "mvc/games/common/mvc/models/CommonMeterModel.h"

#include <sstream>

namespace games::common::mvc::models {

std::string CommonMeterModel::toString() const {
    std::ostringstream value;
    // NaN is written by hand because its stream text can differ between platforms.
    if (std::isnan(Value)) {
        value << "NaN";
    } else {
        value << Value;
    }
    return "CommonMeterModel : type = " + Type.value_or("null") + ", value  = " + value.str() +
           ", currency = " + Currency.value_or("null");
}

} // namespace games::common::mvc::models
