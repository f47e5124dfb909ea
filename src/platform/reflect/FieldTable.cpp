/*
 * Owns the fields of a record class and finds them by name through raw pointers into that owned
 * storage.
 */
#include "platform/reflect/FieldTable.h"

namespace platform::reflect {

const Field* FieldTable::find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

void FieldTable::add(std::unique_ptr<Field> field) {
    const Field* added = field.get();
    // A repeated name sends lookups to the newer field, while the older one keeps its place in
    // _order.
    _byName[added->name()] = added;
    _order.push_back(added);
    _owned.push_back(std::move(field));
}

void FieldTable::linkPresenceFlag(const std::string& valueName, const std::string& flagName) {
    auto value = const_cast<Field*>(find(valueName));
    if (value) {
        value->_presenceFlag = find(flagName);
    }
}

} // namespace platform::reflect
