/*
 * Gives single fields their list behaviour and tells whether either kind of field holds something.
 */
#include "platform/reflect/Field.h"

namespace platform::reflect {

std::optional<std::vector<Value>> Field::items(const Record&) const {
    return std::nullopt;
}

bool Field::append(Record&, Value) const {
    return false;
}

bool Field::isSet(const Record& record) const {
    // A list that exists but has no items still counts as set.
    return _isList ? items(record).has_value() : !isNone(get(record));
}

} // namespace platform::reflect
