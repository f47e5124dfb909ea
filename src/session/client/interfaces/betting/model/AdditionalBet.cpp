/*
 * Writes both limits on one line; limits that print as 1 and 50 give "min=1 ,max=50 ", trailing
 * space included.
 */
#include "session/client/interfaces/betting/model/AdditionalBet.h"

#include "platform/number/NumberText.h"

namespace client::interfaces::betting::model {

std::string AdditionalBet::toString() const {
    return "min=" + platform::number::toString(_min) + " ," + "max=" + platform::number::toString(_max) + " ";
}

} // namespace client::interfaces::betting::model
