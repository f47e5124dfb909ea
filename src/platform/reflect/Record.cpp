/*
 * Routes access by name through the record's field table, and turns integer enumeration records
 * into decimal text and back.
 */
#include "platform/reflect/Record.h"

#include "platform/number/NumberText.h"

namespace platform::reflect {

std::optional<Value> Record::get(std::string_view name) const {
    const Field* field = fields().find(name);
    if (!field) {
        // nullopt means there is no such field, whereas a list field or an unset text gives a
        // Value that holds none.
        return std::nullopt;
    }
    return field->get(*this);
}

bool Record::set(std::string_view name, Value value) {
    const Field* field = fields().find(name);
    return field && field->set(*this, std::move(value));
}

std::optional<std::string> IntegerEnumerationRecord::toText() const {
    return CurrentType ? std::optional<std::string>(std::to_string(*CurrentType)) : std::nullopt;
}

void IntegerEnumerationRecord::setFromText(const std::string& text) {
    CurrentType = platform::number::toInt32(text);
}

} // namespace platform::reflect
