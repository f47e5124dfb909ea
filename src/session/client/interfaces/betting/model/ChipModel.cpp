/*
 * Describes a chip on one line, writing "null" for a missing name or colour, as in "Chip: null,
 * value: 5, color: red".
 */
#include "session/client/interfaces/betting/model/ChipModel.h"

#include "platform/number/NumberText.h"

namespace client::interfaces::betting::model {

std::string ChipModel::toString() const {
    return "Chip: " + _name.value_or("null") + ", value: " + platform::number::toString(_value) +
           ", color: " + _color.value_or("null");
}

} // namespace client::interfaces::betting::model
