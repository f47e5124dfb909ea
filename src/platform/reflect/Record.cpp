#include "platform/reflect/Record.h"

namespace platform::reflect {

std::optional<Value> Record::get(std::string_view name) const {
    const Field* field = fields().find(name);
    if (!field) {
        return std::nullopt;
    }
    return field->get(*this);
}

bool Record::set(std::string_view name, Value value) {
    const Field* field = fields().find(name);
    return field && field->set(*this, std::move(value));
}

} // namespace platform::reflect
